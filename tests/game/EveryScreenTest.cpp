#include <set>

#include <fmt/format.h>

#include "app/pilot/BattleLaunch.h"
#include "battle/BattleMainMgr.h"
#include "core/TableLoader.h"
#include "core/boot/LoadingScene.h"
#include "core/ui/NestedScrollManager.h"
#include "core/ui/UIBase.h"
#include "engine/input/Control.h"
#include "engine/input/HitMap.h"
#include "engine/scene/Scenes.h"
#include "events/AccountLvUpUI.h"
#include "events/notices/TitleNoticeUI.h"
#include "match/ui/BattleFriendsUI.h"
#include "server/rules/Matches.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"
#include "title/ContactUI.h"
#include "title/profile/ReportUI.h"

namespace Testing {
namespace {

using namespace Vask;
using App::BattleKind;
using Engine::Control;
using Engine::ScrollView;

constexpr float kLeastTapSide = 80;

/// The parts of the game that are toured, each by a test of its own.
enum class Tour { Title, Home, Modes, Cards, Shop, Rewards, Menu, Account, Duels, Stages, Nations };

/// A tap on the control with that handler, or any other deed.
struct Step {
  Step(const char* tap, std::optional<int> tapArg = {}) : handler(tap), arg(tapArg) {}
  template <std::invocable Deed>
  Step(Deed other) : deed(std::move(other)) {}

  std::string handler;
  std::optional<int> arg;
  std::function<void()> deed;
};

struct Stop {
  /// The name of the node whose controls must all be usable; for a stacked screen, its class.
  std::string screen;
  /// The way there from the stop before.
  std::vector<Step> way;
};

class EveryScreen : public LobbyJourney {
 protected:
  void SetUp() override {}

  std::map<Tour, std::vector<Stop>> Tours();

  void EnterLobby(LanguageType language) {
    SetUpWith({.level = 12,
               .gold = 5000,
               .silver = 250'000,
               .tickets = 12,
               .tokens = {0, 150, 0, 0, 0, 200, 40},
               .cards = {{kCaoCao, 14, 99, 2}},
               .mail = {1000020, 100000010, 5000040, 3000101},
               .highStage = 3,
               .rankPoints = 1234,
               .more = [language](Server::Player& me) { me.language = language; }});
    Server::GameServer& server = ServerOf(GetPilot().GetGame());
    SeedAccount(server, {.nickName = "Red Hare", .nation = 1, .rankPoints = 1500});
    WithAccount(server, "Tester", [](Server::Player& me) {
      Server::Player rival = Server::Player::WithNickName(me.world, "Red Hare").value();
      RecordDuel(me, ContenderOf(rival), true, 0);
      RecordCoop(me, ContenderOf(rival), 42);
    });
    UseLanguage(language);
  }

  void GoTo(const Stop& stop) {
    for (const Step& step : stop.way) step.deed ? step.deed() : Tap(step.handler, step.arg);
    TickUntilShown(stop.screen);
    TickSeconds(kSecondsToOpen);
  }

  void ExpectUsableControls(const Node& screen) {
    std::vector<Ref<Node>> controls;
    for (Control* control : screen.GetAllInChildren<Control>()) {
      controls.emplace_back(&dynamic_cast<Component&>(*control).GetNode());
    }
    for (const Ref<Node>& node : controls) {
      // Asked only now, since scrolling puts a list's cells away.
      if (node && node->IsActive()) ExpectUsable(*node);
    }
  }

  /// Lists make their cells as they scroll, and the last hold the largest numbers.
  void ExpectSoundListEnds(const Node& screen) {
    for (ScrollView* list : screen.GetAllInChildren<ScrollView>()) {
      if (!list->IsActive()) continue;
      for (const float end : {1.0f, 0.0f}) {
        list->SetNormalized(end);
        Tick();
        ExpectSoundScreen();
      }
    }
  }

  static Node& NodeNamed(std::string_view name) {
    Node* node = Engine::Scenes::Instance().Root().Find(name);
    if (node == nullptr) throw std::runtime_error(fmt::format("{} has no {}", Scene(), name));
    return *node;
  }

 private:
  static constexpr int kCaoCao = 249;
  static constexpr float kSecondsToOpen = 0.6f;

  void ExpectUsable(const Node& node) {
    const Engine::Vec2 size = node.CanvasRect().Size();
    EXPECT_GE(std::round(std::min(size.x, size.y)), kLeastTapSide) << node.Path() << " is too small for a finger";
    if (!node.Get<Control>()->IsInteractable() || CanBeHit(node)) return;
    ScrollTo(node);
    EXPECT_TRUE(!node.IsActive() || CanBeHit(node)) << node.Path() << " cannot be reached";
  }

  /// The shade behind a dialog is tapped beside the dialog; anything else at its centre.
  static bool CanBeHit(const Node& node) {
    const Engine::HitMap hits;
    const Engine::Rect rect = node.CanvasRect();
    const bool isShade = rect.Size().x >= Engine::kCanvasSize.x && rect.Size().y >= Engine::kCanvasSize.y;
    return node.Get<Control>()->IsReachable(hits) ||
           (isShade && hits.TargetAt(rect.min + Engine::Vec2{1, 1}, Control::kPress) == &node);
  }

  void ScrollTo(const Node& node) {
    ScrollView* list = node.GetInParents<ScrollView>();
    if (list == nullptr || dynamic_cast<NestedScrollManager*>(list) != nullptr) return;
    const Engine::Rect view = list->GetNode().CanvasRect();
    const Engine::Vec2 away = node.CanvasRect().Center() - view.Center();
    const bool sideways = list->Content().CanvasRect().Size().x > view.Size().x + 1;
    list->SetOffset(list->Offset() + (sideways ? away.x : away.y));
    Tick();
    ExpectSoundScreen();
  }

  // Steps
  Step Page(LobbyPage page) {
    return [this, page] {
      CloseScreens();
      OpenPage(page);
    };
  }
  /// For a screen that comes by itself, or that no control opens.
  template <class Screen, class... Args>
  static Step Show(Args... args) {
    return [args...] { Engine::Scenes::Instance().Root().GetInChildren<Screen>()->ShowUI(args...); };
  }
  Step Wait(float seconds) {
    return [this, seconds] { TickSeconds(seconds); };
  }
  Step Enter(BattleKind kind) {
    return [this, kind] {
      App::LaunchBattle(GetPilot(), kind);
      TickUntil([] { return BattleMainMgr::Instance()->bStart_; });
      TickSeconds(1);
    };
  }
  Step EndBattle(bool won) {
    return [this, won] {
      BattleMainMgr::Instance()->GameOver(won);
      TickUntilShown("GameOverUI");
    };
  }
};

std::map<Tour, std::vector<Stop>> EveryScreen::Tours() {
  const Step back = [this] { Back(); };
  const Step close = [this] { CloseScreens(); };
  const Step reply = [this] { Settle(); };
  const Step menu = [this] {
    CloseScreens();
    Tap("LobbyUI::OnSubMenu");
  };
  const Step openCard = [this] { TapNode("settingCardDeckSlots_"); };
  const Step showFrontNotices = [] {
    Lobby().noticeList_.assign(3, {1, TextOf("noticeTitleText_"), TextOf("noticeContentText_"), "", "", 0});
    Lobby().noticeUI_->ShowUI();
  };
  const Step toResult = "GameOverUI::OnCloseButton";

  return {
      {Tour::Title,
       {{"LogoUI", {}},
        {"TitleUI", {[this] { TickUntil([] { return CanTap("TitleUI::OnGuestButton"); }); }, Wait(1)}},
        {"ContactUI", {Show<ContactUI>()}},
        {"PopupControlUI", {[] { NodeNamed("ContactUI").SetActive(false); }, "TitleUI::OnGuestButton"}},
        {"ChoiceNationUI", {"PopupControlUI::OnConfirmButton", {"ChoiceNationUI::OnNationButton", 1}}},
        {"NicknameUI", {"ChoiceNationUI::OnSelectNationButton"}},
        {"LoadingScene", {[] { LoadingScene::GoTo("SceneTitle"); }}}}},
      {Tour::Home,
       {{"LobbyBattleUI", {}},
        {"Header", {}},
        {"tabBar", {}},
        {"BattleModeUI", {"LobbyBattleUI::OnPvpButton"}},
        {"BattleModeUI", {back, "LobbyBattleUI::OnCoopButton"}},
        {"CoopEnterHelpUI", {"LobbyUI::OnCoopEnterHelpUI"}},
        {"BattleFriendsModeUI", {close, Show<BattleFriendsModeUI>(true)}},
        {"BattleFriendsMakeRoomUI", {"BattleFriendsModeUI::OnCloseButton", Show<BattleFriendsMakeRoomUI>(true)}},
        {"BattleFriendsEnterRoomUI", {"BattleFriendsMakeRoomUI::OnCloseButton", Show<BattleFriendsEnterRoomUI>(true)}},
        {"GuildPage", {"BattleFriendsEnterRoomUI::OnCloseButton", Page(LobbyPage::Guild)}},
        {"DomainPage", {Page(LobbyPage::Domain)}},
        {"BattleSearchUI",
         {Page(LobbyPage::Battle), "LobbyBattleUI::OnPvpButton", "BattleModeUI::OnPlayQuickButton"}}}},
      {Tour::Modes,
       {{"HistoryModeSelectUI", {"LobbyBattleUI::OnHistoryButton"}},
        {"StageHistoryUI", {"HistoryModeSelectUI::OnHistoryModeButton"}},
        {"StageGeneralUI", {close, "LobbyUI::OnGoGeneralBattleUI"}},
        {"ChallengeUI", {Page(LobbyPage::Challenge)}},
        {"NationOccupyUI", {{"ChallengeUI::OnMenuButton", 0}}},
        {"NationOccupyBattleReadyUI", {{"NationOccupyUI::OnRegionButton", 4}}},
        {"NationOccupyHelpUI", {back, "NationOccupyUI::OnHelpButton"}},
        {"NationOccupyStateUI", {back, "NationOccupyUI::OnOccupyStateButton", reply}},
        {"NationSuppressUI", {close, {"ChallengeUI::OnMenuButton", 1}}},
        {"NationSuppressBattleReadyUI", {"NationSuppressUI::OnStartSuppressButton"}},
        {"SpecialGeneralUI", {back, "NationSuppressUI::OnSpecialGeneralButton"}},
        {"NationSuppressStateUI", {back, "NationSuppressUI::OnSuppressStateButton", reply}},
        {"NationSuppressHelpUI", {"NationSuppressStateUI::OnHelpButton"}}}},
      {Tour::Cards,
       {{"CardManageUI", {Page(LobbyPage::Deck)}},
        {"CardDeckInfoUI", {openCard}},
        {"levelUpAni_", {"CardDeckInfoUI::OnUpgradeButton", Wait(1)}},
        {"CardAwakenUI", {"CardDeckInfoUI::OnCloseUpgradeResult", "CardDeckInfoUI::OnAwakenButton"}},
        {"AwakenHelpUI", {"CardAwakenUI::OnHelpButton"}},
        {"GeneralCoupleUI", {close, "CardManageUI::OnCoupleButton"}}}},
      {Tour::Shop,
       {{"FreeGachaUI", {"LobbyBattleUI::OnGotchaTicketButton"}},
        {"FreeGachaDropRateUI", {"FreeGachaUI::OnHelpButton"}},
        {"ShopUI", {Page(LobbyPage::Shop)}},
        {"GachaDropRateUI", {"ShopUI::OnGotchaInfoButton"}},
        {"ShopGotchaBoxUI", {back, {"ShopUI::OnGotchaBoxBuyButton", 0}}},
        {"CardDrawConfirmUI", {"ShopGotchaBoxUI::OnBuyButton", "CardDrawConfirmUI::OnConfirmDraw", Wait(2)}},
        {"CardDrawResultUI", {"CardDrawConfirmUI::OnSkipButton", Wait(1)}}}},
      {Tour::Rewards,
       {{"EventUI", {"LobbyBattleUI::OnEventUIButton", reply}},
        {"EventUI", {"EventUI::OnEvent2Tab"}},
        {"SeasonPassUI", {close, "LobbyBattleUI::OnSeasonPassButton", reply}},
        {"SeasonPassHelpUI", {"LobbyUI::OnSeasonPassHelpUI"}},
        {"LevelUpPassUI", {back, "SeasonPassUI::OnLevelUpPassUI", reply}},
        {"RankTierUI", {close, "LobbyBattleUI::OnRankTierButton"}},
        {"AchieveUI", {Page(LobbyPage::Missions)}},
        {"AccountLvUpUI", {[] { Lobby().levelUpUI_->SetEnableUI(true); }, Wait(1)}}}},
      {Tour::Menu,
       {{"SubMenuUI", {menu}},
        {"MailUI", {"SubMenuUI::OnMailButton", reply}},
        {"AttendanceUI", {menu, "SubMenuUI::OnAttendanceButton"}},
        {"RankingUI", {menu, "SubMenuUI::OnRankButton", reply}},
        {"RankingUI", {"RankingUI::OnCoopTab", reply}},
        {"NoticeUI", {menu, "SubMenuUI::OnNoticeButton", reply}},
        {"NoticeUI", {"NoticeSlotControl::OnSlotButton"}},
        {"TitleNoticeUI", {showFrontNotices}}}},
      {Tour::Account,
       {{"UserInfoUI", {"LobbyUI::OnMyUserInfo", reply}},
        {"ReportUI", {Show<ReportUI>()}},
        {"AccountHelpUI", {close, "LobbyUI::OnAccountInfoButton"}},
        {"BattleRecodeUI", {menu, "SubMenuUI::OnBattleRecodeButton", reply}},
        {"BattleRecodeUI", {"BattleRecodeUI::OnCoopTab", reply}},
        {"SettingUI", {menu, "SubMenuUI::OnSettingButton"}},
        {"AccountLinkUI", {"SettingUI::OnAccountLinkButton"}},
        {"ContractViewUI", {back, "SettingUI::OnContractUI"}},
        {"PopupControlUI", {close, back}}}},
      {Tour::Duels,
       {{"BattleUI", {Enter(BattleKind::Practice)}},
        {"PopupControlUI", {"BattleUI::OnSerrenderButton"}},
        {"GameOverUI", {"PopupControlUI::OnCancelButton", EndBattle(true)}},
        {"ResultUI", {toResult}},
        {"BattleUI", {Enter(BattleKind::CoopPractice)}},
        {"ResultUI", {EndBattle(false), toResult}}}},
      {Tour::Stages,
       {{"BattleUI", {Enter(BattleKind::History)}},
        {"ResultUI", {EndBattle(true), toResult}},
        {"BattleUI", {Enter(BattleKind::General)}},
        {"GameOverUI", {EndBattle(false)}},
        {"ResultUI", {toResult}}}},
      {Tour::Nations,
       {{"BattleUI", {Enter(BattleKind::Occupy)}},
        {"ResultChallengeUI", {EndBattle(false), toResult}},
        {"BattleUI", {Enter(BattleKind::Suppress)}},
        {"ResultChallengeUI", {EndBattle(true), toResult}}}},
  };
}

TEST_F(EveryScreen, OfTheLobbyIsOnATour) {
  LobbyJourney::SetUp();
  std::set<std::string, std::less<>> toured;
  for (const auto& [tour, stops] : Tours()) {
    for (const Stop& stop : stops) toured.insert(stop.screen);
  }
  const std::vector<UIBase*> screens = Engine::Scenes::Instance().Root().GetAllInChildren<UIBase>();
  ASSERT_FALSE(screens.empty());
  for (const UIBase* screen : screens) EXPECT_TRUE(toured.contains(screen->ClassName())) << screen->ClassName();
}

class EveryScreenOn : public EveryScreen, public testing::WithParamInterface<std::tuple<Tour, LanguageType>> {};

TEST_P(EveryScreenOn, IsWholeAndCanBeUsed) {
  const auto [tour, language] = GetParam();
  if (tour == Tour::Title) {
    Journey::SetUp();
    TableLoader::ChangeLocalize(language);
    Restart();
  } else {
    EnterLobby(language);
  }

  const std::vector<Stop> stops = Tours().at(tour);
  for (int number = 0; const Stop& stop : stops) {
    SCOPED_TRACE(stop.screen);
    GoTo(stop);
    Shot(fmt::format("Every-{}-{:02}-{:02}-{}", static_cast<int>(language), static_cast<int>(tour), number++,
                     stop.screen));
    ExpectSoundScreen();
    ExpectUsableControls(NodeNamed(stop.screen));
    ExpectSoundListEnds(NodeNamed(stop.screen));
  }
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryScreenOn,
                         testing::Combine(testing::Values(Tour::Title, Tour::Home, Tour::Modes, Tour::Cards, Tour::Shop,
                                                          Tour::Rewards, Tour::Menu, Tour::Account, Tour::Duels,
                                                          Tour::Stages, Tour::Nations),
                                          testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                                          LanguageType::Cn, LanguageType::Tw)));

}  // namespace
}  // namespace Testing
