#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/device/HttpClient.h"

namespace Vask {

/// A scene's queue of server calls: one at a time, in call order, and none beyond the scene. Screens use `Request`.
class VaskNetworkManager : public Component, public SceneInstance<VaskNetworkManager> {
 public:
  /// Takes the reply's text and true, or "NetworkError : " with the reason and false.
  using Handler = Callback<const std::string&, bool>;

  /// The JSON object's text, which the server sends inside a JSON string.
  static std::string Unwrap(std::string_view body);

  /// The post starts on a later fixed step.
  void CallAPI(std::string url, Form data, Handler callback);
  /// Fetches at once, outside the queue, and only logs the answer.
  void CallAPI_byGet(const std::string& url);

  bool IsIdle() const { return calls_.empty(); }

  void OnFixedStep() override;

  /// When set, it answers each call in place of the server with the text of a JSON object, or with nothing to let it
  /// through. For the pilot.
  std::function<std::optional<std::string>(const std::string& url, const Form& form)> standIn_;

 private:
  struct Call {
    std::string url;
    Form form;
    Handler handler;
  };

  void OnTransferDone(const HttpReply& reply);

  std::deque<Call> calls_;  ///< the one in flight first
  bool isSendingPacket_ = false;
};

}  // namespace Vask
