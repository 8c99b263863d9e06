#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/net/Reply.h"
#include "core/tables/MorvixSystemInfo.h"
#include "engine/device/HttpClient.h"

namespace Vask {

/// Names the server's operations: `&Api::mailListApi`.
using Api = MorvixSystemInfo;

/// One call of the game server, sent through the queue of the present scene. Its handler sees only a success and the
/// codes that it asked for; every other outcome is reported to the player here. See docs/requests.md.
///
///     Request(&Api::mailGainApi).Field("mailID", id).Holding(isNetworkProcess_).Send(this, &MailUI::OnGetMail, id);
class Request {
 public:
  using Operation = std::string Api::*;

  /// Its form begins with the login token.
  explicit Request(Operation operation);
  static Request WithoutToken(Operation operation);

  Request& Field(std::string_view name, std::string_view text);
  Request& Field(std::string_view name, int64_t number);

  /// Sets a flag of the handler's owner from `Send` until the outcome, whichever that is. It is cleared before the
  /// handler runs, which may therefore send again.
  Request& Holding(bool& busy);
  /// The handler also gets the replies with these codes, which may be shared ones, and nothing is shown for them.
  Request& Handling(std::vector<int> codes);
  /// The handler also gets every code but the shared 10, 11 and 12.
  Request& HandlingOtherCodes();
  /// A code that is neither handled nor shared shows nothing.
  Request& IgnoringOtherCodes();
  /// Runs after every outcome that the handler did not get or could not read, while the owner lives.
  Request& OnFailure(std::function<void()> undo);

  /// Queues it. The handler is `void T::OnThing(const Reply&, Subject...)`; the subjects are copied, so that it knows
  /// what was asked for, whatever the screen shows by then. It does not run once `owner` is destroyed.
  template <class Owner, class Method, class... Subject>
  requires std::is_member_function_pointer_v<Method>
  void Send(Owner* owner, Method handler, Subject... subject) {
    Send(owner, [=](const Reply& reply) { (owner->*handler)(reply, subject...); });
  }
  void Send(const Object* owner, std::function<void(const Reply&)> handler);

 private:
  enum class OtherCodes { Reported, Handled, Ignored };

  Request() = default;

  void Finish(const std::string& recvData, bool bSuccess) const;
  /// True when the handler has dealt with it.
  bool Dispatch(const Reply& reply) const;

  std::string url_;
  Form form_;
  std::vector<bool*> busyFlags_;
  std::vector<int> handledCodes_{Reply::kSuccess};
  OtherCodes otherCodes_ = OtherCodes::Reported;
  Callback<const Reply&> handler_;
  std::function<void()> undo_;
};

}  // namespace Vask
