/*
 * Runs an HTTP server on a free loopback port, whose replies a test sets by path and whose posted
 * forms it can read back. The server's handler and the test's calls to Answer and Posts meet in
 * State, where one mutex guards both maps. The constructor returns once the server is running, and
 * the destructor stops it before it joins the thread.
 */
#include "support/ScriptedServer.h"

#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace Testing {

struct ScriptedServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    // Drops the leading "/", so that "/a/b" is kept under "a/b", as Answer and Posts take it.
    const std::string path = request.path.substr(1);
    posts[path].emplace_back(request.params.begin(), request.params.end());

    const auto answer = answers.find(path);
    if (answer == answers.end()) {
      response.status = 404;
    } else if (answer->second == kHangUp) {
      // Promises 100 bytes and provides none, so the client sees a reply begin and break off.
      response.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
      response.set_content((std::ostringstream() << std::quoted(answer->second)).str(), "application/json");
    }
  }

  std::mutex mutex;
  std::map<std::string, std::string> answers;
  std::map<std::string, std::vector<Form>> posts;
  std::string url;
  httplib::Server http;
  std::jthread thread;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
  httplib::Server& http = state_->http;
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(1);
  http.Post(".*", [this](const auto& request, auto& response) { state_->Serve(request, response); });
  state_->url = fmt::format("http://127.0.0.1:{}/", http.bind_to_any_port("127.0.0.1"));
  state_->thread = std::jthread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  state_->http.stop();
  state_->thread.join();
}

const std::string& ScriptedServer::Url() const { return state_->url; }

void ScriptedServer::Answer(const std::string& path, std::string text) {
  const std::scoped_lock lock(state_->mutex);
  state_->answers[path] = std::move(text);
}

std::vector<ScriptedServer::Form> ScriptedServer::Posts(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  return state_->posts[path];
}

}  // namespace Testing
