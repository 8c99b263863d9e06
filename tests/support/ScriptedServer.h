#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A game server on loopback that answers what the test tells it to. A path that was given no answer gets 404.
class ScriptedServer {
 public:
  using Form = std::map<std::string, std::string>;

  /// In place of an answer: the link is closed in the middle of the reply.
  static constexpr const char* kHangUp = "hang up";

  ScriptedServer();
  ~ScriptedServer();

  /// Ends in "/".
  const std::string& Url() const;

  /// From now on. `path` has no leading "/"; the text is sent inside a JSON string.
  void Answer(const std::string& path, std::string text);
  /// The forms that have been posted there, oldest first.
  std::vector<Form> Posts(const std::string& path) const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace Testing
