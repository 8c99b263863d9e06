#include <filesystem>

#include "battle/BattleMainMgr.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "core/TableLoader.h"
#include "core/tables/GeneralRows.h"
#include "core/tables/TextLists.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/scene/Scenes.h"
#include "title/tutorial/TutorialJourney.h"
#include "title/tutorial/TutorialUI.h"
#include "title/tutorial/TypeEffect.h"

namespace Testing {
namespace {

using namespace Vask;

constexpr int kMergeLesson = 7017;
constexpr int kMergePicture = 7102;

struct Reader {
  LanguageType language;
  /// Characters read in a second, once the guide has typed them out.
  float pace;
};

/// A newcomer who lets every message type out and reads it before doing what it asks, by tapping and dragging where
/// the guide points. The battle goes on meanwhile: every step must still be possible when the player gets to it.
class FirstBattle : public TutorialJourney, public testing::WithParamInterface<Reader> {
 protected:
  void SetUp() override {
    Journey::SetUp();
    SkipToTitle();
    JoinAsGuest("Newcomer", static_cast<int>(GetParam().language));
    TableLoader::ChangeLocalize(GetParam().language);
    TableLoader::UseLanguage(GetParam().language);
  }

  /// The guide's bubble fades out and back in between some messages, so her tutorial's own state tells when it ends.
  static bool InTutorial() { return Data().isTutorialMode_g; }
  static PlayGameControl& Board() { return *PlayGameControl::Instance(); }
  static const GeneralData& LessonCard() { return Board().myGeneralDeck[PlayGameControl::TutorialDeckIndex()]; }

  /// Answers whether it was the merge.
  bool ReadAndAct() {
    Node& overlay = *Scenes::Instance().Root().Find("TutorialUI");
    TickUntil([&] { return overlay.GetInChildren<TypeEffect>()->IsEndType(); });
    const std::string message = Message();
    TickSeconds(1 + static_cast<float>(CharacterCount(message)) / GetParam().pace);
    if (!overlay.Get<TutorialUI>()->IsNextButtonShown()) TickUntil([] { return IsPointing(); });

    const bool isMerge = message == LocalText(kMergeLesson);
    if (isMerge || message == LocalText(kMergePicture)) ExpectOwnGeneralsShown();
    if (!IsPointing()) {
      Tap("TutorialUI::OnNextButton");
    } else if (isMerge) {
      Merge();
      Tap("TutorialUI::OnNextButton");
    } else {
      DoAsPointed();
    }
    TickUntil([&] { return !InTutorial() || Message() != message; });
    return isMerge;
  }

  /// The two generals to merge, in the picture or beside the pointer, are the player's own.
  static void ExpectOwnGeneralsShown() {
    const std::string own = PicturePaths::Face(*LessonCard().generalInfo);
    std::vector<std::string> shown;
    Scenes::Instance().Root().Find("TutorialUI")->Visit([&](const Node& node) {
      if (node.Name() == "face" && node.IsActive()) shown.push_back(node.Get<Image>()->GetPicture());
    });
    EXPECT_THAT(shown, testing::ElementsAre(own, own));
  }

  void DoAsPointed() {
    const size_t units = Board().buildedUnitTurrets.size();
    const int level = LessonCard().unitInGameLevel;
    const bool isSummon = View("summonButton").rect.Contains(View("TouchMask/window_").rect.Center());
    TapNode("TouchMask/window_");
    TickSeconds(0.5f);
    if (isSummon) {
      EXPECT_EQ(Board().buildedUnitTurrets.size(), units + 1) << "a summon it asks for";
    } else {
      EXPECT_EQ(LessonCard().unitInGameLevel, level + 1) << "a level-up it asks for";
    }
  }

  void Merge() {
    const auto& units = Board().buildedUnitTurrets;
    ASSERT_EQ(units.size(), 2u);
    for (const Turret* unit : units) {
      EXPECT_FALSE(unit->bSilent_) << "the boss came before the merge";
      EXPECT_EQ(unit->unitData_.unitStarLevel, 1);
      EXPECT_EQ(unit->unitData_.deckIndex_, PlayGameControl::TutorialDeckIndex());
    }
    Drag(WorldToCanvas(units[0]->WorldPosition()), WorldToCanvas(units[1]->WorldPosition()));
    TickSeconds(1);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->unitData_.unitStarLevel, 2);
  }

  /// The rest of the battle, as the guide left it: summon when there is SP, and let the Merge button pair them.
  void PlayOn() {
    TickUntil(
        [this] {
          if (CanTap("BattleUI::OnBuildUnitTurret")) Tap("BattleUI::OnBuildUnitTurret");
          if (CanTap("BattleUI::OnAutoMixUnitTurret")) Tap("BattleUI::OnAutoMixUnitTurret");
          TickSeconds(1);
          return BattleMainMgr::Instance()->bGameOver_;
        },
        10 * kPatience);
  }
};

TEST_P(FirstBattle, IsWonByTheLessonWithoutWaitingOnABoss) {
  FollowTutorial();
  TickUntilScene("SceneBattle");
  TickUntil(InTutorial);
  int merges = 0;
  while (InTutorial() && !HasFatalFailure()) {
    merges += ReadAndAct() ? 1 : 0;
  }
  EXPECT_EQ(merges, 1);
  EXPECT_EQ(LessonCard().unitInGameLevel, 2);

  PlayOn();
  EXPECT_TRUE(BattleMainMgr::Instance()->bWinPlayer_);
  TickUntilShown("lobbyButton_");
  Tap("BattleUI::OnGoLobby");
  TickUntilScene("SceneLobby");

  // Its replay would be another battle, without the rules that the lesson gave it, so none is kept.
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "replay.dat"));
  Lobby().OnGoReplay();
  TickSeconds(3);
  EXPECT_EQ(Scene(), "SceneLobby");
}

// Slow readers: about 130 words a minute, or four Chinese characters a second.
INSTANTIATE_TEST_SUITE_P(Readers, FirstBattle,
                         testing::Values(Reader{LanguageType::English, 12}, Reader{LanguageType::Cn, 4}),
                         [](const auto& test) {
                           return test.param.language == LanguageType::Cn ? "Chinese" : "English";
                         });

}  // namespace
}  // namespace Testing
