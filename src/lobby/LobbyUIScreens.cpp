/*
 * Ties the lobby to its layout and opens the other screens from it. Bind and its helpers pair
 * names from the layout with members and tap handlers, and the handlers then work through those
 * members, so binding has to come before the first tap. Most handlers play the button sound and
 * show one screen, while the two battle handlers open theirs without a sound. Other code uses the
 * same members through LobbyUI::Instance(): the stamina functions refresh lobbyBattleUI_, and the
 * cells of the history list ask stageHistoryUI_ for their stage.
 */
#include "cards/CardAwakenUI.h"
#include "cards/CardDeckInfoUI.h"
#include "cards/CardManageUI.h"
#include "cards/GeneralCoupleUI.h"
#include "cards/draw/FreeGachaDropRateUI.h"
#include "cards/draw/FreeGachaUI.h"
#include "cards/draw/GachaDropRateUI.h"
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/effects/CoinEffect.h"
#include "core/net/NetworkWaitUI.h"
#include "core/ui/FadeControlUI.h"
#include "core/ui/NestedScrollManager.h"
#include "core/ui/PopupControlUI.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/AccountLvUpUI.h"
#include "events/AchieveUI.h"
#include "events/SeasonPassHelpUI.h"
#include "events/mail/MailUI.h"
#include "events/notices/TitleNoticeUI.h"
#include "lobby/ChallengeUI.h"
#include "lobby/HelpPopups.h"
#include "lobby/LobbyUI.h"
#include "lobby/SubMenuUI.h"
#include "lobby/general/StageGeneralUI.h"
#include "lobby/history/StageHistoryUI.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationSuppressUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "title/profile/UserInfoUI.h"
#include "title/settings/AccountHelpUI.h"
#include "title/tutorial/TutorialUI.h"

namespace Vask {

// Each string is the name looked up in the layout, so it has to change together with the layout,
// even where its spelling is odd, as in "poupUI_". The members bound here directly include those
// that the tutorial code drives: tutorialUI_, shopUI_ and cardManageUI_. The helpers bind the rest
// by the same rule.
void LobbyUI::Bind(Binder& layout) {
  layout.Field("mainMenuScroll_", mainMenuScroll_);
  layout.Field("shopUI_", shopUI_);
  layout.Field("achieveUI_", achieveUI_);
  layout.Field("cardManageUI_", cardManageUI_);
  layout.Field("lobbyBattleUI_", lobbyBattleUI_);
  layout.Field("challengeUI_", challengeUI_);
  layout.Field("getRewardEffect_", getRewardEffect_);
  layout.Field("tutorialUI_", tutorialUI_);
  layout.Field("networkWaitUI_", networkWaitUI_);
  layout.Field("fadeControl_", fadeControl_);
  layout.Field("poupUI_", poupUI_);
  layout.Field("blockImg_", blockImg_);
  BindScreens(layout);
  BindHeader(layout);
  BindButtons(layout);
}

void LobbyUI::BindScreens(Binder& layout) {
  layout.Field("accountInfoUI_", accountInfoUI_);
  layout.Field("cardAwakenUI_", cardAwakenUI_);
  layout.Field("cardDeckInfoUI_", cardDeckInfoUI_);
  layout.Field("cardDrawUI_", cardDrawUI_);
  layout.Field("coopEnterHelpUI_", coopEnterHelpUI_);
  layout.Field("freeGachaDropRateUI_", freeGachaDropRateUI_);
  layout.Field("gachaDropRateUI_", gachaDropRateUI_);
  layout.Field("generalCoupleUI_", generalCoupleUI_);
  layout.Field("levelUpUI_", levelUpUI_);
  layout.Field("mailUI_", mailUI_);
  layout.Field("nationOccupyUI_", nationOccupyUI_);
  layout.Field("nationSuppressUI_", nationSuppressUI_);
  layout.Field("noticeUI_", noticeUI_);
  layout.Field("seasonPassHelpUI_", seasonPassHelpUI_);
  layout.Field("stageGeneralUI_", stageGeneralUI_);
  layout.Field("stageHistoryUI_", stageHistoryUI_);
  layout.Field("subMenuUI_", subMenuUI_);
  layout.Field("userInfoUI_", userInfoUI_);
}

// Links the nodes but gives them no values. Code that changes the player's gold or silver calls
// UpdateMyCash or UpdateMyMoney afterwards, as Stamina::SendCharge does, or the header would go on
// showing the old amount.
void LobbyUI::BindHeader(Binder& layout) {
  layout.Field("cashGoldText_", cashGoldText_);
  layout.Field("moneySilverText_", moneySilverText_);
  layout.Field("nickNameText_", nickNameText_);
  layout.Field("tierNameText_", tierNameText_);
  layout.Field("accountLevelText_", accountLevelText_);
  layout.Field("accountExpText_", accountExpText_);
  layout.Field("expBar_", expBar_);
  layout.Field("nationIcon_", nationIcon_);
  layout.Field("goldIconPos_", goldIconPos_);
  layout.Field("silverIconPos_", silverIconPos_);
  layout.Field("mailRedDot_", mailRedDot_);
  layout.Field("mailSubRedDot_", mailSubRedDot_);
  layout.Field("cashEventNotice_", cashEventNotice_);
}

// A handler reacts to a tap once its name is registered here. OnGoHistoryBattleUI is not in the
// list because HistoryModeSelectUI calls it directly when the player picks the history mode.
void LobbyUI::BindButtons(Binder& layout) {
  layout.Tap("OnMyUserInfo", &LobbyUI::OnMyUserInfo);
  layout.Tap("OnAccountInfoButton", &LobbyUI::OnAccountInfoButton);
  layout.Tap("OnSeasonPassHelpUI", &LobbyUI::OnSeasonPassHelpUI);
  layout.Tap("OnCoopEnterHelpUI", &LobbyUI::OnCoopEnterHelpUI);
  layout.Tap("OnSubMenu", &LobbyUI::OnSubMenu);
  layout.Tap("OnMailButton", &LobbyUI::OnMailButton);
  layout.Tap("OnDrawCard", &LobbyUI::OnDrawCard);
  layout.Tap("OnGoGeneralBattleUI", &LobbyUI::OnGoGeneralBattleUI);
  layout.Tap("OnGoReplay", &LobbyUI::OnGoReplay);
  layout.Tap("OnTitleUI", &LobbyUI::OnTitleUI);
}

// The profile screen takes the id of the user to show; passing the player's own id makes it "my"
// profile.
void LobbyUI::OnMyUserInfo() {
  PlaySound(Sounds::kButton);
  userInfoUI_->ShowUI(DataMgr::Instance().userID_g);
}

void LobbyUI::OnAccountInfoButton() {
  PlaySound(Sounds::kButton);
  accountInfoUI_->ShowUI(true);
}

void LobbyUI::OnSeasonPassHelpUI() {
  PlaySound(Sounds::kButton);
  seasonPassHelpUI_->ShowUI(true);
}

void LobbyUI::OnCoopEnterHelpUI() {
  PlaySound(Sounds::kButton);
  coopEnterHelpUI_->ShowUI(true);
}

void LobbyUI::OnSubMenu() {
  PlaySound(Sounds::kButton);
  subMenuUI_->ShowUI();
}

void LobbyUI::OnMailButton() {
  PlaySound(Sounds::kButton);
  mailUI_->ShowUI();
}

void LobbyUI::OnDrawCard() {
  PlaySound(Sounds::kButton);
  cardDrawUI_->ShowUI(true);
}

// Opens the list at the general whose stage was started last, an id that
// StageGeneralUI::OnStageSelected stores. An id of 0 or less counts as no selection there and
// leads to the first tab.
void LobbyUI::OnGoGeneralBattleUI() { stageGeneralUI_->ShowUI(DataMgr::Instance().prevStageGeneralId_g); }

// Plays no sound of its own: the mode selection closes itself first, and that already plays the
// button sound.
void LobbyUI::OnGoHistoryBattleUI() { stageHistoryUI_->ShowUI(); }

// The card is set before the screen opens, so that the screen does not come up with the card of an
// earlier preview.
void LobbyUI::ShowCardPreview(const CardPtr& card) {
  cardDeckInfoUI_->SetCardDeckInfo(card, false, true);
  cardDeckInfoUI_->ShowUI(true);
}

}  // namespace Vask
