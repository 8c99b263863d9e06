/*
 * Plays a tutorial as a walk through its list of phases. SetTutorial starts a phase and types its
 * message; the phase's nextType then decides whether Next leads on, or whether the guide leaves
 * after the typing and a mask takes over until the host reports a tap through OnTutorialMask.
 * Delayed calls carry these steps, so starting a phase and ending the tutorial both cancel what is
 * pending. A null tutorialInfo_ means that no tutorial runs, and Phase must not be called then.
 * While one runs, OnFrame keeps placing Skip, and the guide too while she is shown.
 */
#include "title/tutorial/TutorialUI.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/SoundMgr.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/tables/GeneralRows.h"
#include "core/ui/PopupControlUI.h"
#include "core/views/PicturePaths.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "title/tutorial/TouchMask.h"
#include "title/tutorial/TypeEffect.h"

namespace Vask {
namespace {

constexpr int kClickSound = 4008;
/// Leaving it forfeits the reward, so it asks first.
constexpr int kRewardTutorial = 3;
constexpr int kRewardRefused = 1;
constexpr int kGrantedSp = 100;
/// In the pictures, a unit that stands for one of the player's.
constexpr std::string_view kPlayerUnit = "playerUnit";

constexpr float kReadingSeconds = 1;
constexpr float kMaskStartScale = 2;
constexpr float kMaskScaleSeconds = 0.5f;
constexpr float kMaskLockSeconds = 1;
// Gives the guide's leaving animation time to run before EndTutorial hides the overlay.
constexpr float kClosingSeconds = 0.3f;
/// The names of the places that a host offers the guide: with her figure above her bubble, or her bubble alone.
constexpr std::string_view kFigurePlace = "figure";
constexpr std::string_view kBubblePlace = "bubble";

// The messages that do more than speak.
constexpr int kSpMessage = 7015;
constexpr int kDrawBoxMessage = 7023;
constexpr int kCardListMessage = 7027;

/// Which of the pictures goes with a message; -1 for none.
int PictureOf(int msgLocalId) {
  // The results index tutorialScreenShotImgs_, so they must stay below kPictureCount.
  switch (msgLocalId) {
    case 7102: return 0;
    case 7103: return 1;
    case 7036:
    case 7037: return 2;
    case 7038:
    case 7040: return 3;
    default: return -1;
  }
}

void PlayPhaseSound(int soundId) {
  const SoundInfo* sound = SoundMgr::Instance().GetSoundInfo(soundId);
  if (sound == nullptr) return;
  if (sound->type == SoundType::Effect) PlaySound(soundId);
  if (sound->type == SoundType::Music) SoundControl::Instance().PlayBGM(soundId);
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

bool HasMask(const TutorialPhaseInfo& phase) {
  return phase.nextType == TutorialNextType::NextByMask || phase.nextType == TutorialNextType::NextByMaskAndButton;
}

}  // namespace

void TutorialUI::Bind(Binder& layout) {
  layout.Field("msgText_", msgText_);
  layout.Field("msgText_", msgTextEffect_);
  layout.Field("nextButton_", nextButton_);
  layout.Field("bg_", bg_);
  layout.Field("backTouchBlock_", backTouchBlock_);
  layout.Field("touchMaskRoot_", touchMaskRoot_);
  layout.Field("touchMaskBottomRoot_", touchMaskBottomRoot_);
  layout.Field("tutorialScreenShotImgs_", tutorialScreenShotImgs_);
  layout.Field("charImg_", charImg_);
  layout.Field("tutorialCharAni_", tutorialCharAni_);
  layout.Field("tutorialChatAni_", tutorialChatAni_);
  layout.Property("charSprites_", charSprites_);
  layout.Property("maskTargetPos_", maskTargets_);
  BindGuideSubjects(layout);
  layout.Field("tutorialAniRoot_", tutorialAniRoot_);
  layout.Field("guideArea_", guideArea_);
  layout.Field("bubbleArea_", bubbleArea_);
  BindGuidePlaces(layout);
  layout.Field("skipPlaces_", skipPlaces_);
  layout.Field("skipBesideGuide_", skipBesideGuide_);
  layout.Field("exitButton_", exitButton_);
  layout.Tap("OnNextButton", &TutorialUI::OnNextButton);
  layout.Tap("OnExitButton", &TutorialUI::OnExitButton);
  layout.Tap("OnAutoButton", &TutorialUI::OnAutoButton);
}

void TutorialUI::BindGuideSubjects(Binder& layout) {
  std::vector<std::string> entries;
  layout.Property("guideSubjects_", entries);
  guideSubjects_.clear();
  // An entry "7023:name[2]" becomes message 7023 with the target "name[2]".
  for (const std::string& entry : entries) {
    const size_t colon = entry.find(':');
    GuideSubject subject;
    // A missing colon is npos, the largest size_t, so min makes the whole entry the range to read.
    const auto [end, error] =
        std::from_chars(entry.data(), entry.data() + std::min(colon, entry.size()), subject.msgLocalId);
    // The number must run right up to the colon: "70x:a" stops at the x and ":a" has no digits, so
    // both fail. The test for npos comes first, so that no pointer is formed from it.
    if (colon == std::string::npos || error != std::errc{} || end != entry.data() + colon) {
      layout.Fail(fmt::format("guideSubjects_ takes \"message:target\", not \"{}\"", entry));
    }
    subject.target = entry.substr(colon + 1);
    guideSubjects_.push_back(std::move(subject));
  }
}

void TutorialUI::BindGuidePlaces(Binder& layout) {
  layout.Field("guidePlaces_", guidePlaces_);
  // PlaceGuide falls back on the first place, so there has to be one.
  if (guidePlaces_->ChildCount() == 0) layout.Fail("guidePlaces_ names no place for the guide");
  for (const Node* place : guidePlaces_->Children()) {
    // GuideAreaAt and StandAt take whatever is not a figure place for a bubble place, so a
    // misspelt name would otherwise pass unnoticed.
    if (place->Name() != kFigurePlace && place->Name() != kBubblePlace) {
      layout.Fail(
          fmt::format("a guide's place is \"{}\" or \"{}\", not \"{}\"", kFigurePlace, kBubblePlace, place->Name()));
    }
  }
}

// A tutorial whose scene ends must not leave the next battle under a tutorial's rules.
void TutorialUI::OnDestroy() {
  if (tutorialInfo_ != nullptr) DataMgr::Instance().isTutorialMode_g = false;
}

void TutorialUI::SetMaskTarget(int uiObjectIndex, std::string target) {
  // An index that the layout's list does not have throws std::out_of_range, so this has to follow
  // Bind. A mask that already stands keeps the target it was given.
  maskTargets_.at(uiObjectIndex) = std::move(target);
}

// Keeps a pointer, so the general must live as long as the overlay may show it. The pictures
// change now; a mask gets the general when SetTouchMask makes it.
void TutorialUI::SetPlayerGeneral(const GeneralEntity& general) {
  playerGeneral_ = &general;
  for (const Ref<Node>& picture : tutorialScreenShotImgs_) ShowPlayerGeneralIn(*picture);
}

void TutorialUI::ShowPlayerGeneralIn(const Node& root) const {
  if (playerGeneral_ == nullptr) return;
  root.Visit([this](const Node& node) {
    if (node.Name() != kPlayerUnit) return;
    node.Get<Image>()->SetPicture(PicturePaths::UnitBack(playerGeneral_->rank));
    node.Find("face")->Get<Image>()->SetPicture(PicturePaths::Face(*playerGeneral_));
    node.Find("frame")->Get<Image>()->SetPicture(PicturePaths::UnitFrame(playerGeneral_->rank));
  });
}

void TutorialUI::ShowTutorial(const TutorialInfo* info) {
  if (info == nullptr || info->phaseList_.empty()) return;
  // Clears away the mask and pending calls of a tutorial still running. It also resets the mode
  // flag and hides the overlay, so both are set after it.
  EndTutorial();
  DataMgr::Instance().isTutorialMode_g = true;
  SetActive(true);
  tutorialInfo_ = info;
  tutorialPhase_ = 0;
  tutorialEnd_ = false;
  guideShown_ = true;
  nextButton_->SetActive(false);
  backTouchBlock_->SetActive(true);
  bg_->SetActive(true);
  SetTutorial();
}

void TutorialUI::EndTutorial() {
  CancelCalls();
  DataMgr::Instance().isTutorialMode_g = false;
  tutorialInfo_ = nullptr;
  RemoveTouchMask();
  SetActive(false);
}

// Needs a running tutorial. ShowTutorial refuses an empty list and GoToNextPhase stops at the last
// entry, which keeps the index in range.
const TutorialPhaseInfo& TutorialUI::Phase() const { return tutorialInfo_->phaseList_[tutorialPhase_]; }

// The result points into maskTargets_. An index outside that list gives null too, and the mask
// then stays where its layout has it.
const std::string* TutorialUI::PointedTarget() const {
  const TutorialPhaseInfo& phase = Phase();
  if (!HasMask(phase) || phase.maskAnchor != TutorialAnchor::Object || !HasIndex(maskTargets_, phase.uiObjectIndex)) {
    return nullptr;
  }
  return &maskTargets_[phase.uiObjectIndex];
}

void TutorialUI::GoToNextPhase() {
  if (tutorialPhase_ + 1 >= std::ssize(tutorialInfo_->phaseList_)) return;
  ++tutorialPhase_;
  SetTutorial();
}

void TutorialUI::SetTutorial() {
  const TutorialPhaseInfo& phase = Phase();
  CancelCalls();  // a phase that was left early may still have its mask to come
  // PictureOf gives -1 for a message without a picture, which matches no index and hides them all.
  for (int i = 0; i < kPictureCount; ++i) tutorialScreenShotImgs_[i]->SetActive(i == PictureOf(phase.msgLocalId));
  PlayPhaseSound(phase.soundId);
  // Runs as the phase starts, before its message has been typed.
  PerformFixedAction(phase.msgLocalId);
  if (HasIndex(charSprites_, phase.charIndex)) charImg_->SetPicture(charSprites_[phase.charIndex]);
  PlaceGuide();

  switch (phase.nextType) {
    case TutorialNextType::NextByButton: Speak(true); break;
    // Next stays hidden while a message before a mask is typed: pressing it would skip the typing,
    // OnTypeEnd_ would not be raised, and no mask would come.
    case TutorialNextType::NextByMask:
      Speak(false);
      msgTextEffect_->OnTypeEnd_.Subscribe(this, &TutorialUI::OnTypeEndForNextByMask);
      break;
    case TutorialNextType::NextByMaskAndButton:
      Speak(false);
      msgTextEffect_->OnTypeEnd_.Subscribe(this, &TutorialUI::OnTypeEndForNextByMaskAndButton);
      break;
    case TutorialNextType::End:
      // A closing phase without a message ends the tutorial at once; with one, it waits for Next.
      if (phase.msgLocalId == 0) return EndTutorial();
      Speak(true);
      tutorialEnd_ = true;
      break;
  }
}

void TutorialUI::PerformFixedAction(int msgLocalId) {
  if (msgLocalId == kSpMessage) spGranted.Raise(kGrantedSp);
  if (msgLocalId == kDrawBoxMessage) SendTutorialGain();
}

void TutorialUI::OnFrame() {
  if (tutorialInfo_ == nullptr) return;
  // Once a mask points, the guide keeps her last place until SetTutorial places her for the next
  // phase.
  if (guideShown_) PlaceGuide();
  PlaceSkip();
}

std::vector<Rect> TutorialUI::SubjectRects() const {
  std::vector<Rect> rects;
  const auto addShown = [&rects](const std::string& target) {
    for (const Node* node : FindMaskTargets(target)) rects.push_back(node->CanvasRect());
  };
  const TutorialPhaseInfo& phase = Phase();
  if (const std::string* target = PointedTarget()) addShown(*target);
  // A mask over the lobby's bottom has no named target, so the root that holds it stands for what
  // is spoken of.
  if (HasMask(phase) && phase.maskAnchor == TutorialAnchor::LobbyBottom) {
    rects.push_back(touchMaskBottomRoot_->CanvasRect());
  }
  const int picture = PictureOf(phase.msgLocalId);
  if (picture >= 0) rects.push_back(tutorialScreenShotImgs_[picture]->CanvasRect());
  for (const GuideSubject& subject : guideSubjects_) {
    if (subject.msgLocalId == phase.msgLocalId) addShown(subject.target);
  }
  return rects;
}

// The area is measured where the guide stands now, stretched down to Next, and only then moved so
// that its top meets the place's. An area from row 600 to 900 and a place at row 100 give a shift
// of -500, and so 100 to 400.
Rect TutorialUI::GuideAreaAt(const Node& place) const {
  const bool withFigure = place.Name() == kFigurePlace;
  Rect area = (withFigure ? guideArea_ : bubbleArea_)->CanvasRect();
  // Next stands below her bubble in every phase but those that only a tap on the target ends.
  if (Phase().nextType != TutorialNextType::NextByMask) area.max.y = nextButton_->CanvasRect().max.y;
  const float shift = place.CanvasRect().min.y - area.min.y;
  area.min.y += shift;
  area.max.y += shift;
  return area;
}

// The order of the places is their priority: the first that touches no subject wins. With no
// subjects on screen that is the first of all.
void TutorialUI::PlaceGuide() {
  const std::vector<Rect> subjects = SubjectRects();
  const auto isFree = [&](const Node* place) {
    const Rect area = GuideAreaAt(*place);
    return std::ranges::none_of(subjects, [&](const Rect& s) { return !s.Intersection(area).IsEmpty(); });
  };
  const std::vector<Node*> places = guidePlaces_->Children();
  const auto free = std::ranges::find_if(places, isFree);
  StandAt(free != places.end() ? **free : *places.front());
}

// Moves the root by the distance still to go, so calling it every frame is harmless: a top at row
// 600 bound for row 100 raises the root by 500, and the next call moves it by 0.
void TutorialUI::StandAt(const Node& place) {
  const Rect area = GuideAreaAt(place);
  const Rect now = (place.Name() == kFigurePlace ? guideArea_ : bubbleArea_)->CanvasRect();
  // Canvas rows run down, the root's position up.
  tutorialAniRoot_->SetPosition(tutorialAniRoot_->Position() + Vec2{0, now.min.y - area.min.y});
  charImg_->SetActive(place.Name() == kFigurePlace);
}

void TutorialUI::PlaceSkip() {
  // While she speaks nothing below takes a tap, and Skip stands with her, beside Next.
  if (guideShown_) return exitButton_->SetWorldPosition(skipBesideGuide_->WorldPosition());
  std::vector<Rect> spokenOf = SubjectRects();
  if (touchMask_) spokenOf.push_back(touchMask_->CanvasRect());
  // Passing its own node keeps the overlay's buttons, Skip among them, out of the count.
  const std::vector<Rect> controls = ControlsOutside(GetNode());
  // Never on what she spoke of; elsewhere, where it hides the least of the controls below, none if it can.
  const auto hidden = [&](const Rect& place) {
    float area = 0;
    for (const Rect& control : controls) {
      // The clamp makes a place that misses the control count as 0; sides of -10 and -20 would
      // otherwise multiply to 200.
      const Vec2 size = glm::max(control.Intersection(place).Size(), Vec2{});
      area += size.x * size.y;
    }
    return area;
  };
  // Stays the choice if each place touches something she spoke of, so skipPlaces_ needs at least
  // one child.
  const Node* best = &skipPlaces_->Child(0);
  float leastHidden = std::numeric_limits<float>::infinity();
  for (const Node* place : skipPlaces_->Children()) {
    const Rect rect = place->CanvasRect();
    if (std::ranges::any_of(spokenOf, [&](const Rect& s) { return !s.Intersection(rect).IsEmpty(); })) continue;
    // Strictly less, so that of places that hide equally little the earliest in the layout wins,
    // and Skip does not hop between them.
    if (const float area = hidden(rect); area < leastHidden) {
      best = place;
      leastHidden = area;
    }
  }
  exitButton_->SetWorldPosition(best->WorldPosition());
}

void TutorialUI::Speak(bool withNextButton) {
  bg_->SetActive(withNextButton);
  nextButton_->SetActive(withNextButton);
  msgTextEffect_->CreateEffect(*msgText_, LocalText(Phase().msgLocalId));
}

void TutorialUI::OnTypeEndForNextByMask() {
  // Raised as soon as the typing ends, which leaves the host kReadingSeconds to bring the target
  // into view before the mask is made.
  if (Phase().msgLocalId == kDrawBoxMessage) drawBoxesWanted.Raise();
  if (Phase().msgLocalId == kCardListMessage) mostCopiesWanted.Raise();
  OnTypeEndForNextByMaskAndButton();
}

// Counted from the end of the typing, the guide leaves and the mask appears at 1 s, it has shrunk
// to its full fit at 1.5 s, and it takes taps at 2 s.
void TutorialUI::OnTypeEndForNextByMaskAndButton() {
  CallLater(kReadingSeconds, &TutorialUI::SetTutorialOut);
  CallLater(kReadingSeconds, &TutorialUI::SetTouchMask);
}

void TutorialUI::SetTouchMask() {
  const TutorialPhaseInfo& phase = Phase();
  const Template mask = Template::Find(phase.touchMaskName);
  // Without a mask the touch block would stay up with nothing to tap, so the tutorial ends
  // instead.
  if (!mask) {
    Log::Warning("tutorial {} ends early: there is no mask \"{}\"", tutorialInfo_->id, phase.touchMaskName);
    return EndTutorial();
  }

  const bool overTabs = phase.maskAnchor == TutorialAnchor::LobbyBottom;
  touchMaskBottomRoot_->SetActive(overTabs);
  TouchMask& made = mask.Instantiate<TouchMask>(overTabs ? *touchMaskBottomRoot_ : *touchMaskRoot_);
  touchMask_ = &made.GetNode();
  // A mask is a fresh copy of its template, so the player's general has to be put into each one.
  ShowPlayerGeneralIn(*touchMask_);
  if (const std::string* target = PointedTarget()) made.PointAt(*target);
  touchMask_->SetScale(kMaskStartScale);
  Animate(*touchMask_).ScaleTo({1, 1}, kMaskScaleSeconds, Ease::InQuad);

  CallLater(kMaskLockSeconds, &TutorialUI::DisableBackTouchBlock);
  if (phase.nextType == TutorialNextType::NextByMaskAndButton) {
    CallLater(kMaskLockSeconds, &TutorialUI::EnableNextButton);
  }
}

void TutorialUI::DisableBackTouchBlock() {
  // The block goes and the window opens in the same call, so the window never shows a target that
  // cannot be tapped yet.
  backTouchBlock_->SetActive(false);
  if (touchMask_) touchMask_->Get<TouchMask>()->Open();
}

void TutorialUI::RemoveTouchMask() {
  if (touchMask_) touchMask_->Destroy();
  touchMaskBottomRoot_->SetActive(false);
}

// Puts the block back up before the guide returns, so that the screen below takes no taps while
// she speaks.
void TutorialUI::ReturnFromMask() {
  RemoveTouchMask();
  backTouchBlock_->SetActive(true);
  SetTutorialIn();
}

void TutorialUI::SetTutorialIn() {
  guideShown_ = true;
  tutorialCharAni_->SetFlag("End", false);
  tutorialChatAni_->SetTrigger("StartAni");
}

void TutorialUI::SetTutorialOut() {
  guideShown_ = false;
  tutorialCharAni_->SetFlag("End", true);
  tutorialChatAni_->SetTrigger("EndAni");
}

void TutorialUI::OnTutorialMask() {
  if (tutorialInfo_ == nullptr) return;
  Log::Debug("OnTutorialMask");
  // Has to come before GoToNextPhase, which may end the tutorial: afterwards it would raise the
  // block and the guide again on a closed overlay.
  ReturnFromMask();
  GoToNextPhase();
}

void TutorialUI::OnNextButton() {
  SoundControl::Instance().StopSound();
  PlaySound(kClickSound);
  if (tutorialInfo_ == nullptr) return;
  // The first press completes the text and the second goes on.
  if (!msgTextEffect_->IsEndType()) return msgTextEffect_->OnSkip();
  if (tutorialEnd_) {
    // Further presses while the overlay is closing must not start the closing again.
    if (IsCallPending(&TutorialUI::EndTutorial)) return;
    SetTutorialOut();
    return CallLater(kClosingSeconds, &TutorialUI::EndTutorial);
  }
  // In such a phase Next stands beside the mask, which has to go before the next phase starts.
  if (Phase().nextType == TutorialNextType::NextByMaskAndButton) ReturnFromMask();
  GoToNextPhase();
}

void TutorialUI::OnAutoButton() { PlaySound(kClickSound); }

void TutorialUI::OnExitButton() {
  PlaySound(kClickSound);
  // Any other tutorial ends at once. This one keeps running behind the question, and ends if the
  // player confirms.
  if (tutorialInfo_ == nullptr || tutorialInfo_->id != kRewardTutorial) return EndTutorial();
  PopupControlUI& box = *PopupControlUI::Instance();
  box.ShowNotice(LocalText(DataMgr::TEXT_ASK_TUTORIAL_END), PopupState::ConfirmCancel);
  box.OnConfirmCallBack.Subscribe(this, &TutorialUI::OnConfirmExit);
}

void TutorialUI::OnConfirmExit(int) { EndTutorial(); }

void TutorialUI::SendTutorialGain() {
  Request(&Api::tutorialGainApi)
      .Handling({kRewardRefused})
      .IgnoringOtherCodes()
      .Send(this, &TutorialUI::OnTutorialGain);
}

void TutorialUI::OnTutorialGain(const Reply& reply) {
  if (reply.Result() == kRewardRefused) return Outcomes::ReportError(kRewardRefused);
  // All three values are read before one is stored. They are new totals that replace the old ones,
  // not amounts to add.
  const int gold = reply.Int("cashGold");
  const int64_t silver = reply.Int64("moneySilver");
  const int step = reply.Int("tutorialStep");

  MyInfo& me = DataMgr::Instance().myInfo_g;
  me.cashGold_ = gold;
  me.moneySilver_ = silver;
  me.tutorialStep_ = step;
  // Raised last, so that subscribers find the new values in myInfo_g.
  rewardPaid.Raise();
}

}  // namespace Vask
