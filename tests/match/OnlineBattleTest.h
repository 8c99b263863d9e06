/*
 * Sets up an online battle whose peer is the test itself, which hands packets to the game directly
 * or reads the game's own from a local socket. Connect must come before any use of Written().
 */
#pragma once

#include "match/CmdHandler.h"
#include "match/FakeBattleServer.h"
#include "match/PvpNetworkManager.h"
#include "support/BattleTest.h"

namespace Testing {

/// A quiet online battle of "me" against "peer", whose part the test plays.
class OnlineBattleTest : public BattleTest {
 protected:
  // Carries its own quotes, because packet arguments are JSON texts.
  static constexpr const char* kPeer = R"("peer")";

  void Begin(bool roomMaster = true, BattleKind kind = BattleKind::Practice) {
    Data().userID_g = "me";
    UseOnlinePeer({51, 30, 168, 115, 156}, roomMaster);
    StartQuiet(kind);
    AnswerUploadsWith(R"({"result":1})");
  }

  void Connect() {
    server_.Announce();
    Vask::SocketNetworkManager::Instance().ConnectServer();
    Tick();
    server_.Accept();
    // Discards what the game wrote on connecting.
    server_.Written();
  }

  static int& Frame() { return Vask::CmdHandler::Instance()->frameIndex_; }
  static Vask::PvpNetworkManager& Match() { return Vask::PvpNetworkManager::Instance(); }

  FakeBattleServer server_;
};

}  // namespace Testing
