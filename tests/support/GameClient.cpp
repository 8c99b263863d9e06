#include "support/GameClient.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "core/tables/TableReading.h"
#include "engine/device/HttpClient.h"
#include "support/Paths.h"

namespace Testing {
using Vask::JsonObject;
namespace {

constexpr int kGuest = 6;
constexpr int kHttpOk = 200;

const std::string& PathOf(GameClient::Path path) {
  static const MorvixSystemInfo kPaths = Vask::LoadSystemInfo(AssetDir());
  return kPaths.*path;
}

size_t PathStart(const std::string& url) { return url.find('/', std::string_view("http://").size()); }

httplib::Client Connect(const std::string& url) {
  httplib::Client client(url.substr(0, PathStart(url)));
  client.set_tcp_nodelay(true);
  return client;
}

}  // namespace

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
  const auto response = Connect(url_).Post("/" + PathOf(path), body, "application/x-www-form-urlencoded");
  if (!response || response->status != kHttpOk) throw std::runtime_error(PathOf(path) + " gave no reply");
  return JsonObject(nlohmann::json::parse(response->body).get<std::string>());
}

std::string GameClient::Get(const std::string& url) {
  const auto response = Connect(url).Get(url.substr(PathStart(url)));
  return response && response->status == kHttpOk ? response->body : "";
}

JsonObject GameClient::Join(const std::string& nickName, int nation) {
  const Fields form{{"nickName", nickName}, {"nation", nation}, {"platformType", kGuest}, {"platformId", ""}};
  platformId_ = Call(&MorvixSystemInfo::JoinApi, form).String("platformId");
  return Login();
}

JsonObject GameClient::Login() {
  token_.clear();
  JsonObject reply =
      Call(&MorvixSystemInfo::LoginApi, {{"platformType", kGuest}, {"platformId", platformId_}, {"language", 0}});
  token_ = reply.String("authToken");
  userId_ = reply.String("userID");
  return reply;
}

}  // namespace Testing
