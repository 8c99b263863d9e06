#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Prelude.h"

struct GeneralEntity;

namespace Vask {

class Reply;
class TypeEffect;
struct TutorialInfo;
struct TutorialPhaseInfo;

/// The tutorial overlay, which the lobby and the battle both show: a guide who speaks, and masks that leave one thing
/// to tap. It knows neither host: they name its targets and subscribe to its events (docs/tutorials.md).
/// Layout: Title/TutorialUI.
class TutorialUI : public Component {
 public:
  /// Null is ignored.
  void ShowTutorial(const TutorialInfo* info);
  void EndTutorial();

  /// For every tap on something that a tutorial may point at. Does nothing while the overlay is hidden.
  void OnTutorialMask();
  /// Completes the message if it is still being typed, and otherwise goes on.
  void OnNextButton();
  void OnExitButton();
  void OnAutoButton();
  bool IsNextButtonShown() const { return nextButton_->IsActive(); }

  /// Replaces a target that the layout lists with one that depends on the player.
  void SetMaskTarget(int uiObjectIndex, std::string target);
  /// The pictures and the masks' gestures show this general wherever they show the player's own.
  void SetPlayerGeneral(const GeneralEntity& general);

  /// The guide gives the player's board so many SP.
  Event<int> spGranted;
  /// The tutorial reward has changed the player's gold and silver.
  Event<> rewardPaid;
  /// The next mask points at the shop's draw boxes, which have to be in view.
  Event<> drawBoxesWanted;
  /// The next mask points at the first card of the list, which has to be the one with the most copies.
  Event<> mostCopiesWanted;

  void Bind(Binder& layout) override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  static constexpr int kPictureCount = 4;

  /// Something more that a message speaks of, which the guide leaves free.
  struct GuideSubject {
    int msgLocalId = 0;
    std::string target;  ///< as `FindMaskTargets` reads it
  };

  /// Reads the host's "message:target" list of what its messages speak of.
  void BindGuideSubjects(Binder& layout);
  /// Reads the host's places for the guide, in the order she tries them.
  void BindGuidePlaces(Binder& layout);
  /// Null unless the phase's mask is anchored to one of the host's targets.
  const std::string* PointedTarget() const;
  /// Where the present phase's target, picture and subjects are, on the canvas.
  std::vector<Rect> SubjectRects() const;
  const TutorialPhaseInfo& Phase() const;
  void SetTutorial();
  void PerformFixedAction(int msgLocalId);
  void Speak(bool withNextButton);
  /// Puts the guide in the first of the host's places where she leaves free what the phase speaks of, or else in the
  /// first place of all.
  void PlaceGuide();
  /// What she covers in that place: her figure, bubble and Next, or her bubble and Next alone.
  Rect GuideAreaAt(const Node& place) const;
  void StandAt(const Node& place);
  /// Puts Skip beside Next while the guide speaks, and otherwise where it covers no control of the screen below and
  /// nothing that she spoke of.
  void PlaceSkip();
  void GoToNextPhase();

  void OnTypeEndForNextByMask();
  void OnTypeEndForNextByMaskAndButton();
  void SetTouchMask();
  void RemoveTouchMask();
  void ShowPlayerGeneralIn(const Node& root) const;
  void ReturnFromMask();
  void SetTutorialIn();
  void SetTutorialOut();
  void EnableNextButton() { nextButton_->SetActive(true); }
  /// From now on the mask takes taps, and shows what to tap.
  void DisableBackTouchBlock();

  void OnConfirmExit(int result);
  void SendTutorialGain();
  void OnTutorialGain(const Reply& reply);

  Ref<Text> msgText_;
  Ref<TypeEffect> msgTextEffect_;
  Ref<Node> nextButton_;
  Ref<Node> bg_;
  Ref<Node> backTouchBlock_;
  Ref<Node> touchMaskRoot_;
  Ref<Node> touchMaskBottomRoot_;
  std::array<Ref<Node>, kPictureCount> tutorialScreenShotImgs_;
  Ref<Image> charImg_;
  Ref<Animator> tutorialCharAni_;
  Ref<Animator> tutorialChatAni_;
  std::vector<std::string> charSprites_;
  /// What masks anchored `Object` point at, by their `uiObjectIndex`.
  std::vector<std::string> maskTargets_;
  std::vector<GuideSubject> guideSubjects_;
  Ref<Node> tutorialAniRoot_;
  Ref<Node> guideArea_;
  Ref<Node> bubbleArea_;
  /// Each child is a `figure` or a `bubble` place, whose top is where that area's top goes.
  Ref<Node> guidePlaces_;
  Ref<Node> skipPlaces_;
  Ref<Node> skipBesideGuide_;
  Ref<Node> exitButton_;
  /// The guide speaks, rather than a mask pointing.
  bool guideShown_ = false;

  const TutorialInfo* tutorialInfo_ = nullptr;
  int tutorialPhase_ = 0;
  /// The present phase is the closing one.
  bool tutorialEnd_ = false;
  Ref<Node> touchMask_;
  /// Null until the host names one.
  const GeneralEntity* playerGeneral_ = nullptr;
};

}  // namespace Vask
