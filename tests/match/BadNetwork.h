#pragma once

#include <memory>
#include <string>

namespace Testing {

/// Stands between the games and a server. It passes the requests on as they are, and has the games reach the battle
/// server through links that stall and cut the bytes anywhere.
class BadNetwork {
 public:
  BadNetwork(const std::string& serverUrl, int battlePort);
  ~BadNetwork();

  /// For the games to use in place of the server's.
  const std::string& Url() const;
  /// Lets a random share of the waiting bytes through, often none. Nothing moves between two calls.
  void Step();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace Testing
