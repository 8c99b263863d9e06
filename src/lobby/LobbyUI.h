#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/ui/LobbyHost.h"
#include "engine/base/Random.h"
#include "lobby/SecondTimer.h"
#include "lobby/TitleNoticeData.h"

namespace Vask {

class AccountHelpUI;
class AccountLvUpUI;
class AchieveUI;
class CardAwakenUI;
class CardDeckInfoUI;
class CardManageUI;
class ChallengeUI;
class CoinEffect;
class CoopEnterHelpUI;
class FadeControlUI;
class FreeGachaDropRateUI;
class FreeGachaUI;
class GachaDropRateUI;
class GeneralCoupleUI;
class LobbyBattleUI;
class MailUI;
class NationOccupyUI;
class NationSuppressUI;
class NestedScrollManager;
class NetworkWaitUI;
class PopupControlUI;
class Reply;
class Request;
class SeasonPassHelpUI;
class ShopUI;
class StageGeneralUI;
class StageHistoryUI;
class SubMenuUI;
class TitleNoticeUI;
class TutorialUI;
class UserInfoUI;

/// The pages of the lobby's pager, from the left.
enum class LobbyPage { Shop, Missions, Deck, Battle, Challenge, Guild, Domain };

/// The hub of the lobby scene: its entry, header, screen stack and timers, the feeds that keep the profile fresh, and
/// the way into a battle and back. The screens find each other through it. See docs/lobby.md.
class LobbyUI : public Component, public LobbyHost, public SceneInstance<LobbyUI> {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnResume() override;

  // The screen stack. A screen is drawn over those that were opened before it.
  void AddPopupUI(UIBase* screen) override;
  void RemovePopupUI(UIBase* screen) override;
  /// Null when no screen is open.
  UIBase* TopPopupUI() const;

  void GoToPage(LobbyPage page);
  void ShowCardPreview(const CardPtr& card) override;

  // Tutorials
  bool IsTutorialShown() const override;
  void AdvanceTutorial() override;
  /// Starts a tutorial unless this device has started it before. True when it did.
  bool StartTutorialOnce(int tutorialId);

  // The header
  void UpdateMyCash();
  void UpdateMyMoney();
  void UpdateMyNickName();
  void UpdateMyTierInfo();
  void UpdateMyAccountInfo();
  /// After a change of language. The fixed captions follow it by themselves.
  void SetLobbyUI();
  /// Both mail markers.
  void ShowMailMarkers(bool show);
  void UpdateCashEventNotice();

  // Buttons
  void OnMyUserInfo();
  void OnAccountInfoButton();
  void OnSeasonPassHelpUI();
  void OnCoopEnterHelpUI();
  void OnSubMenu();
  void OnMailButton();
  void OnDrawCard();
  void OnGoGeneralBattleUI();
  void OnGoHistoryBattleUI();
  void OnTitleUI();

  // Leaving
  void FadeIn();
  void FadeOut();
  void EnableButton();
  void GoNextScene();
  void GoTitleScene();
  /// To the title by way of the loading scene, once the account has been deleted or logged out.
  void OnGoTitle();
  void RestartGame();
  void OnExitConfirm(int result);

  // Launches. Once one is under way, the others do nothing.
  void OnGoBattle();
  void OnGoCooperationBattle();
  void OnGoReplay();
  void GoGeneralBattle(int stageId);
  void GoHistoryBattle(int stageId);
  void GoNationOccupyBattle(int stageId);
  void GoNationSuppressBattle(int stageId);
  void ResetCriticalDamage();

  // Battles that the server must agree to. A success launches; anything else frees the screen that asked.
  void SendHistoryStart(int difficulty, int stage, int generalId);
  void SendNationConquestStart(int regionID);
  void SendNationSuppressionStart(int suppressionType);

  // The game server's part in a real-time match
  void SendMatchGameStart(int mode, std::string_view matchID);
  void SendMatchUserInfo(std::string_view matchId, std::string_view matchUserID);
  void SendMatchAIUserInfo(std::string_view matchId);

  // Feeds
  void SendAchieveList();
  void SendRefreshStamina();
  void CheckCashEventNotice();
  void SendBuffEventList();
  void SendNoticeList();
  void SendNationConquestRegionList();
  void SendNationSuppressionList();

  static std::chrono::sys_seconds ConvertFromUnixTimestamp(int64_t seconds) {
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
  }
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int first = Random::Game().Range(0, count);
      const int second = Random::Game().Range(0, count);
      std::swap(list[first], list[second]);
    }
  }

  // The pages
  Ref<NestedScrollManager> mainMenuScroll_;
  Ref<ShopUI> shopUI_;
  Ref<AchieveUI> achieveUI_;
  Ref<CardManageUI> cardManageUI_;
  Ref<LobbyBattleUI> lobbyBattleUI_;
  Ref<ChallengeUI> challengeUI_;

  // The screens
  Ref<AccountHelpUI> accountInfoUI_;
  Ref<CardAwakenUI> cardAwakenUI_;
  Ref<CardDeckInfoUI> cardDeckInfoUI_;
  Ref<FreeGachaUI> cardDrawUI_;
  Ref<CoopEnterHelpUI> coopEnterHelpUI_;
  Ref<FreeGachaDropRateUI> freeGachaDropRateUI_;
  Ref<GachaDropRateUI> gachaDropRateUI_;
  Ref<GeneralCoupleUI> generalCoupleUI_;
  Ref<AccountLvUpUI> levelUpUI_;
  Ref<MailUI> mailUI_;
  Ref<NationOccupyUI> nationOccupyUI_;
  Ref<NationSuppressUI> nationSuppressUI_;
  Ref<TitleNoticeUI> noticeUI_;
  Ref<SeasonPassHelpUI> seasonPassHelpUI_;
  Ref<StageGeneralUI> stageGeneralUI_;
  Ref<StageHistoryUI> stageHistoryUI_;
  Ref<SubMenuUI> subMenuUI_;
  Ref<UserInfoUI> userInfoUI_;

  // What lies over them
  Ref<CoinEffect> getRewardEffect_;
  Ref<TutorialUI> tutorialUI_;
  Ref<NetworkWaitUI> networkWaitUI_;
  Ref<FadeControlUI> fadeControl_;
  Ref<PopupControlUI> poupUI_;

  /// Where flying rewards land.
  Ref<Node> goldIconPos_;
  Ref<Node> silverIconPos_;

  /// The front notices of this visit.
  std::vector<TitleNoticeData> noticeList_;
  /// False from the moment another scene is asked for.
  bool isLobbyScene_ = false;
  /// Seconds until the daily reset.
  int dayChangeRemainTime_ = 0;
  /// False while no revolt is open; the regions are then fetched again after so many seconds.
  bool isChallengeOpen_ = true;
  int challengeOpenCheckTime_ = 0;

 private:
  void BindScreens(Binder& layout);
  void BindHeader(Binder& layout);
  void BindButtons(Binder& layout);

  // Entry
  void ResetDayShopOnNewDay();
  void ShowHeader();
  void ShowPages();
  void SendFirstFeeds();
  void ConnectTutorial();
  void StartFirstTutorial();
  /// True when it leads straight into another battle, so that the lobby stays covered.
  bool CarryOutReturnAction();
  bool StartHistoryStageAgain(int stagesAhead);
  void Uncover();
  void CheckFrontNotices();

  void OnBackKey();
  void CountSecond();

  /// False while another launch holds it.
  bool TakeLaunchLock();
  void LaunchPractice(bool cooperative);
  static void SelectStage(bool& modeFlag, int stageId);
  void LaunchStage(bool& modeFlag, int stageId);
  void LeaveAfterFade(void (LobbyUI::*loadScene)());
  void LoadTitleByLoadingScene();
  void SendStart(Request& request, std::vector<int> refusals, std::function<void(const Reply&)> onStarted);

  void OnHistoryStart(const Reply& reply, int difficulty, int stage);
  void OnNationConquestStart(const Reply& reply, int regionID);
  void OnNationSuppressionStart(const Reply& reply, int suppressionType);
  void OnStartRefused();

  /// The handler does not run if the search is over by the time of the reply; a refusal ends the search.
  void SendForSearch(Request& request, void (LobbyUI::*handler)(const Reply&));
  void OnMatchGameStart(const Reply& reply);
  void OnMatchUserInfo(const Reply& reply);
  void OnMatchAIUserInfo(const Reply& reply);

  void SendRegionLists();
  void RefreshForNewDay();
  void OnAchieveList(const Reply& reply);
  void OnRefreshStamina(const Reply& reply);
  void OnCashEventList(const Reply& reply);
  void OnBuffEventList(const Reply& reply);
  void OnNoticeList(const Reply& reply);
  void OnNationConquestRegionList(const Reply& reply);
  void OnNationSuppressionList(const Reply& reply);

  Ref<Text> cashGoldText_;
  Ref<Text> moneySilverText_;
  Ref<Text> nickNameText_;
  Ref<Text> tierNameText_;
  Ref<Text> accountLevelText_;
  Ref<Text> accountExpText_;
  Ref<ProgressBar> expBar_;
  Ref<Image> nationIcon_;
  Ref<Node> mailRedDot_;
  Ref<Node> mailSubRedDot_;
  Ref<Node> cashEventNotice_;
  Ref<Node> blockImg_;

  std::vector<Ref<UIBase>> popupUIList_;
  SecondTimer remainTimer_;
  bool bDisableButton_ = false;  ///< the launch lock
  bool isStartPending_ = false;
  bool isCovered_ = true;  ///< the curtain that the scene begins behind has not been lifted
  int64_t enteredAt_ = 0;  ///< the tick at which the scene came up
};

}  // namespace Vask
