#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace Engine {

/// Whether it is an http or https address, without spaces or control characters.
bool IsWebAddress(std::string_view url);

/// The named fields of a form post, in the order they were added.
class Form {
 public:
  using Field = std::pair<std::string, std::string>;

  Form& AddField(std::string_view name, std::string_view text);
  Form& AddField(std::string_view name, int64_t number) { return AddField(name, std::to_string(number)); }

  const std::vector<Field>& Fields() const { return fields_; }
  /// URL-encoded: "a=1&b=x%20y".
  std::string Encode() const;

 private:
  std::vector<Field> fields_;
};

struct HttpReply {
  /// Empty after a failure.
  std::string body;
  /// Why the transfer failed; an HTTP error status is a failure too.
  std::string error;

  bool Ok() const { return error.empty(); }
};

/// Transfers in the background, over http and https only. Each ends in exactly one call of its handler, at the start
/// of a later tick, unless the handler's owner is gone by then.
class HttpClient : public Service<HttpClient> {
 public:
  using Handler = Callback<const HttpReply&>;

  /// A longer body is a failure.
  static constexpr size_t kSizeLimit = size_t{8} << 20;

  virtual ~HttpClient() = default;

  virtual void Post(const std::string& url, const Form& form, Handler handler) = 0;
  /// Fetches a text or downloads a file.
  virtual void Get(const std::string& url, Handler handler) = 0;

  /// Calls the handlers of the finished transfers, oldest first. The tick does this.
  virtual void Deliver() = 0;
};

}  // namespace Engine
