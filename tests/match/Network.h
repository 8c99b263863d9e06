#pragma once

#include <memory>
#include <string>

namespace Testing {

/// Stands between the games and a server. It passes the requests on as they are, and has the games reach the battle
/// server through links on which bytes move only in `Step`. What a game hears in which tick is thus the same on every
/// run, however busy the machine is.
class Network {
 public:
  /// A bad one stalls, and cuts the bytes anywhere.
  enum class Quality { Good, Bad };

  Network(const std::string& serverUrl, int battlePort, Quality quality);
  ~Network();

  /// For the games to use in place of the server's.
  const std::string& Url() const;
  /// Carries what the games have written to the server, and its answers back.
  void Step();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace Testing
