/*
 * Builds complete JSON replies in which a test names just the keys it wants changed, and brings
 * the game to the title or through it to the lobby. SetUp installs a full set of accepting replies
 * and a stored guest key; a test then overrides single replies, and AnswerSoundly puts the
 * accepting ones back.
 */
#include "title/ScriptedTitle.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/scene/Scenes.h"

namespace Vask {
namespace {

/// `keys`, filled up from `defaults`.
std::string Json(std::map<std::string, std::string> keys, std::map<std::string, std::string> defaults) {
  // merge skips keys that are already present, so a caller's value wins over the default. Values
  // go in as raw JSON, so a string must bring its own quotes.
  keys.merge(defaults);
  std::string members;
  for (const auto& [key, value] : keys) members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", key, value);
  return "{" + members + "}";
}

}  // namespace

void ScriptedTitle::SetUp() {
  options_.server = server_.Url();
  AnswerSoundly();
  Journey::SetUp();
  // Stored account keys carry the server's address in their names, so this comes after the address
  // is set.
  StoredAccount::SetPlatformId(kGuestKey);
}

std::string ScriptedTitle::Status(Keys changes) {
  return Json(std::move(changes), {{"result", "0"},
                                   {"maintenancePlayStoreTime", "0"},
                                   {"maintenanceAppStoreTime", "0"},
                                   {"maintenanceOneStoreTime", "0"},
                                   {"reviewActive", "0"},
                                   {"apiVer", "1"},
                                   {"forceUpdate", "0"},
                                   {"maintenanceMsgEn", R"("Back soon")"},
                                   {"maintenanceMsgIOSEn", R"("Back later")"},
                                   {"maintenanceMsgOneKr", R"("점검 중")"}});
}

std::string ScriptedTitle::Login(Keys changes) {
  Keys keys{{"authToken", fmt::format(R"("{}")", kToken)}, {"nickName", R"("Ann")"}, {"userID", "77"}, {"csCode", "5"}};
  for (int team = 1; team <= 5; ++team) keys[fmt::format("settingDeck{}", team)] = R"("249,30,168,115,156")";
  // The names are split at whitespace, and adjacent literals join without a gap: each line but the
  // last must end in a space, or two keys would fuse into one.
  std::istringstream zeros(
      "result tutorialStep attendanceCnt serverID nation seasonPassTime seasonLevel seasonStar resetRemainingTime "
      "seasonID rewardPoint teamIndex refreshAchievement accountLevel accountExp stamina coopStamina conquestStamina "
      "suppressionStamina pvpRanking pvpRankPoint maxPvPRankPoint continueWinCnt cashGold moneySilver gotchaTicket "
      "payCashGold conquestPayTicket suppressionPayTicket maxHistoryEasyStageID maxHistoryNormalStageID "
      "maxHistoryHardStageID maxHistoryVeryHardStageID weiRoyalLetter shuRoyalLetter wuRoyalLetter hanRoyalLetter "
      "otherRoyalLetter suppressionCertificate essenceOfPublicSentiment");
  for (std::string key; zeros >> key;) keys[key] = "0";
  return Json(std::move(changes), std::move(keys));
}

void ScriptedTitle::AnswerSoundly() {
  server_.Answer(kStatus, Status());
  server_.Answer(kLogin, Login());
  server_.Answer(kJoin, fmt::format(R"({{"result":0,"platformId":"{}"}})", kGuestKey));
  server_.Answer(kCards, R"({"result":0,"generals":[]})");
  for (const char* path : {kQuests, kServers, kReset}) server_.Answer(path, R"({"result":0})");
}

void ScriptedTitle::EnterTitle(std::optional<StoreType> store) {
  if (HasQuit()) Restart();
  // Must precede the walk into the lobby, which would otherwise load the full scene.
  Devices().assets.Override("Scenes/SceneLobby.xml", R"(<Scene name="SceneLobby"/>)");
  Engine::Scenes::Instance().Load("SceneTitle");
  Tick();
  TickUntil([] { return ShowsText("Ver."); });
  // Set once the title is up, so it affects only what reads the store type from here on; without a
  // store the current type stays.
  if (store) Data().systemInfo_g.StoreType = *store;
}

// Taps nothing, so it relies on the stored key: after ForgetAccount the title would wait for a
// sign-in.
void ScriptedTitle::PassTitle() {
  EnterTitle();
  TickUntilScene("SceneLobby");
}

// Leaves the box open; the caller has to close it before going on.
std::string ScriptedTitle::AwaitBoxText() {
  TickUntilShown("PopupControlUI");
  return TextOf("msgScroll_/content/msgText_");
}

}  // namespace Vask
