/*
 * Fetches the player's past duels and co-operative matches, turns each JSON entry into a record
 * and keeps both lists for the row cells to read by index. The base class decides when Fetch runs.
 * OnRecode must store a list before it calls ShowList, because the refilled rows look themselves
 * up in it.
 */
#include "events/rankings/BattleRecodeUI.h"

#include <algorithm>

#include "core/SoundControl.h"
#include "core/TextIds.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "events/claims/Claims.h"
#include "events/rankings/MatchListCell.h"

namespace Vask {
namespace {

PvpRecodeData ReadDuel(const JsonObject& match) {
  return {match.String("nickName"), match.Int("result"), match.Int("matchPvpRankPoint"),
          ReadTeamDeck(match, "matchTeamDeck")};
}

CoopRecodeData ReadCoop(const JsonObject& match) {
  return {match.String("nickName1"), match.Int("pvpRankPoint1"),       ReadTeamDeck(match, "teamDeck1"),
          match.String("nickName2"), ReadTeamDeck(match, "teamDeck2"), match.Int("wave")};
}

template <class Match>
std::vector<Match> LatestFirst(std::vector<Match> matches) {
  // The order of the reply is turned round, so entries 1, 2, 3 become 3, 2, 1. Row 0 is then the
  // reply's last entry.
  std::reverse(matches.begin(), matches.end());
  return matches;
}

}  // namespace

void BattleRecodeUI::Fetch(Mode mode) {
  Request request(mode == kPvp ? &Api::pvpLogListApi : &Api::coopLogListApi);
  HeedingRefusal(request).Send(this, &BattleRecodeUI::OnRecode, mode);
}

void BattleRecodeUI::OnRecode(const Reply& reply, Mode mode) {
  if (!Accept(reply)) return;
  if (mode == kPvp) {
    pvpRecodeList_ = LatestFirst(reply.OptionalList("pvp", ReadDuel));
    ShowList(kPvp, pvpRecodeList_.size());
  } else {
    coopRecodeList_ = LatestFirst(reply.OptionalList("coop", ReadCoop));
    ShowList(kCoop, coopRecodeList_.size());
  }
}

void BattleRecodeUI::OnReport(int /*slotIndex*/) {
  PlaySound(Sounds::kButton);
  ShowToast(TextIds::TEXT_READY_TO_UPDATE);
}

}  // namespace Vask
