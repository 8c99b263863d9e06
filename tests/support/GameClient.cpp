/*
 * Talks HTTP to a local game server and reads its replies as JSON objects. A Call goes through
 * Post and PostBody to SendRequest: Post adds the token and encodes the form, PostBody checks the
 * status and unwraps the reply, and Call checks the result. Join leaves the platform id that Login
 * needs, and Login leaves the token that later posts carry.
 */
#include "support/GameClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/tables/TableReading.h"
#include "engine/device/HttpClient.h"
#include "support/Paths.h"
#include "support/Siege.h"

namespace Testing {
using Vask::JsonObject;
namespace {

constexpr int kGuest = 6;
constexpr int kHttpOk = 200;
constexpr std::string_view kScheme = "http://";
/// The only host that it reaches, as every server of the tests listens there.
constexpr std::string_view kHost = "127.0.0.1";

// The path is a pointer to a member of the system info, which is read from the assets at the first
// call and then kept.
const std::string& PathOf(GameClient::Path path) {
  static const MorvixSystemInfo kPaths = Vask::LoadSystemInfo(AssetDir());
  return kPaths.*path;
}

}  // namespace

HttpAnswer SendRequest(const std::string& url, std::string_view method, std::string_view form,
                       std::chrono::seconds patience) {
  const size_t hostEnd = url.find(':', kScheme.size());
  const size_t pathStart = url.find('/', kScheme.size());
  // The scheme is tested first, so that substr cannot start past the end of a short url. Without a
  // port hostEnd is npos and the host runs to the end of the url: it then includes the path and
  // differs from kHost, or there is no path, and both throw.
  if (!url.starts_with(kScheme) || url.substr(kScheme.size(), hostEnd - kScheme.size()) != kHost ||
      pathStart == std::string::npos) {
    throw std::invalid_argument(fmt::format("{} is no address of a server on {}", url, kHost));
  }
  // With port 8080 the colon is at 16 and the slash at 21, which leaves the 4 characters from 17.
  const int port = std::stoi(url.substr(hostEnd + 1, pathStart - hostEnd - 1));
  const std::string answer =
      Exchange(port,
               fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Length: {}\r\n\r\n{}",
                           method, url.substr(pathStart), kHost, form.size(), form),
               {}, "127.0.0.1", patience);
  constexpr std::string_view kStatusLine = "HTTP/1.1 ";
  const size_t bodyStart = answer.find("\r\n\r\n");
  // An answer that ends before the blank line after its headers counts as no reply, with status 0.
  if (!answer.starts_with(kStatusLine) || bodyStart == std::string::npos) return {};
  // atoi stops at the space after the number, so "HTTP/1.1 200 OK" gives 200.
  return {.status = std::atoi(answer.c_str() + kStatusLine.size()), .body = answer.substr(bodyStart + 4)};
}

JsonObject GameClient::Post(Path path, Fields fields) const {
  Engine::Form form;
  if (!token_.empty()) form.AddField("authToken", token_);
  for (const Field& field : fields) form.AddField(field.key, field.value);
  return PostBody(path, form.Encode());
}

JsonObject GameClient::Call(Path path, Fields fields) const {
  JsonObject reply = Post(path, std::move(fields));
  const int result = reply.Int("result");
  if (result != 0) throw std::logic_error(fmt::format("{} answered {}", PathOf(path), result));
  return reply;
}

JsonObject GameClient::PostBody(Path path, const std::string& body) const {
  const HttpAnswer reply = SendRequest(url_ + PathOf(path), "POST", body);
  if (reply.status != kHttpOk) throw std::runtime_error(PathOf(path) + " gave no reply");
  // The body is JSON twice over: parsing it gives a string such as {"result":0}, whose text
  // JsonObject takes.
  return JsonObject(nlohmann::json::parse(reply.body).get<std::string>());
}

std::string GameClient::Get(const std::string& url) {
  const HttpAnswer reply = SendRequest(url, "GET");
  return reply.status == kHttpOk ? reply.body : "";
}

JsonObject GameClient::Join(const std::string& nickName, int nation) {
  const Fields form{{"nickName", nickName}, {"nation", nation}, {"platformType", kGuest}, {"platformId", ""}};
  // The account is asked for with an empty platform id; the one in the reply is what Login sends.
  platformId_ = Call(&MorvixSystemInfo::JoinApi, form).String("platformId");
  return Login();
}

JsonObject GameClient::Login() {
  // Post adds whatever token is held, so the old one goes first. If the login throws, the client
  // is left without a token.
  token_.clear();
  JsonObject reply =
      Call(&MorvixSystemInfo::LoginApi, {{"platformType", kGuest}, {"platformId", platformId_}, {"language", 0}});
  token_ = reply.String("authToken");
  userId_ = reply.String("userID");
  return reply;
}

}  // namespace Testing
