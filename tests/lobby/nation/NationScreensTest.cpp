/*
 * Feeds the nation modes with scripted server replies and checks what their screens make of them.
 * Small helpers write single JSON elements, and FeedRegions and FeedUprisings join these into a
 * list reply, have the lobby fetch it and wait until it has settled. After that the tests read the
 * shared data, or the texts and pictures on the screens. ModeLookTest uses the same helpers to
 * fill a season, and then walks through the screens in several languages.
 */
#include <fmt/format.h>

#include "core/services/PlaceholderAds.h"
#include "engine/draw/Image.h"
#include "lobby/ModeJourney.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationSuppressUI.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

class NationScreensTest : public ModeJourney {
 protected:
  /// `key` is what the list calls a region.
  static std::string Own(std::string_view key, int region, bool open, int64_t kills = 0, int rank = 0) {
    // Doubled braces stand for single ones in the result: Own("id", 3, false) gives
    // {"id":3,"open":false,"contributiveness":0,"ranking":0}.
    return fmt::format(R"({{"{}":{},"open":{},"contributiveness":{},"ranking":{}}})", key, region, open, kills, rank);
  }
  static std::string Kills(std::string_view key, int region, int nation, int64_t kills) {
    return fmt::format(R"({{"{}":{},"nation":{},"contributiveness":{}}})", key, region, nation, kills);
  }
  static std::string Rank(int rank, int nation, int64_t kills) {
    // The arguments are numbered because the rank is used three times, and fmt does not allow
    // numbered and plain braces in one format.
    return fmt::format(R"({{"rank":{0},"userID":"u{0}","nickName":"Player{0}","nation":{1},"contributiveness":{2}}})",
                       rank, nation, kills);
  }

  using Elements = std::vector<std::string>;

  void FeedRegions(const Elements& own, const Elements& nations) {
    // The season's 90061 seconds are 25 hours, 1 minute and 1 second, which the map shows as
    // 25:01:01. The overall rank of 12 turns up again in the test of the rankings.
    Script(&Api::nationConquestRegionListApi,
           fmt::format(R"({{"result":0,"expirySeason":90061,"allRanking":12,"myRegions":[{}],"regions":[{}]}})",
                       fmt::join(own, ","), fmt::join(nations, ",")));
    Lobby().SendNationConquestRegionList();
    Settle();
  }
  void FeedUprisings(const Elements& own, const Elements& nations) {
    // Two seconds are short enough for a test to see the season run out.
    Script(&Api::nationSuppressionListApi,
           fmt::format(R"({{"result":0,"expirySeason":2,"mySuppressions":[{}],"suppressions":[{}]}})",
                       fmt::join(own, ","), fmt::join(nations, ",")));
    Lobby().SendNationSuppressionList();
    Settle();
  }
  // Only prepares the reply; the list is fetched when a ranking tab is tapped, unlike in the two
  // Feed methods, which send at once.
  void ScriptRanking(Operation operation, const Elements& rows) {
    Script(operation, fmt::format(R"({{"result":0,"ranks":[{}]}})", fmt::join(rows, ",")));
  }

  // Takes images by the name of their node, whether shown or not. A position in the result can
  // therefore stand for a region: the map test reads place 5 while just two flags are in view.
  static std::vector<std::string> Pictures(const Component& screen, std::string_view name) {
    std::vector<std::string> paths;
    for (const Image* image : screen.GetNode().GetAllInChildren<Image>()) {
      if (image->GetNode().Name() == name) paths.push_back(image->GetPicture());
    }
    return paths;
  }
};

TEST_F(NationScreensTest, TheMapShowsTheOwnersOfTheLastListAndSkipsWhatIsOutOfRange) {
  // This entry has no screen to open yet, so it answers with a toast. The challenge page stays,
  // and the next entry can be tapped right away.
  OpenChallenge(3);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_READY_TO_UPDATE));
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  Tap("ChallengeUI::OnMenuButton", kOccupy);
  // Regions 7 and 3 are closed, while 14 and -1 lie outside the map, which leaves two locks.
  // Region 2 is a tie and goes to nation 1, although nation 3 is listed first. Region 0 names only
  // nations out of range and stays without an owner. Region 5 goes to nation 4, with a count that
  // does not fit into 32 bits.
  FeedRegions({Own("id", 7, false), Own("id", 14, false), Own("id", -1, false), Own("id", 3, false)},
              {Kills("id", 2, 3, 500), Kills("id", 2, 1, 500), Kills("id", 14, 0, 9), Kills("id", 0, 5, 9),
               Kills("id", 0, -1, 9), Kills("id", 5, 2, 2'000'000'000), Kills("id", 5, 4, 5'000'000'000)});
  EXPECT_EQ(Views("dontEnterImgs_").size(), 2u);
  // A region where nobody has fought is nobody's.
  EXPECT_THAT(Texts("statusTexts_"), ElementsAre("0", "1", "0", "0", "1"));
  EXPECT_EQ(Views("nationFlagIcons_").size(), 2u);
  EXPECT_EQ(Pictures(*Lobby().nationOccupyUI_, "nationFlagIcons_").at(5), "Nation/Emblem4");
  Tap("NationOccupyUI::OnRegionButton", 3);
  EXPECT_FALSE(IsShown("NationOccupyBattleReadyUI"));

  Back();
  Tap("ChallengeUI::OnMenuButton", kOccupy);
  EXPECT_THAT(Texts("statusTexts_"), ElementsAre("0", "1", "0", "0", "1"));
  EXPECT_EQ(TextOf("seasonPill/remainTimeText_"), "25:01:01");

  Tap("NationOccupyUI::OnOccupyStateButton");
  TickSeconds(3.1f);
  // Three whole seconds are gone from 25:01:01. There are two texts because the ranking lies over
  // the map, and both must count down together.
  EXPECT_THAT(Texts("seasonPill/remainTimeText_"), ElementsAre("25:00:58", "25:00:58"));
}

TEST_F(NationScreensTest, AListWithABrokenElementChangesNothing) {
  // The element of the second list lacks its nation and kills. The reply is then dropped as a
  // whole: neither the closed region 3 nor the new season time may get through.
  FeedRegions({Own("id", 3, false)}, {R"({"id":1})"});
  EXPECT_TRUE(Data().nationOccupyInfo_g.isOpen_[3]);
  EXPECT_NE(Data().nationOccupyInfo_g.remainTime_, 90061);
}

TEST_F(NationScreensTest, TheUprisingsShowTheirLeadersAndLocks) {
  OpenChallenge(kSuppress);
  // Uprising 0 has 30 + 50 + 20 kills, so nation 1 leads with 50%. In uprising 1 three nations
  // have one kill each, and the lowest number, 2, leads with 33.33%. Uprising 5 and nation 5 are
  // out of range, so the other rates stay at zero.
  FeedUprisings({Own("type", 4, false), Own("type", 5, false)},
                {Kills("type", 0, 0, 30), Kills("type", 0, 1, 50), Kills("type", 0, 2, 20), Kills("type", 1, 2, 1),
                 Kills("type", 1, 3, 1), Kills("type", 1, 4, 1), Kills("type", 5, 0, 9), Kills("type", 2, 5, 9)});
  EXPECT_THAT(Texts("killRateTexts_"), ElementsAre("50.0%", "33.33%", "0.0%", "0.0%", "0.0%"));
  const std::vector<std::string> flags = Pictures(*Lobby().nationSuppressUI_, "nationFlags_");
  ASSERT_GE(flags.size(), 2u);
  EXPECT_THAT(std::vector(flags.begin(), flags.begin() + 2), ElementsAre("Nation/Emblem1", "Nation/Emblem2"));
  EXPECT_EQ(Views("nationFlags_").size(), 2u);  // an uprising that nobody has fought is led by none
  EXPECT_TRUE(CanTap("NationSuppressUI::OnStartSuppressButton", 3));
  EXPECT_FALSE(CanTap("NationSuppressUI::OnStartSuppressButton", 4));
  TickSeconds(3.1f);
  // The season had two seconds left and 3.1 have passed, so the time must stop at zero instead of
  // going below it.
  EXPECT_EQ(Data().nationSuppressInfo_g.remainTime_, 0);
}

TEST_F(NationScreensTest, WhileNoUprisingIsOpenBothListsAreFetchedAgainAfterTheHour) {
  Elements closed;
  for (int type = 0; type < SuppressRegion::MAX; ++type) closed.push_back(Own("type", type, false));
  FeedUprisings(closed, {});
  EXPECT_NEAR(Lobby().challengeOpenCheckTime_, 3600, 1);
  TickSeconds(60);
  // Another closed list must not start the hour afresh: after 60 seconds, 3600 - 60 = 3540 remain.
  FeedUprisings(closed, {});
  EXPECT_NEAR(Lobby().challengeOpenCheckTime_, 3540, 1);

  // Without the script the server answers for itself, and there the uprisings are open.
  Unscript(&Api::nationSuppressionListApi);
  ForgetPosts();
  // Shortens the wait to a second, so the test need not tick through an hour.
  Lobby().challengeOpenCheckTime_ = 1;
  TickSeconds(5);
  EXPECT_TRUE(PostedInOrder({&Api::nationConquestRegionListApi, &Api::nationSuppressionListApi}));
  EXPECT_TRUE(Lobby().isChallengeOpen_);
  EXPECT_THAT(Data().nationSuppressInfo_g.isOpen_, testing::Each(true));
}

TEST_F(NationScreensTest, TheRankingsShowEachViewWithItsRewardColumn) {
  const int top = Data().GetNationOccupyReward(1)->Day1RewardID;
  const int low = Data().GetNationOccupyReward(50)->Day1RewardID;
  const std::string lowText = fmt::format("+{}", Data().GetReward(low)->rewardValue);
  // If the two rewards were worth the same, the texts below could not tell which column was read.
  ASSERT_NE(Data().GetReward(top)->rewardValue, Data().GetReward(low)->rewardValue);
  // The single row covers rank 1. In each table the smaller set of columns is one: the low reward
  // stands just where the region tapped below must look, and the top reward everywhere else, so a
  // wrong column shows a wrong number.
  Data().g_nationOccupyRewardExcel_ = Table<NationRewardEntity>({{1, top, top, top, top, top, low, top}});
  Data().g_nationSuppressRewardExcel_ = Table<NationRewardEntity>({{1, top, top, top, top, low, top, top}});
  for (const Operation list :
       {&Api::conquestAllRankListApi, &Api::conquestRegionRankListApi, &Api::suppressionRankListApi}) {
    // The second player's nation, 5, is out of range, so that row is left out and the lists below
    // show two kill counts.
    ScriptRanking(list, {Rank(1, 2, 5'000'000'000), Rank(2, 5, 7), Rank(3, 4, 1234)});
  }
  FeedRegions({Own("id", 0, true, 3'000'000'000, 1), Own("id", 11, true, 1500, 4)}, {});
  OpenChallenge(kOccupy);
  ForgetPosts();
  Tap("NationOccupyUI::OnOccupyStateButton");
  Tap("NationOccupyStateUI::OnRegionStateButton", -1);
  WaitForRanking();
  EXPECT_TRUE(PostedInOrder({&Api::conquestAllRankListApi}));
  // The player's kills are summed over the regions, 3,000,000,000 + 1,500, while the rank comes
  // from the list reply and not from a region.
  EXPECT_EQ(TextOf("myKillText_"), "My kills 3,000,001,500/ Rank 12");
  EXPECT_THAT(Texts("rankKillText_"), ElementsAre("5,000,000,000", "1,234"));
  EXPECT_THAT(Texts("rewardCntText_"), ElementsAre("", ""));
  EXPECT_FALSE(IsShown("regionRewardSlot_"));

  Tap("NationOccupyStateUI::OnRegionStateButton", 11);
  WaitForRanking();
  EXPECT_EQ(Posts(&Api::conquestRegionRankListApi).at(0).at("regionID"), "11");
  EXPECT_EQ(TextOf("regionRewardText_"), "Rewards : Wei Token");
  EXPECT_EQ(TextOf("myKillText_"), "My kills 1,500/ Rank 4");
  // Rank 1 gets the low reward, and rank 3 has no row in the table and stays blank. The order in
  // which the rows are drawn is left open.
  EXPECT_THAT(Texts("rewardCntText_"), testing::UnorderedElementsAre(lowText, ""));

  ScriptRanking(&Api::conquestRegionRankListApi, {});
  Tap("NationOccupyStateUI::OnRegionStateButton", 13);
  WaitForRanking();
  EXPECT_EQ(TextOf("noRankText_"), LocalText(DataMgr::TEXT_NO_RANK_USER));
  EXPECT_FALSE(IsShown("rankKillText_"));

  CloseScreens();
  OpenChallenge(kSuppress);
  Tap("NationSuppressUI::OnSuppressStateButton");
  Tap("NationSuppressStateUI::OnRegionButton", 4);
  WaitForRanking();
  EXPECT_THAT(Texts("rewardCntText_"), testing::UnorderedElementsAre(lowText, ""));

  Script(&Api::suppressionRankListApi, R"({"result":3})");
  Tap("NationSuppressStateUI::OnRegionButton", 1);
  WaitForRanking();
  // A refused list is passed over without a toast.
  EXPECT_EQ(Toast(), "");
}

TEST_F(NationScreensTest, ChargesStayAliveAfterAnAdvertisementThatWasClosedEarly) {
  constexpr int kByAd = 2;
  Script(&Api::chargeStaminaApi, R"({"result":2})");
  OpenChallenge(kSuppress);
  Lobby().nationSuppressUI_->OnChargeStamina(kByAd);
  Tap("PlaceholderAds::OnCloseButton");
  Tick(2);
  Lobby().nationSuppressUI_->OnChargeStamina(kByAd);
  TickSeconds(PlaceholderAds::kSeconds + 0.2f);

  // One post for two attempts: the advertisement that was closed early sent nothing, and the
  // second could still run to its end.
  ASSERT_EQ(Posts(&Api::chargeStaminaApi).size(), 1u);
  EXPECT_FALSE(Posts(&Api::chargeStaminaApi)[0].contains("staminaType"));
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_CHALLENGE_NOT_ENOUGH_ENTER_TICKET));
}

// Runs once for each language, so a text that fits in one but is cut in another is found. The
// tests of the base fixture are not repeated, as they belong to that fixture alone.
class ModeLookTest : public NationScreensTest, public testing::WithParamInterface<LanguageType> {
 protected:
  void Inspect(std::string_view screen) {
    SCOPED_TRACE(screen);
    WaitForRanking();
    ExpectSoundScreen();
    // The language's number is part of the picture's name, which keeps the runs from overwriting
    // each other.
    Shot(fmt::format("Modes-{}-{}", static_cast<int>(GetParam()), screen));
  }
  void InspectPopup(std::string_view screen, std::string_view handler, std::optional<int> arg = {}) {
    // The popup is closed again at the end, so the screen beneath is ready for the next call.
    // Screens that must stay open are tapped and inspected separately.
    Tap(handler, arg);
    Inspect(screen);
    Back();
  }

  void FillTheSeason() {
    Elements regions;
    Elements ranks;
    for (int i = 0; i < OccupyRegion::MAX; ++i) {
      // With five nations, regions 0 to 4 go to nations 0, 3, 1, 4 and 2, so each nation's emblem
      // appears on the map.
      regions.push_back(Kills("id", i, i * 3 % NationType::MAX, 10));
      // The kills fall with the rank: 98765, 49382, 32921 and so on.
      ranks.push_back(Rank(i + 1, i % NationType::MAX, 98'765 / (i + 1)));
    }
    // Region 9 brings a lock onto the map, and region 8 gives the player a rank in the ranking
    // that is inspected later.
    FeedRegions({Own("id", 9, false), Own("id", 8, true, 12'345, 100)}, regions);
    FeedUprisings({Own("type", 3, false)}, {Kills("type", 1, 2, 2), Kills("type", 1, 3, 1), Kills("type", 2, 4, 1)});
    ScriptRanking(&Api::conquestRegionRankListApi, ranks);
    Me().suppressStamina_ = 0;
  }
};

TEST_P(ModeLookTest, NoScreenCutsATextOrLacksAPicture) {
  // The language and the data come first, so that the screens opened below are already filled with
  // both.
  UseLanguage(GetParam());
  FillTheSeason();
  InspectPopup("Generals", "LobbyUI::OnGoGeneralBattleUI");
  OpenPage(LobbyPage::Challenge);
  Inspect("Challenge");

  Tap("ChallengeUI::OnMenuButton", kOccupy);
  Inspect("Occupy");
  InspectPopup("OccupyReady", "NationOccupyUI::OnRegionButton", 4);
  InspectPopup("OccupyHelp", "NationOccupyUI::OnHelpButton");
  Tap("NationOccupyUI::OnOccupyStateButton");
  InspectPopup("OccupyRanking", "NationOccupyStateUI::OnRegionStateButton", 8);
  Back();

  Tap("ChallengeUI::OnMenuButton", kSuppress);
  TickSeconds(1);
  Inspect("Suppress");
  InspectPopup("SuppressReady", "NationSuppressUI::OnStartSuppressButton", 0);
  Tap("NationSuppressUI::OnSpecialGeneralButton");
  EXPECT_TRUE(IsShown("SpecialGeneralUI"));
  Back();
  Tap("NationSuppressUI::OnSuppressStateButton");
  Inspect("SuppressRanking");
  InspectPopup("SuppressHelp", "NationSuppressStateUI::OnHelpButton");
}

INSTANTIATE_TEST_SUITE_P(Languages, ModeLookTest,
                         testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                         LanguageType::Cn, LanguageType::Tw));

}  // namespace
}  // namespace Testing
