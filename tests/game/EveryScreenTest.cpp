/*
 * Leads the running game through tours, each a list of stops that follow on from one another, and
 * at each stop takes a shot and checks the screen, its controls and the ends of its lists. Tours()
 * builds the whole table out of small steps, which do nothing until GoTo runs them, so they look
 * up nodes and texts only then. A tour must run from its first stop on, as each way begins where
 * the stop before ended. One test checks that the lobby's screens all occur in the table; the
 * other runs each tour in each language.
 */
#include <set>

#include <fmt/format.h>

#include "app/pilot/BattleLaunch.h"
#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleUI.h"
#include "board/PlayGameControl.h"
#include "core/TableLoader.h"
#include "core/TutorialMgr.h"
#include "core/boot/LoadingScene.h"
#include "core/net/NetworkWaitUI.h"
#include "core/net/VaskNetworkManager.h"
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
#include "title/tutorial/TutorialUI.h"
#include "title/tutorial/TypeEffect.h"

namespace Testing {
namespace {

using namespace Vask;
using App::BattleKind;
using Engine::Control;
using Engine::ScrollView;

constexpr float kLeastTapSide = 80;

/// The parts of the game that are toured, each by a test of its own.
enum class Tour { Title, Home, Modes, Cards, Shop, Rewards, Menu, Account, Duels, Stages, Nations, Guide };

/// A tap on the control with that handler, or any other deed.
struct Step {
  Step(const char* tap, std::optional<int> tapArg = {}) : handler(tap), arg(tapArg) {}
  // Takes a lambda directly: by way of std::function it would need two user-defined conversions,
  // which a braced list of steps does not allow. The constraint leaves handler names to the other
  // constructor.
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
  // Does nothing, since each test picks its own start: the usual lobby, a seeded lobby or a plain
  // Journey.
  void SetUp() override {}

  // Call it only once the game is set up, as the guide's stops are counted from what TutorialMgr
  // holds. The steps keep `this`, so they must not outlive the fixture.
  std::map<Tour, std::vector<Stop>> Tours();

  void EnterLobby(LanguageType language) {
    // The Cards tour leans on these cards: one upgrade there must end in levelUpAni_, and that of
    // kXiahouDun, with its 1, 0, 0, in TipMsgUI.
    SetUpWith({.level = 12,
               .gold = 5000,
               .silver = 250'000,
               .tickets = 52,  // enough for a draw, which the chest tells of
               .tokens = {0, 150, 0, 0, 0, 200, 40},
               .cards = {{kCaoCao, 14, 99, 2}, {kXiahouDun, 1, 0, 0}},
               .mail = {1000020, 100000010, 5000040, 3000101},
               .highStage = 3,
               .rankPoints = 1234});
    Server::GameServer& server = ServerOf(GetPilot().GetGame());
    // Comes before the records, since value() below throws if the server knows no such nickname.
    SeedAccount(server, {.nickName = "Red Hare", .nation = 1, .rankPoints = 1500});
    WithAccount(server, "Tester", [](Server::Player& me) {
      Server::Player rival = Server::Player::WithNickName(me.world, "Red Hare").value();
      RecordDuel(me, ContenderOf(rival), true, 0);
      RecordDuel(rival, ContenderOf(me), false, 0);
      RecordCoop(me, ContenderOf(rival), 42);
    });
    // Logged in anew in that language, as the server words the mail and the login brings the rank.
    TableLoader::ChangeLocalize(language);
    RestartAndLogIn();
  }

  void GoTo(const Stop& stop) {
    for (const Step& step : stop.way) step.deed ? step.deed() : Tap(step.handler, step.arg);
    // A screen that is still up from the stop before passes this wait at once, so a way that stays
    // on one screen must do its own waiting, as Listen does for the guide.
    TickUntilShown(stop.screen);
    TickSeconds(kSecondsToOpen);
  }

  // All controls are gathered before the first check, because ExpectUsable may scroll and tick,
  // which can change the tree being walked. Refs are kept rather than bare pointers, so that each
  // can be tested again before use.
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
      // Both ends are visited, whichever way the list runs; the tick after each jump lets it make
      // its new cells.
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

  // The size is asked of disabled controls too, reachability only of interactable ones. The
  // shorter side counts, after rounding: 300 by 79.5 passes, 300 by 79.4 does not. A control that
  // cannot be hit gets a second chance after scrolling.
  void ExpectUsable(const Node& node) {
    const Engine::Vec2 size = node.CanvasRect().Size();
    EXPECT_GE(std::round(std::min(size.x, size.y)), kLeastTapSide) << node.Path() << " is too small for a finger";
    if (!node.Get<Control>()->IsInteractable() || CanBeHit(node)) return;
    ScrollTo(node);
    // An inactive node passes: the scrolling may have put its cell away, and then there is nothing
    // left to tap.
    EXPECT_TRUE(!node.IsActive() || CanBeHit(node)) << node.Path() << " cannot be reached";
  }

  /// The shade behind a dialog is tapped beside the dialog; anything else at its centre.
  static bool CanBeHit(const Node& node) {
    const Engine::HitMap hits;
    const Engine::Rect rect = node.CanvasRect();
    // A shade covers the canvas both ways, so its centre can lie under the dialog. With its corner
    // at 0, 0 it is tried at 1, 1, and must itself be what the tap meets.
    const bool isShade = rect.Size().x >= Engine::kCanvasSize.x && rect.Size().y >= Engine::kCanvasSize.y;
    return node.Get<Control>()->IsReachable(hits) ||
           (isShade && hits.TargetAt(rect.min + Engine::Vec2{1, 1}, Control::kPress) == &node);
  }

  void ScrollTo(const Node& node) {
    ScrollView* list = node.GetInParents<ScrollView>();
    if (list == nullptr || dynamic_cast<NestedScrollManager*>(list) != nullptr) return;
    const Engine::Rect view = list->GetNode().CanvasRect();
    const Engine::Vec2 away = node.CanvasRect().Center() - view.Center();
    // One unit of slack absorbs rounding: in a view 700 wide, content of 700.5 scrolls up and down
    // and content of 1400 sideways.
    const bool sideways = list->Content().CanvasRect().Size().x > view.Size().x + 1;
    // Brings the node's centre to the view's: with the view's centre at y 600, the node's at 900
    // and an offset of 50, the new offset is 350.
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
    // Finds the screen when the step runs, since the table is built earlier, and for all tours at
    // once, when the scene that holds the screen may not be loaded. The arguments are copied into
    // the step for the same reason.
    return [args...] { Engine::Scenes::Instance().Root().GetInChildren<Screen>()->ShowUI(args...); };
  }
  Step Wait(float seconds) {
    return [this, seconds] { TickSeconds(seconds); };
  }
  Step Enter(BattleKind kind) {
    return [this, kind] {
      App::LaunchBattle(GetPilot(), kind);
      AwaitStart();
    };
  }
  void AwaitStart() {
    TickUntil([] { return BattleMainMgr::Instance() != nullptr && BattleMainMgr::Instance()->bStart_; });
    TickSeconds(1);
  }
  Step EndBattle(bool won) {
    // Needs a running battle, as the manager is used without a null test. Ends it at once with the
    // wanted outcome and leaves GameOverUI up, which `toResult` then closes.
    return [this, won] {
      BattleMainMgr::Instance()->GameOver(won);
      TickUntilShown("GameOverUI");
    };
  }
  /// Into a duel, and up to the moment when the roulette names its boss.
  Step BossNamed() {
    return [this] {
      App::LaunchBattle(GetPilot(), BattleKind::Practice);
      // The boss is named from 4.5 to 6.5 s into the battle; 4.6 s here and the 0.6 s in GoTo put
      // the shot at about 5.2 s.
      TickSeconds(kBossNamedAt);
    };
  }
  /// The first card up to the highest level, at which the leader of the nation cheers.
  Step TopLevel() {
    return [this] {
      PlayGameControl::Instance()->AddSp(kPlentyOfSp);
      Tap("BattleUI::OnBuildUnitTurret");
      // The build counts as level 1, so a highest level of 5 would take four taps. The wait stands
      // before each tap, as the build button was tapped just before the first.
      for (int level = 1; level < GameConstants::MAX_UNIT_LEVEL; ++level) {
        TickSeconds(kSecondsBetweenTaps);
        Tap("PlayGameControl::OnCardDeckSlot", 0);
      }
    };
  }
  /// Back to the title, where the server's status reads so.
  Step TitleHears(std::string status) {
    return [this, status = std::move(status)] {
      LoadingScene::GoTo("SceneTitle");
      // Waiting for SceneLoading first matters when the game already is in SceneTitle, as at the
      // second of these stops: a wait for SceneTitle alone would end before the scene was left.
      TickUntilScene("SceneLoading");
      TickUntilScene("SceneTitle");
      VaskNetworkManager::Instance()->standIn_ = [status](const std::string& url, const Form&) {
        return url == Data().ApiUrl(&Api::serverStatusApi) ? std::optional(status) : std::nullopt;
      };
    };
  }
  /// A tap on that general's card in the deck page's list.
  Step TapCard(int general) {
    return [this, general] {
      const std::string name = LocalText(Data().GetGeneral(general)->nameLocalId);
      const auto views = Views("cardNameText_");
      const auto card = std::ranges::find(views, std::optional(name), &App::NodeView::text);
      if (card == views.end()) throw std::runtime_error(fmt::format("The list shows no {}", name));
      TapAt(card->rect.Center());
    };
  }

  // The guide
  static Node& Guide() { return NodeNamed("TutorialUI"); }
  // Empty while the guide is hidden: Listen then goes on waiting, and Follow takes it as the guide
  // having moved on.
  static std::string Said() { return IsShown("TutorialUI") ? TextOf("tutorialChatAni_/msgText_") : ""; }
  /// Waits until the guide has said all and waits for the player.
  Step Listen() {
    return [this] {
      TickUntil([] { return !Said().empty() && Guide().GetInChildren<TypeEffect>()->IsEndType(); });
      // The typing may end before the guide lets the player act; that moment shows as the next
      // button, or as backTouchBlock_ being off so that the window can be tapped.
      TickUntil([] {
        return Guide().Get<TutorialUI>()->IsNextButtonShown() || !Guide().Find("backTouchBlock_")->IsActive();
      });
    };
  }
  /// Next where it is offered, else a tap where the guide points.
  Step Follow() {
    return [this] {
      // Kept from before the tap, since a change of this text is the sign that the tap worked.
      const std::string said = Said();
      if (Guide().Get<TutorialUI>()->IsNextButtonShown()) {
        Tap("TutorialUI::OnNextButton");
      } else {
        TapNode("TouchMask/window_");
      }
      TickUntil([&] { return Said() != said; });
    };
  }
  /// A stop at each phase that speaks: the first reached by `way`, the others by following the guide.
  std::vector<Stop> Lesson(int tutorial, std::vector<Step> way) {
    const TutorialInfo* info = TutorialMgr::Instance().GetTutorialInfo(tutorial);
    if (info == nullptr) return {};
    way.push_back(Listen());
    std::vector<Stop> stops{{"TutorialUI", std::move(way)}};
    const auto speaks = [](const TutorialPhaseInfo& phase) { return phase.msgLocalId != 0; };
    // Counts from the speaking phases down to 2, because `way` already reaches the first: three
    // such phases give two further stops, three in all. Phases without a message get no stop of
    // their own.
    for (auto count = std::ranges::count_if(info->phaseList_, speaks); count > 1; --count) {
      stops.push_back({"TutorialUI", {Follow(), Listen()}});
    }
    return stops;
  }

  /// The roulette turns from half a second into the battle, and names its boss four seconds later for two.
  static constexpr float kBossNamedAt = 4.6f;
  static constexpr int kPlentyOfSp = 10'000;
  /// Longer than a button of the battle stays locked after a tap.
  static constexpr float kSecondsBetweenTaps = 0.6f;
  static constexpr int kXiahouDun = 56;
};

// One table of every tour, a line to each stop, is easier to read than its pieces apart.
// NOLINTNEXTLINE(readability-function-size)
std::map<Tour, std::vector<Stop>> EveryScreen::Tours() {
  const Step back = [this] { Back(); };
  const Step close = [this] { CloseScreens(); };
  const Step reply = [this] { Settle(); };
  const Step menu = [this] {
    CloseScreens();
    Tap("LobbyUI::OnSubMenu");
  };
  const Step openCard = [this] { TapNode("settingCardDeckSlots_"); };
  // Borrows the title and text of the notice on screen, so it must follow the stop that opens one;
  // both are read before ShowUI is called.
  const Step showFrontNotices = [] {
    Lobby().noticeList_.assign(3, {1, TextOf("noticeTitleText_"), TextOf("noticeContentText_"), "", "", 0});
    Lobby().noticeUI_->ShowUI();
  };
  const Step toResult = "GameOverUI::OnCloseButton";
  const Step started = [this] { AwaitStart(); };
  // Must run before the mail is opened: the list of mail is then answered with result 11, and the
  // tour expects PopupControlUI in place of MailUI.
  const Step sanctioned = [this] { Script(&Api::mailListApi, R"({"result":11,"sanctionTime":180000})"); };
  const std::string maintenance =
      R"({"result":0,"apiVer":1,"forceUpdate":0,"reviewActive":0,)"
      R"("maintenancePlayStoreTime":5400,"maintenanceAppStoreTime":5400,)"
      R"("maintenanceOneStoreTime":5400,"maintenanceMsgEn":"Back at 11:00 UTC.",)"
      R"("maintenanceMsgKr":"11:00 UTC에 돌아옵니다.","maintenanceMsgJp":"11:00 UTCに再開します。",)"
      R"("maintenanceMsgCn":"11:00 UTC 恢复。","maintenanceMsgTw":"11:00 UTC 恢復。"})";
  const std::string newerVersion = R"({"result":0,"apiVer":2,"forceUpdate":1,"reviewActive":0,)"
                                   R"("maintenancePlayStoreTime":0,"maintenanceAppStoreTime":0,)"
                                   R"("maintenanceOneStoreTime":0})";
  const Step backToLobby = [this] {
    Tap("BattleUI::OnGoLobby");
    WaitForLobby();
  };

  std::vector<Stop> guide;
  // The lessons form one run through the game, so their order counts. Follow() at the head of
  // lessons 2 to 6 answers the last phase of the lesson before, which Lesson leaves unanswered.
  // Lesson 3 wins the battle that lesson 2 entered and goes back to the lobby.
  for (auto lesson : {Lesson(1, {}), Lesson(2, {Follow(), [this] { TickUntilScene("SceneBattle"); }}),
                      Lesson(3, {Follow(), EndBattle(true), toResult, backToLobby}), Lesson(4, {Follow()}),
                      Lesson(5, {Follow(), "LobbyBattleUI::OnHistoryButton"}),
                      Lesson(6, {Follow(), close, "LobbyBattleUI::OnCoopButton"})}) {
    guide.insert(guide.end(), lesson.begin(), lesson.end());
  }

  // Within a tour each way starts from what the stop before left open, so a stop cannot be moved,
  // added or dropped without mending the next. NetworkWaitUI, for one, is shown by its own stop
  // and hidden by the way to BattleModeUI, and `back` at the head of a way leaves the screen just
  // checked. Names such as levelUpAni_ or tabBar are nodes rather than screen classes.
  return {
      {Tour::Title,
       {{"LogoUI", {}},
        {"TitleUI", {[this] { TickUntil([] { return CanTap("TitleUI::OnGuestButton"); }); }, Wait(1)}},
        {"ContactUI", {Show<ContactUI>()}},
        {"PopupControlUI", {[] { NodeNamed("ContactUI").SetActive(false); }, "TitleUI::OnGuestButton"}},
        {"ChoiceNationUI", {"PopupControlUI::OnConfirmButton", {"ChoiceNationUI::OnNationButton", 1}}},
        {"NicknameUI", {"ChoiceNationUI::OnSelectNationButton"}},
        {"LoadingScene", {[] { LoadingScene::GoTo("SceneTitle"); }}},
        {"PopupControlUI", {TitleHears(maintenance)}},
        {"PopupControlUI", {TitleHears(newerVersion)}}}},
      {Tour::Home,
       {{"LobbyBattleUI", {}},
        {"Header", {}},
        {"tabBar", {}},
        {"NetworkWaitUI", {Show<NetworkWaitUI>(true)}},
        {"BattleModeUI", {Show<NetworkWaitUI>(false), "LobbyBattleUI::OnPvpButton"}},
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
        {"levelUpAni_", {"CardDeckInfoUI::OnClassUpButton", "CardDeckInfoUI::OnUpgradeButton", Wait(1)}},
        {"CardAwakenUI", {"CardDeckInfoUI::OnCloseUpgradeResult", "CardDeckInfoUI::OnAwakenButton"}},
        {"AwakenHelpUI", {"CardAwakenUI::OnHelpButton"}},
        {"GeneralCoupleUI", {close, "CardManageUI::OnCoupleButton"}},
        {"TipMsgUI", {close, TapCard(kXiahouDun), "CardDeckInfoUI::OnUpgradeButton"}},
        {"selectedSettingCardDeckBg_", {"CardDeckInfoUI::OnUseButton"}}}},
      {Tour::Shop,
       {{"FreeGachaUI", {"LobbyBattleUI::OnGotchaTicketButton"}},
        {"FreeGachaDropRateUI", {"FreeGachaUI::OnHelpButton"}},
        {"ShopUI", {Page(LobbyPage::Shop)}},
        {"GachaDropRateUI", {"ShopUI::OnGotchaInfoButton"}},
        {"ShopGotchaBoxUI", {back, {"ShopUI::OnGotchaBoxBuyButton", 0}}},
        {"CardDrawConfirmUI", {"ShopGotchaBoxUI::OnBuyButton", "CardDrawConfirmUI::OnConfirmDraw", Wait(2)}},
        {"CardDrawResultUI", {"CardDrawConfirmUI::OnSkipButton", Wait(1)}},
        {"PopupControlUI", {Page(LobbyPage::Shop), {"ShopUI::OnDayBuyButton", 1}}},
        {"PopupControlUI", {back, "ShopUI::OnShopResetButton"}},
        {"service_", {"PopupControlUI::OnConfirmAdButton"}}}},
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
        {"TitleNoticeUI", {showFrontNotices}},
        {"PopupControlUI", {sanctioned, menu, "SubMenuUI::OnMailButton", reply}}}},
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
       {{"RandomBossRouletteUI", {BossNamed()}},
        {"BattleUI", {started}},
        {"CutInUI", {TopLevel()}},
        {"PopupControlUI", {"BattleUI::OnSerrenderButton"}},
        {"GameOverUI", {"PopupControlUI::OnCancelButton", EndBattle(true)}},
        {"ResultUI", {toResult}},
        {"BattleUI", {Enter(BattleKind::CoopPractice)}},
        {"ResultUI", {EndBattle(false), toResult}},
        {"replayUI_", {backToLobby, "LobbyUI::OnGoReplay", started}}}},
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
      {Tour::Guide, guide},
  };
}

// Guards against a screen added to the lobby without a stop. It checks one way only: names in the
// table that the lobby lacks, such as those of the title or of battles, are no failure.
TEST_F(EveryScreen, OfTheLobbyIsOnATour) {
  LobbyJourney::SetUp();
  std::set<std::string, std::less<>> toured;
  for (const auto& [tour, stops] : Tours()) {
    for (const Stop& stop : stops) toured.insert(stop.screen);
  }
  const std::vector<UIBase*> screens = Engine::Scenes::Instance().Root().GetAllInChildren<UIBase>();
  // An empty search would let the loop below pass without checking anything.
  ASSERT_FALSE(screens.empty());
  for (const UIBase* screen : screens) EXPECT_TRUE(toured.contains(screen->ClassName())) << screen->ClassName();
}

class EveryScreenOn : public EveryScreen, public testing::WithParamInterface<std::tuple<Tour, LanguageType>> {};

TEST_P(EveryScreenOn, IsWholeAndCanBeUsed) {
  const auto [tour, language] = GetParam();
  if (tour == Tour::Title || tour == Tour::Guide) {
    Journey::SetUp();
    TableLoader::ChangeLocalize(language);
    Restart();
    // A newcomer, whom the guide leads through the first battle and the lobby; each language with another nation.
    if (tour == Tour::Guide) JoinAsGuest("Newcomer", static_cast<int>(language));
  } else {
    EnterLobby(language);
  }

  const std::vector<Stop> stops = Tours().at(tour);
  // Without stops the loop would pass having checked nothing, as could happen to the guide if
  // TutorialMgr knew none of its lessons.
  ASSERT_FALSE(stops.empty());
  for (int number = 0; const Stop& stop : stops) {
    // The number keeps the names apart where a screen recurs: the two BattleModeUI stops of the
    // Home tour end in 01-04-BattleModeUI and 01-05-BattleModeUI.
    const std::string name = fmt::format("Every-{}-{:02}-{:02}-{}", static_cast<int>(language), static_cast<int>(tour),
                                         number++, stop.screen);
    SCOPED_TRACE(name);
    GoTo(stop);
    // Taken before the checks, which scroll the lists and would change the picture.
    Shot(name);
    ExpectSoundScreen();
    ExpectUsableControls(NodeNamed(stop.screen));
    ExpectSoundListEnds(NodeNamed(stop.screen));
  }
}

// Twelve tours in five languages make 60 tests; a new Tour must be listed here as well to be run.
INSTANTIATE_TEST_SUITE_P(Tours, EveryScreenOn,
                         testing::Combine(testing::Values(Tour::Title, Tour::Home, Tour::Modes, Tour::Cards, Tour::Shop,
                                                          Tour::Rewards, Tour::Menu, Tour::Account, Tour::Duels,
                                                          Tour::Stages, Tour::Nations, Tour::Guide),
                                          testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                                          LanguageType::Cn, LanguageType::Tw)));

}  // namespace
}  // namespace Testing
