/*
 * Handles joining, logging in, linking, deleting and viewing accounts, each as a function from a
 * form to a reply. Joining stores the hash of a platform id, and a login looks the account up by
 * that id and answers with a fresh token, of which again only the hash is stored. The open routes
 * get the world and find the player themselves, while the others are handed one. The views build
 * parts of replies and are joined with `+`, so that a login and a profile can share them.
 */
#include <algorithm>

#include <fmt/format.h>
#include <utf8.h>

#include "core/tables/GameConstants.h"
#include "core/tables/TextLists.h"
#include "server/base/Secrets.h"
#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Matches.h"
#include "server/rules/Renewal.h"

namespace Server {
namespace {

/// Characters that cannot be seen or that steer the text around them, as the marks of rich text do.
bool IsBarredFromNames(char32_t c) {
  // Each run includes both its ends, so a lone character is a run from itself to itself. The plain
  // space, 0x20, lies between the first run and `<` and so passes here: `IsFitName` refuses it at
  // a name's ends but lets it stand inside.
  constexpr std::pair<char32_t, char32_t> kBarred[] = {
      {0, 0x1F},        {'<', '<'},       {'>', '>'},       {0x7F, 0xA0},      {0xAD, 0xAD},     {0x34F, 0x34F},
      {0x61C, 0x61C},   {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5},  {0x180B, 0x180F}, {0x2000, 0x200F},
      {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800}, {0x3000, 0x3000},  {0x3164, 0x3164}, {0xFE00, 0xFE0F},
      {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE0FFF}};
  return std::ranges::any_of(kBarred, [c](const auto& run) { return run.first <= c && c <= run.second; });
}

// Text that is not UTF-8 is no name; refusing it here keeps the decoding below from throwing.
bool IsFitName(const std::string& name) {
  if (!utf8::is_valid(name.begin(), name.end()) || !Vask::GameConstants::IsNameLength(Vask::CharacterCount(name))) {
    return false;
  }
  // One element for each code point, so that a character beyond ASCII is compared whole with the
  // barred runs and not byte by byte.
  const std::u32string letters = utf8::utf8to32(name);
  return letters.front() != ' ' && letters.back() != ' ' && std::ranges::none_of(letters, IsBarredFromNames);
}

PlatformType ReadPlatform(const Form& form) {
  return form.Choice("platformType", PlatformType::Device, PlatformType::Guest);
}

Vask::LanguageType ReadLanguage(const Form& form) {
  return form.Choice("language", Vask::LanguageType::English, Vask::LanguageType::Tw);
}

// Both Join and Link must ask this before they store an id's hash. Login finds an account by the
// id alone and compares the platform afterwards, so one id cannot serve two accounts, not even on
// two platforms.
bool IsFreePlatformId(World& world, const std::string& platformId) {
  return !platformId.empty() && !Player::WithPlatformId(world, platformId);
}

Reply Join(World& world, const Form& form) {
  const AddressQuota::Time now = world.calendar.now.utc;
  Require(world.joins.Allows(world.door.client, now), "that address has made enough accounts for now",
          Result::TooManyJoins);
  Account identity{.nickName = form.Text("nickName"),
                   .nation = form.Index("nation", Vask::NationType::MAX),
                   .platformType = ReadPlatform(form)};
  // A guest's id is their only key, so it is never one of their own choosing.
  const std::string platformId = identity.platformType == PlatformType::Guest ? NewSecret() : form.Text("platformId");
  Require(IsFreePlatformId(world, platformId), "that sign-in is empty or has an account", Result::Malformed);
  Require(IsFitName(identity.nickName), "the name is not allowed", Result::BadName);
  Require(!Player::WithNickName(world, identity.nickName), "the name is taken", Result::NameTaken);
  // What is stored is the hash, so the reply below is where a guest learns the id, and it cannot
  // be read back from the account later.
  identity.platformIdHash = HashOf(platformId);
  Player::Create(world, identity);
  // Spent last, once the account exists: a join refused for its name or its sign-in costs the
  // address none of its turns.
  world.joins.Spend(world.door.client, now);
  return {{"platformId", platformId}};
}

// Login sends this about the caller and Profile about anyone, so a field added here becomes
// visible to every player who asks.
Reply StandingView(const Player& player) {
  return {{"nickName", player.nickName},
          {"nation", player.nation},
          {"pvpRanking", DuelRankOf(player)},
          {"pvpRankPoint", player.rankPoints},
          {"continueWinCnt", player.winStreak}};
}

Reply ProgressView(const Player& player) {
  // Two of these are flags: `tutorialStep` is 0 at the stage `Unpaid` and 1 at any other, and
  // `refreshAchievement` is 1 until the missions have been seen on the player's current day.
  Reply view{{"tutorialStep", player.tutorial == TutorialStage::Unpaid ? 0 : 1},
             {"attendanceCnt", player.attendance},
             {"maxPvPRankPoint", player.bestRankPoints},
             {"rewardPoint", player.claimedRankPoints},
             {"refreshAchievement", player.missionsSeenDay == player.day ? 0 : 1},
             {"teamIndex", player.team}};
  // Teams count from 0 here and from 1 in the keys: team 0 goes out as `settingDeck1`.
  for (int team = 0; team < Limits::MAX_CARD_DECK_TEAM; ++team) {
    view += {{fmt::format("settingDeck{}", team + 1), DeckText(DeckOf(player, team))}};
  }
  // The game compares each of the four with stage ids that run on through all difficulties.
  for (const char* difficulty : {"Easy", "Normal", "Hard", "VeryHard"}) {
    view += {{fmt::format("maxHistory{}StageID", difficulty), player.highStage}};
  }
  return view;
}

Reply Login(World& world, const Form& form) {
  const PlatformType platform = ReadPlatform(form);
  std::optional<Player> found = Player::WithPlatformId(world, form.Text("platformId"));
  // An unknown id and an id of another platform get the same refusal, so the answer does not tell
  // which of the two was wrong.
  if (!found || found->platformType != platform) throw Refusal(Result::NoAccount, "that sign-in has no account");

  Player& player = *found;
  const std::string token = NewSecret();
  // The account has room for one token hash, so this login's takes the place of the last one's.
  player.tokenHash = HashOf(token);
  player.language = ReadLanguage(form);
  player.titleDay = player.day;
  RecordAttendance(player);
  // Saved before the reply is put together, so the views below describe the state that was stored.
  // This route loads its player itself, and so saves it itself.
  player.Save();
  return Reply{{"authToken", token}, {"userID", player.userId}, {"csCode", player.userId}, {"serverID", 1}} +
         StandingView(player) + ProgressView(player) + LevelView(player) + WalletView(player) + StaminaView(player) +
         SeasonView(player);
}

/// Every opponent learns a user id, so it takes the account's token or its sign-in as well.
Reply Reset(World& world, const Form& form) {
  const std::optional<Player> owner =
      form.Has("authToken") ? LoggedInPlayer(world, form) : Player::WithPlatformId(world, form.Text("platformId"));
  // The user id must match the account that the token or the sign-in led to; an owner not found is
  // refused with the same words.
  if (!owner || owner->userId != form.Text("userID"))
    throw Refusal(Result::Refused, "that is not the caller's account");
  // The row's id comes from the account found above, never from the form.
  world.db.Run("DELETE FROM accounts WHERE id = ?", owner->id);
  return {};
}

Reply Link(Player& player, const Form& form) {
  const PlatformType platform = ReadPlatform(form);
  const std::string& platformId = form.Text("platformId");
  // Linking goes one way: once it succeeds the player is no longer a guest, and a second link
  // stops here.
  Require(player.platformType == PlatformType::Guest && platform != PlatformType::Guest,
          "only a guest can link, and only to a sign-in", Result::BadLink);
  Require(IsFreePlatformId(player.world, platformId), "that sign-in is empty or has an account", Result::BadLink);
  // The type and the hash must change together, since a login has to match both. From then on the
  // guest's old id no longer fits the account.
  player.platformType = platform;
  player.platformIdHash = HashOf(platformId);
  return {};
}

Reply ChangeLanguage(Player& player, const Form& form) {
  player.language = ReadLanguage(form);
  return {};
}

Reply CoopStandingView(const Player& player) {
  const CoopStanding standing = CoopStandingOf(player);
  return {{"coopRanking", standing.place}, {"coopWave", standing.wave}};
}

// `viewer` serves only to reach the world: everything in the reply describes the player found, who
// may be the viewer as well.
Reply Profile(Player& viewer, const Form& form) {
  const std::optional<Player> found = Player::WithUserId(viewer.world, form.Text("userID"));
  if (!found) throw Refusal(Result::NoSuchPlayer, "nobody has that user id");
  const Player& player = *found;
  return StandingView(player) + LevelView(player) + CoopStandingView(player) +
         Reply{{"maxPVPRankPoint", player.bestRankPoints},
               {"pvpWinCnt", player.wins},
               {"pvpLoseCnt", player.losses},
               {"maxCoOpWave", player.bestWave},
               {"generalKind", CardsOf(player).size()},
               {"criticalDamage", player.criticalDamage}};
}

}  // namespace

// Join and Login must be open because their callers have no token yet, and Reset because its
// caller may bring a sign-in instead of one.
void AddAccountRoutes(Routes& routes) {
  routes.AddOpen(&Api::JoinApi, Join);
  routes.AddOpen(&Api::LoginApi, Login);
  routes.AddOpen(&Api::initUserDataApi, Reset);
  routes.Add(&Api::accountLinkApi, Link);
  routes.Add(&Api::changeLanguageApi, ChangeLanguage);
  routes.Add(&Api::userProfileApi, Profile);
}

}  // namespace Server
