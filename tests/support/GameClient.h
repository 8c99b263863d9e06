#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/net/JsonObject.h"
#include "core/tables/MorvixSystemInfo.h"

namespace Testing {

/// The reply to one request to a server on 127.0.0.1, sent on a connection of its own that ends with a reset: the
/// server closes first, and a close from this side would hold its port for a minute, so the requests of one run of the
/// tests would tie up ports by the thousand. A status of 0 is no reply.
struct HttpAnswer {
  int status = 0;
  std::string body;
};
HttpAnswer SendRequest(const std::string& url, std::string_view method, std::string_view form = {},
                       std::chrono::seconds patience = std::chrono::seconds(5));

/// Calls a game server's operations over HTTP, without the game. A failed transfer, and a reply that is not a JSON
/// object inside a JSON string, throw.
class GameClient {
 public:
  using Path = std::string MorvixSystemInfo::*;

  struct Field {
    Field(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
    Field(std::string name, int number) : Field(std::move(name), std::to_string(number)) {}

    std::string key;
    std::string value;
  };
  using Fields = std::vector<Field>;

  /// The base address ends in "/".
  explicit GameClient(std::string url) : url_(std::move(url)) {}

  /// Adds the token, if there is one. Answers the reply whatever its result.
  Vask::JsonObject Post(Path path, Fields fields = {}) const;
  /// Throws unless the result is 0.
  Vask::JsonObject Call(Path path, Fields fields = {}) const;
  Vask::JsonObject PostBody(Path path, const std::string& body) const;
  /// The body at a whole address; empty unless the status is 200.
  static std::string Get(const std::string& url);

  /// Makes a guest account and logs in to it. Both answer the login's reply.
  Vask::JsonObject Join(const std::string& nickName, int nation = 0);
  Vask::JsonObject Login();

  std::string url_;
  std::string platformId_;
  std::string userId_;
  std::string token_;
};

}  // namespace Testing
