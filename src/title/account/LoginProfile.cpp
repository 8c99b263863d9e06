/*
 * Turns a login reply into a LoginProfile. The initializers read the account's texts, server and
 * day flag and take over the caller's MyInfo; the body then writes the reply's values over it, so
 * that a field not written here keeps what the caller knew. A read that throws ends the
 * construction, and no half-filled profile comes out.
 */
#include "title/account/LoginProfile.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/net/JsonObject.h"
#include "core/net/Tokens.h"
#include "core/tables/TextLists.h"
#include "engine/base/Log.h"

namespace Vask {
namespace {

// Plain ints, copied unchanged by the constructor's loop. Key and field often differ in name, as
// "conquestStamina" fills occupyStamina_, so a row must be matched by both.
constexpr std::pair<std::string_view, int MyInfo::*> kNumberKeys[] = {
    {"tutorialStep", &MyInfo::tutorialStep_},
    {"attendanceCnt", &MyInfo::attendanceCnt_},
    {"seasonPassTime", &MyInfo::seasonPassRemainTime_},
    {"seasonLevel", &MyInfo::seasonPassLevel_},
    {"seasonStar", &MyInfo::seasonPassPoint_},
    {"resetRemainingTime", &MyInfo::resetRemainingTime_},
    {"seasonID", &MyInfo::seasonIndex_},
    {"rewardPoint", &MyInfo::pvpRankTierRecievedReward_},
    {"accountLevel", &MyInfo::accountLevel_},
    {"stamina", &MyInfo::stamina_},
    {"coopStamina", &MyInfo::coopStamina_},
    {"conquestStamina", &MyInfo::occupyStamina_},
    {"suppressionStamina", &MyInfo::suppressStamina_},
    {"pvpRanking", &MyInfo::pvpRanking_},
    {"pvpRankPoint", &MyInfo::pvpRankTierPoint_},
    {"maxPvPRankPoint", &MyInfo::pvpRankTierHighPoint_},
    {"continueWinCnt", &MyInfo::continueWinCnt_},
    {"cashGold", &MyInfo::cashGold_},
    {"gotchaTicket", &MyInfo::gotchaTicketCnt_},
    {"payCashGold", &MyInfo::eventTotalCashGold_},
    {"conquestPayTicket", &MyInfo::occupyPayEnterCnt_},
    {"suppressionPayTicket", &MyInfo::suppressPayEnterCnt_}};

// The order is the index of the result: "maxHistoryHardStageID" fills place 2 of
// myStageHistoryHighStageIndex_.
constexpr std::array<std::string_view, GameConstants::MAX_HISTORY_DIFFICULTY> kHighStageKeys{
    "maxHistoryEasyStageID", "maxHistoryNormalStageID", "maxHistoryHardStageID", "maxHistoryVeryHardStageID"};

template <size_t N>
std::array<int, N> ReadNumbers(const JsonObject& reply, const std::array<std::string_view, N>& keys) {
  std::array<int, N> numbers{};
  for (size_t i = 0; i < N; ++i) numbers[i] = reply.Int(keys[i]);
  return numbers;
}

/// A short list leaves the last slots empty, and a piece that is no number its own, so that the others keep their
/// places.
Deck ParseDeck(std::string_view list) {
  const std::vector<std::string_view> pieces = SplitList(list);
  Deck deck{};
  // Pieces beyond the last slot are ignored. Zero is an empty slot: the pieces 249, x and 34 give
  // 249, 0, 34 and zeros after them.
  for (size_t slot = 0; slot < std::min(pieces.size(), deck.size()); ++slot) {
    const std::optional<int> id = ParseNumber<int>(pieces[slot]);
    if (!id) Engine::Log::Warning("The deck \"{}\" leaves a slot empty: \"{}\" is no general", list, pieces[slot]);
    deck[slot] = id.value_or(0);
  }
  return deck;
}

}  // namespace

std::string ReadAccountText(const JsonObject& reply, std::string_view key) {
  std::string text = reply.String(key);
  // 256 bytes still pass, 257 do not.
  if (text.size() > kLongestAccountText) JsonObject::Reject(key, "is longer than any server makes");
  return text;
}

LoginProfile::LoginProfile(const JsonObject& reply, MyInfo known)
    : authToken(ReadAccountText(reply, "authToken")),
      userId(ReadAccountText(reply, "userID")),
      csCode(ReadAccountText(reply, "csCode")),
      serverId(reply.Int("serverID")),
      isNewDay(reply.Int("refreshAchievement") == 1),
      myInfo(std::move(known)) {
  myInfo.myNickName_ = reply.String("nickName");
  // Nations index tables of NationType::MAX entries, such as the leaders in StarterDeck, hence the
  // bound.
  myInfo.myNation_ = reply.Index("nation", NationType::MAX);
  myInfo.accountCurrentExp_ = reply.Int("accountExp");
  myInfo.moneySilver_ = reply.Int64("moneySilver");
  for (const auto& [key, field] : kNumberKeys) myInfo.*field = reply.Int(key);
  myInfo.myStageHistoryHighStageIndex_ = ReadNumbers(reply, kHighStageKeys);
  myInfo.myToken_ = ReadTokens(reply);

  auto& decks = myInfo.myCardDeckSettings;
  myInfo.currentCardDeckTeamIndex_ = reply.Index("teamIndex", decks.size());
  for (size_t team = 0; team < decks.size(); ++team) {
    // The reply counts decks from 1 and the array from 0: "settingDeck1" fills decks[0].
    decks[team] = ParseDeck(reply.String(fmt::format("settingDeck{}", team + 1)));
  }
}

}  // namespace Vask
