/*
 * Collects the address, form, flags and codes of one server call, then sends it and sorts its
 * outcome. `Send` hands the queue a copy of the whole request, so the original may be a temporary.
 * When the answer comes, `Finish` clears the flags, lets `Dispatch` choose between handler and
 * notice, and runs the undo step if the handler did not take the reply.
 */
#include "core/net/Request.h"

#include <algorithm>
#include <stdexcept>

#include "core/DataMgr.h"
#include "core/net/Outcomes.h"
#include "core/net/VaskNetworkManager.h"
#include "engine/base/Log.h"

namespace Vask {
namespace {

/// Why the player may not go on, for the codes that say so.
std::optional<std::string> ClosingNotice(const Reply& reply) {
  switch (reply.Result()) {
    case Reply::kLoggedInElsewhere: return LocalText(DataMgr::TEXT_DUPLICATE_LOGIN_NOTICE);
    case Reply::kSanctioned:
      return Outcomes::SanctionText(reply.IntOr("sanctionTime", 0), reply.StringOr("sanctionContents"));
    case Reply::kMaintenance: return LocalText(DataMgr::TEXT_MAINTANCE_SERVER);
    default: return std::nullopt;
  }
}

}  // namespace

// Builds on the request without a token, then adds the token as the first field.
Request::Request(Operation operation) : Request(WithoutToken(operation)) {
  Field("authToken", DataMgr::Instance().loginToken_g);
}

Request Request::WithoutToken(Operation operation) {
  Request request;
  request.url_ = DataMgr::Instance().ApiUrl(operation);
  return request;
}

Request& Request::Field(std::string_view name, std::string_view text) {
  form_.AddField(name, text);
  return *this;
}

Request& Request::Field(std::string_view name, int64_t number) {
  form_.AddField(name, number);
  return *this;
}

Request& Request::Holding(bool& busy) {
  // Only the address is kept. The flag must be part of the owner given to `Send`, since that
  // owner's life decides whether it may still be written.
  busyFlags_.push_back(&busy);
  return *this;
}

Request& Request::Handling(std::vector<int> codes) {
  // Adds to the list, which already holds success, so success stays handled and several calls add
  // up.
  handledCodes_.insert(handledCodes_.end(), codes.begin(), codes.end());
  return *this;
}

Request& Request::HandlingOtherCodes() {
  otherCodes_ = OtherCodes::Handled;
  return *this;
}

Request& Request::IgnoringOtherCodes() {
  otherCodes_ = OtherCodes::Ignored;
  return *this;
}

Request& Request::OnFailure(std::function<void()> undo) {
  undo_ = std::move(undo);
  return *this;
}

void Request::Send(const Object* owner, std::function<void(const Reply&)> handler) {
  VaskNetworkManager* queue = VaskNetworkManager::Instance();
  // Thrown before any flag is set, so none stays raised for a call that was never queued.
  if (queue == nullptr) throw std::logic_error("this scene has no VaskNetworkManager to call " + url_);
  // Must be set before the request is copied below, or the copy would have no handler.
  handler_ = {owner, std::move(handler)};
  for (bool* busy : busyFlags_) *busy = true;
  // The queue owns the call, so that the player hears of a failure even if the screen that asked is gone.
  const auto finish = [request = *this](const std::string& recvData, bool ok) { request.Finish(recvData, ok); };
  queue->CallAPI(url_, form_, {queue, finish});
}

void Request::Finish(const std::string& recvData, bool bSuccess) const {
  // The flags lie in the owner, so once it is destroyed their addresses must not be touched.
  if (handler_.Owner() != nullptr) {
    for (bool* busy : busyFlags_) *busy = false;
  }
  if (bSuccess) {
    try {
      // `Reply` throws when the text is no JSON object or has no result code, and a handler may
      // throw while reading further keys. Both land in the catch below, and the undo step then
      // runs even if the handler had begun its work.
      if (Dispatch(Reply(recvData))) return;
    } catch (const ReadError& error) {
      Log::Warning("The reply of {} cannot be read: {}", url_, error.what());
      Outcomes::ReportError();
    }
  } else {
    Log::Warning("{}: {}", url_, recvData);
    Outcomes::AskRestart();
  }
  // The owner is asked for again, because what ran since the first check may have destroyed it.
  if (undo_ && handler_.Owner() != nullptr) undo_();
}

bool Request::Dispatch(const Reply& reply) const {
  Log::Debug("{} answered {}", url_, reply.Result());
  // Codes that were asked for come first, so a request handling 11 gets that reply itself and no
  // notice appears. An unlisted code 5 is shown and dropped by default, dropped silently when
  // ignored, and falls through to the handler when other codes are handled.
  if (std::ranges::find(handledCodes_, reply.Result()) == handledCodes_.end()) {
    if (const auto notice = ClosingNotice(reply)) {
      Outcomes::NotifyAndQuit(*notice);
      return false;
    }
    if (otherCodes_ == OtherCodes::Reported) Outcomes::ReportError(reply.Result());
    if (otherCodes_ != OtherCodes::Handled) return false;
  }
  handler_(reply);
  return true;
}

}  // namespace Vask
