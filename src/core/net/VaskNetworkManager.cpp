/*
 * Queued posts go out one at a time. A fixed step starts the front call, and its answer, from the
 * server or from `standIn_`, reaches `OnTransferDone`, which removes the call and gives the text
 * and the outcome to its handler. Gets bypass the queue.
 */
#include "core/net/VaskNetworkManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Vask {
namespace {

std::string ErrorText(const HttpReply& reply) { return "NetworkError : " + reply.error; }

}  // namespace

// The body "{\"a\":1}", quotes included, parses as a JSON string and yields {"a":1}. A body that
// does not loses its first and last characters and its backslashes; one shorter than two
// characters yields an empty text.
std::string VaskNetworkManager::Unwrap(std::string_view body) {
  if (const auto json = nlohmann::json::parse(body, nullptr, false); json.is_string()) return json.get<std::string>();
  std::string text(body.size() < 2 ? std::string_view() : body.substr(1, body.size() - 2));
  std::erase(text, '\\');
  return text;
}

void VaskNetworkManager::CallAPI(std::string url, Form data, Handler callback) {
  calls_.push_back({std::move(url), std::move(data), std::move(callback)});
}

void VaskNetworkManager::CallAPI_byGet(const std::string& url) {
  const auto log = [](const HttpReply& reply) {
    Log::Debug("{}", reply.Ok() ? "RecvData : " + reply.body : ErrorText(reply));
  };
  HttpClient::Instance().Get(url, {this, log});
}

void VaskNetworkManager::OnFixedStep() {
  if (isSendingPacket_ || calls_.empty()) return;
  isSendingPacket_ = true;
  const Call& call = calls_.front();
  Log::Debug("url : {}", call.url);
  if (const auto answer = standIn_ ? standIn_(call.url, call.form) : std::nullopt) {
    // `dump` quotes and escapes the text as a JSON string, so that `Unwrap` treats it like a
    // server's body.
    return OnTransferDone({.body = nlohmann::json(*answer).dump()});
  }
  HttpClient::Instance().Post(call.url, call.form, {this, &VaskNetworkManager::OnTransferDone});
}

void VaskNetworkManager::OnTransferDone(const HttpReply& reply) {
  // The queue moves on first, so that no handler can leave it stuck.
  const Handler handler = std::move(calls_.front().handler);
  calls_.pop_front();
  isSendingPacket_ = false;
  handler(reply.Ok() ? Unwrap(reply.body) : ErrorText(reply), reply.Ok());
}

}  // namespace Vask
