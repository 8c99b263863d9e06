/*
 * Plays the reveal of a draw one entry at a time and then hands over to the result grid.
 * ShowDrawItem stores the list and resets the box, and each accepted tap in OnConfirmDraw reveals
 * the next entry. The tap after the last entry opens the grid, and a skip opens it at once. Reveal
 * fills the views while the slot is hidden behind the flying card, and a delayed call swaps the
 * two. confirmCnt_ drives both the counter on screen and the choice of the entry.
 */
#include "cards/draw/CardDrawConfirmUI.h"

#include "cards/draw/CardDrawResultUI.h"
#include "cards/draw/DrawItemSlotControl.h"
#include "cards/views/CardParts.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/LobbyHost.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Animator.h"

namespace Vask {
namespace {

constexpr int kRevealSound = 17;
// Shorter than the flight, so the player may tap on before the card has turned over. Taps at 0 and
// 0.6 seconds leave two swaps pending, at 1.5 and 2.1 seconds.
constexpr float kTapLockSeconds = 0.5f;
/// The box's clips have the card turned over by then.
constexpr float kFlightSeconds = 1.5f;

}  // namespace

void CardDrawConfirmUI::Bind(Binder& layout) {
  layout.Field("drawResultUI_", drawResultUI_);
  layout.Field("titleText_", titleText_);
  layout.Field("confirmCntText_", confirmCntText_);
  layout.Field("gotchaAni_", gotchaAni_);
  layout.Field("flight_", flight_);
  layout.Field("drawItemSlot_", drawItemSlot_);
  layout.Field("newIcon_", newIcon_);
  layout.Field("legendEffect_", legendEffect_);
  layout.Field("faceIcon_", faceIcon_);
  layout.Field("goldIcon_", goldIcon_);
  layout.Field("silverIcon_", silverIcon_);
  layout.Field("nameText_", nameText_);
  layout.Field("cardInfoSlot_", cardInfoSlot_);
  layout.Field("gradeText_", gradeText_);
  layout.Field("classText_", classText_);
  layout.Field("haveCardCntText_", haveCardCntText_);
  layout.Field("haveCardCntBar_", haveCardCntBar_);
  layout.Field("levelUpIcon_", levelUpIcon_);
  layout.Field("moneyInfoSlot_", moneyInfoSlot_);
  layout.Field("moneyIcon_", moneyIcon_);
  layout.Field("moneyCntText_", moneyCntText_);
  layout.Tap("OnConfirmDraw", &CardDrawConfirmUI::OnConfirmDraw);
  layout.Tap("OnSkipButton", &CardDrawConfirmUI::OnSkipButton);
}

void CardDrawConfirmUI::ShowDrawItem(GotchaList drawItemInfoList, const CardTicketBoxEntity* gotchaBoxInfo,
                                     std::string_view gotchaName) {
  SetOpen(true);
  titleText_->SetText(gotchaName);
  drawItemInfoList_ = std::move(drawItemInfoList);
  SetConfirmCnt(static_cast<int>(drawItemInfoList_.size()));
  CancelCalls();  // of a reveal that was skipped
  // The cancelled calls may include the one that would have released the tap lock, so it is
  // released by hand.
  bEnableButton_ = true;
  drawItemSlot_->SetActive(false);
  if (gotchaBoxInfo != nullptr) gotchaAni_->SetSkin(fmt::format("Box{}", gotchaBoxInfo->grade));
  gotchaAni_->Reset();
  gotchaAni_->Play("Arrive");
}

void CardDrawConfirmUI::OnConfirmDraw() {
  if (!bEnableButton_) return;
  PlaySound(kRevealSound);
  bEnableButton_ = false;
  CallLater(kTapLockSeconds, &CardDrawConfirmUI::EnableButton);
  // With an empty list the first tap already ends here.
  if (confirmCnt_ < 1) return ShowGrid();

  // Counts from the front while confirmCnt_ falls: of 10 entries, 10 left gives index 0 and 1 left
  // gives index 9. The counter must go down only after this read.
  Reveal(drawItemInfoList_[drawItemInfoList_.size() - confirmCnt_]);
  SetConfirmCnt(confirmCnt_ - 1);
}

// Not held back by the tap lock, so it also works in the middle of a reveal.
void CardDrawConfirmUI::OnSkipButton() {
  PlaySound(Sounds::kButton);
  LobbyHost::Current()->AdvanceTutorial();
  ShowGrid();
}

void CardDrawConfirmUI::SetConfirmCnt(int count) {
  confirmCnt_ = count;
  confirmCntText_->SetText(std::to_string(count));
}

void CardDrawConfirmUI::Reveal(const GotchaCardInfo& entry) {
  drawItemSlot_->SetActive(false);
  flight_->SetActive(true);
  CallLater(kFlightSeconds, &CardDrawConfirmUI::showDrawItemSlot);

  // Money has no general to look up. The card is the player's own copy, so it must be credited
  // before the reveal starts.
  const CardPtr card = entry.IsMoney() ? nullptr : DataMgr::Instance().myInfo_g.GetMyCardDeck(entry.generalId_);
  const int cardGrade = card ? card->generalInfo_->rank : CardGrade::Normal;
  newIcon_->SetActive(entry.bNew_);
  goldIcon_->SetActive(entry.bGold_);
  silverIcon_->SetActive(entry.bSilver_);
  moneyInfoSlot_->SetActive(entry.IsMoney());
  cardInfoSlot_->SetActive(card != nullptr);
  faceIcon_->SetActive(card != nullptr);
  nameText_->SetText({});
  if (entry.IsMoney()) ShowMoney(entry);
  if (card) ShowCard(*card);

  // cardGrade stays Normal for money, so gold gets the skin of a legend but neither its effect nor
  // its trigger.
  const bool isLegend = cardGrade == CardGrade::Legend;
  legendEffect_->SetActive(isLegend);
  gotchaAni_->SetSkin(fmt::format("Grade{}", entry.IsMoney() ? FrameGradeOfGoods(entry.bGold_) : cardGrade));
  gotchaAni_->Reset();
  gotchaAni_->SetTrigger(isLegend ? "DrawLegend" : "DrawNormal");
}

// After quick taps this is an earlier tap's call, which shows the latest entry before its flight is over.
void CardDrawConfirmUI::showDrawItemSlot() {
  flight_->SetActive(false);
  drawItemSlot_->SetActive(true);
}

void CardDrawConfirmUI::ShowMoney(const GotchaCardInfo& entry) {
  nameText_->SetTextId(entry.bGold_ ? DataMgr::TEXT_GOLD : DataMgr::TEXT_SILVER);
  moneyIcon_->SetPicture(entry.bGold_ ? "Icon/Gold" : "Icon/Silver");
  moneyCntText_->SetText(FormatAmount(entry.count_));
}

void CardDrawConfirmUI::ShowCard(const CardDeckInfo& card) {
  const GeneralEntity& general = *card.generalInfo_;
  faceIcon_->SetPicture(PicturePaths::Face(general));
  nameText_->SetTextId(general.nameLocalId);
  // The grade names have consecutive text ids, with the rank as the offset from the first.
  gradeText_->SetTextId(DataMgr::TEXT_NORMAL_GRADE + general.rank);
  classText_->SetText(fmt::format("Class Lv. {}", card.classLevel));
  levelUpIcon_->SetActive(ShowCopies(card, *haveCardCntBar_, *haveCardCntText_));
}

// Passes the whole list, so entries that were skipped still appear in the grid.
void CardDrawConfirmUI::ShowGrid() {
  SetOpen(false);
  drawResultUI_->ShowResultDrawItem(drawItemInfoList_);
}

}  // namespace Vask
