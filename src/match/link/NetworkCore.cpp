/*
 * Keeps a queue on either side of one TCP client. Text sent too early waits in `m_sendMsg` until
 * `OnOpen`, and received bytes are cut into messages that wait in `m_recvMsg` until the owner
 * polls for them. `SocketStart` makes the client on its first success and reuses it afterwards, so
 * until then sending does nothing. A failure and a close both set `lost_`, which `TakeLoss` hands
 * out once.
 */
#include "match/link/NetworkCore.h"

#include <utility>

#include "core/DataMgr.h"
#include "engine/base/Log.h"

namespace Vask {

namespace Log = Engine::Log;

bool NetworkCore::SocketStart() {
  const auto& servers = DataMgr::Instance().pvpServerList_;
  if (servers.empty()) return false;
  const PvpServerInfo& server = servers.front();
  Log::Debug("ipAddress {} port {}", server.serverIP_, server.serverPort_);
  if (!Engine::Sockets::Instance().IsEndpoint(server.serverIP_, server.serverPort_)) return false;

  // Everything left from the former link goes before `Open`, so a loss reported from within that
  // call is not wiped out again. The failing returns above leave the queues as they were.
  if (!client) MakeClient();
  m_recvMsg.clear();
  m_sendMsg.clear();
  lost_ = false;
  client->Open(server.serverIP_, server.serverPort_);
  return true;
}

void NetworkCore::MakeClient() {
  client = Engine::Sockets::Instance().MakeTcpClient();
  client->opened.Subscribe(this, [this] { OnOpen(); });
  client->received.Subscribe(this, [this](std::string_view bytes) { OnData(bytes); });
  client->failed.Subscribe(this, [this](std::string_view reason) {
    Log::Warning("[CLIENT] OnError: {}", reason);
    lost_ = true;
  });
  client->closed.Subscribe(this, [this] {
    Log::Debug("[CLIENT] OnClose");
    lost_ = true;
  });
}

void NetworkCore::OnOpen() {
  Log::Debug("[CLIENT] OnOpen");
  // Half a message from the former link must not be joined to the first bytes of this one.
  unfinished_.clear();
  for (const std::string& text : std::exchange(m_sendMsg, {})) client->Send(text);
}

void NetworkCore::Send(std::string_view text) {
  if (!client) return;
  if (client->IsOpen()) return client->Send(text);
  // When the list is full the new text is dropped and the older ones keep their order.
  if (m_sendMsg.size() < kMostMessages) m_sendMsg.emplace_back(text);
}

void NetworkCore::OnData(std::string_view bytes) {
  for (const char byte : bytes) {
    if (byte != kTerminator) {
      // The text may grow to 8193 bytes, one past the limit. That extra byte marks it as too long
      // for the check below, and the rest is skipped up to the terminator without using memory.
      if (unfinished_.size() <= kLongestMessage) unfinished_ += byte;
      continue;
    }
    std::string message = std::exchange(unfinished_, {});
    if (message.size() > kLongestMessage || m_recvMsg.size() >= kMostMessages) {
      Log::Warning("Dropped a message of the battle server: too long, or too many");
    } else if (!message.empty()) {
      // Two terminators in a row enclose an empty message, which is passed over without a warning.
      m_recvMsg.push_back(std::move(message));
    }
  }
}

std::optional<std::string> NetworkCore::GetRecvData() {
  if (m_recvMsg.empty()) return std::nullopt;
  std::string message = std::move(m_recvMsg.front());
  m_recvMsg.pop_front();
  return message;
}

NetworkCore::Status NetworkCore::GetSocketStatus() const {
  if (!client) return Status::NoClient;
  return client->IsOpen() ? Status::Open : Status::NotOpen;
}

// The order matters: while messages wait, the exchange is not reached and the loss stays noted for
// a later call.
bool NetworkCore::TakeLoss() { return m_recvMsg.empty() && std::exchange(lost_, false); }

void NetworkCore::ShutDown() {
  if (client) client->Close();
}

}  // namespace Vask
