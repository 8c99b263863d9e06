/*
 * Walks a guest's sign-up from the title through nation and nickname to the lobby, against
 * scripted replies. The fixture starts with a stored guest key, so both journeys forget it before
 * they enter the title. The name rules are also checked directly, without the fixture.
 */
#include <fmt/format.h>

#include "core/TableLoader.h"
#include "core/views/BattleCardSlotControl.h"
#include "engine/scene/Scenes.h"
#include "title/NicknameUI.h"
#include "title/ScriptedTitle.h"

namespace Vask {
namespace {

using testing::ElementsAre;
using testing::Pair;

using NewAccount = ScriptedTitle;

std::vector<int> PreviewedDeck() {
  std::vector<int> ids;
  for (auto* slot :
       Engine::Scenes::Instance().Root().Find("ChoiceNationUI")->GetAllInChildren<BattleCardSlotControl>()) {
    ids.push_back(slot->generalInfo_->id);
  }
  return ids;
}

TEST_F(NewAccount, ARefusedNameComesBackWithItsNationAndTheAcceptedOneLogsIn) {
  ForgetAccount();
  EnterTitle();
  Tap("TitleUI::OnGuestButton");
  Tap("PopupControlUI::OnConfirmButton");
  EXPECT_THAT(PreviewedDeck(), ElementsAre(249, 30, 168, 115, 156));
  // Refuses the first join; AnswerSoundly replaces this reply before the second try.
  server_.Answer(kJoin, R"({"result":2})");
  CreateAccount("?", NationType::Han);
  EXPECT_THAT(PreviewedDeck(), ElementsAre(163, 30, 168, 115, 156));
  EXPECT_EQ(AwaitBoxText(), LocalText(DataMgr::TEXT_NICKNAME_LENGTH_DESC));
  Back();
  EXPECT_EQ(TextOf("nickNameCountText_"), "1/12");
  TapNode("nickNameInput_");
  Type("Thirteen 1313");
  EXPECT_EQ(TextOf("nickNameCountText_"), "12/12") << "the field takes no more than the longest name";

  AnswerSoundly();
  Tap("NicknameUI::OnConfirmButton");
  TickUntilScene("SceneLobby");
  // Index 1 is the second join, after the refused one. No nation is tapped again, so "3" is the
  // choice kept through the refusal. The name is the old "?" plus the first 11 of the 13
  // characters typed, 12 in all.
  EXPECT_THAT(server_.Posts(kJoin).at(1),
              ElementsAre(Pair("appStore", "1"), Pair("nation", "3"), Pair("nickName", "?Thirteen 13"),
                          Pair("platformId", ""), Pair("platformType", "6")));
  EXPECT_EQ(server_.Posts(kLogin).at(0).at("platformId"), kGuestKey);
  EXPECT_EQ(StoredAccount::PlatformId(), kGuestKey);
}

TEST(NicknameRefusal, NamesTheRuleThatFailed) {
  struct Case {
    const char* name;
    int text;
  };
  // The last name has 12 characters but 36 bytes in UTF-8, so a length counted in bytes would give
  // the other text. The byte FF is never valid UTF-8: alone it falls under the length rule, after
  // a letter under the other.
  for (const auto& [name, text] :
       {Case{"?", DataMgr::TEXT_NICKNAME_LENGTH_DESC}, Case{"Thirteen 1313", DataMgr::TEXT_NICKNAME_LENGTH_DESC},
        Case{"Red<Hare", DataMgr::TEXT_DONT_USE_NICKNAME}, Case{" Cao Cao", DataMgr::TEXT_DONT_USE_NICKNAME},
        Case{"\xFF", DataMgr::TEXT_NICKNAME_LENGTH_DESC}, Case{"a\xFF", DataMgr::TEXT_DONT_USE_NICKNAME},
        Case{"夏侯惇夏侯惇夏侯惇夏侯惇", DataMgr::TEXT_DONT_USE_NICKNAME}}) {
    EXPECT_EQ(NicknameUI::RefusalText(name), text) << name;  // twelve characters are not too long in any script
  }
}

TEST_F(NewAccount, EveryScreenFitsInEveryLanguage) {
  for (int language = 0; language < 5; ++language) {
    const auto look = [&](std::string_view screen, float seconds) {
      TickSeconds(seconds);
      ExpectSoundScreen();
      Shot(fmt::format("title-{}-{}", screen, language));
    };
    ForgetAccount();
    TableLoader::ChangeLocalize(static_cast<LanguageType>(language));
    EnterTitle();
    look("choice", 5);
    Tap("TitleUI::OnGuestButton");
    look("guest", 0);
    Tap("PopupControlUI::OnConfirmButton");
    for (int step = 1; step <= NationType::MAX; ++step) {
      // The steps tap each index once and end on language % MAX, which picks the nation shown in
      // the shot below.
      Tap("ChoiceNationUI::OnNationButton", (language + step) % NationType::MAX);
      ExpectSoundScreen();
    }
    look("nation", 0.5f);
    Tap("ChoiceNationUI::OnSelectNationButton");
    look("name", 0);
  }
}

}  // namespace
}  // namespace Vask
