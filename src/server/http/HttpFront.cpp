#include "server/http/HttpFront.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/GameServer.h"
#include "server/http/Form.h"

namespace Server {
namespace {

constexpr size_t kWorkers = 8;
constexpr std::chrono::seconds kPatience{2};
/// An oversized body is read on this far and dropped, because closing the link on unread bytes would lose the reply.
constexpr size_t kMostDrainedBytes = 1 << 20;
constexpr int kOk = 200;
constexpr int kNotFound = 404;
// The library compresses plain "application/json", which takes longer than any operation.
constexpr const char* kReplyType = "application/json; charset=utf-8";

/// Keeps enough of an oversized body for `Form` to refuse it. A body that breaks off is made oversized, as its first
/// part might pass for a whole form.
std::string ReadBody(const httplib::ContentReader& read) {
  std::string body;
  size_t seen = 0;
  const bool whole = read([&](const char* bytes, size_t count) {
    if (body.size() <= Form::kMostBytes) body.append(bytes, count);
    return (seen += count) <= kMostDrainedBytes;
  });
  if (!whole) body.resize(Form::kMostBytes + 1);
  return body;
}

/// Answers all but the form posts, before the library reads a body of any length.
httplib::Server::HandlerResponse Screen(const GameServer& game, const httplib::Request& request,
                                        httplib::Response& response) {
  if (request.method == "POST" && game.Offers(request.path) && !request.is_multipart_form_data()) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  const std::string* banner = request.method == "GET" ? game.Banner(request.path) : nullptr;
  response.status = banner != nullptr ? kOk : kNotFound;
  if (banner != nullptr) response.set_content(*banner, "application/octet-stream");
  return httplib::Server::HandlerResponse::Handled;
}

void Configure(httplib::Server& http) {
  http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  http.set_tcp_nodelay(true);
  // A link that is kept open holds a worker, and the server's stop, until it times out.
  http.set_keep_alive_max_count(1);
  http.set_keep_alive_timeout(kPatience.count());
  http.set_read_timeout(kPatience);
  http.set_write_timeout(kPatience);
  // The library's own options would let a second server share the port.
  http.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

}  // namespace

HttpFront::HttpFront(GameServer& game, const std::string& address, int port)
    : http_(std::make_unique<httplib::Server>()) {
  Configure(*http_);
  http_->set_pre_routing_handler(
      [&game](const auto& request, auto& response) { return Screen(game, request, response); });
  http_->Post(
      ".*", [&game](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        const Door door{request.local_addr, request.local_port};
        response.set_content(game.Answer(request.path, ReadBody(read), door), kReplyType);
        response.status = kOk;
      });

  port_ = port == 0 ? http_->bind_to_any_port(address) : http_->bind_to_port(address, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}, port {}", address, port));
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // Until it runs, a stop would go unnoticed.
  while (!http_->is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
  http_->stop();
  listener_.join();
}

std::string UrlOf(const std::string& address, int port) {
  const bool isV6 = address.find(':') != std::string::npos;
  return fmt::format("http://{}:{}/", isV6 ? '[' + address + ']' : address, port);
}

}  // namespace Server
