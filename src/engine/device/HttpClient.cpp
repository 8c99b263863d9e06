/*
 * Tells http and https addresses from other text, and encodes the fields of a form into the body
 * of a post.
 */
#include "engine/device/HttpClient.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Engine {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
  const auto same = [](char wanted, unsigned char given) { return wanted == std::tolower(given); };
  return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), same);
}

std::string Escape(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    if (kPlain.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // Works byte by byte: a space becomes %20 and "é" in UTF-8 becomes %C3%A9. Without the cast
      // a negative char would be printed with a minus sign.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return (HasScheme(url, "http://") || HasScheme(url, "https://")) &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == '\x7F'; });
}

Form& Form::AddField(std::string_view name, std::string_view text) {
  fields_.emplace_back(name, text);
  return *this;
}

std::string Form::Encode() const {
  std::string body;
  // Escaping turns "&" and "=" within a field into %26 and %3D, so those left in the body only
  // separate.
  for (const auto& [name, text] : fields_) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(text);
  return body;
}

}  // namespace Engine
