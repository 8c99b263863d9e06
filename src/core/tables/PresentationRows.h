#pragma once

#include <string>
#include <vector>

#include "core/tables/GameTypes.h"
#include "core/tables/Row.h"

/// One text in the five languages.
struct LocalizeTextEntity {
  int Id = 0;
  std::string krString;
  std::string enString;
  std::string jpString;
  std::string cnString;
  std::string twString;

  TABLE_COLUMNS(Id, krString, enString, jpString, cnString, twString)
  Vask::RowKey Key() const { return {Id}; }
};

namespace Vask {

/// A visual effect.
struct EffectInfo {
  static constexpr int kPooledParticleType = 2;

  int id_ = 0;
  int type_ = 0;
  int soundId_ = 0;  ///< played with it when above 0
  std::string resourceName_;
  int effectPoolIndex_ = 0;
  int addParent_ = 0;  ///< 1: it follows its target
  std::string aniName_;

  RowKey Key() const { return {id_}; }
};

/// An effect sound or a piece of music.
struct SoundInfo {
  int id = 0;
  SoundType type{};
  std::string resourceName;

  RowKey Key() const { return {id}; }
};

/// One message of a tutorial, and what the player must do to go on.
struct TutorialPhaseInfo {
  int msgLocalId = 0;
  int soundId = 0;
  TutorialNextType nextType{};
  TutorialAnchor maskAnchor{};
  int charIndex = 0;
  int uiObjectIndex = 0;
  std::string faceIcon;
  std::string touchMaskName;
};

/// A tutorial.
struct TutorialInfo {
  int id = 0;
  int charLocalId = 0;
  std::vector<TutorialPhaseInfo> phaseList_;

  RowKey Key() const { return {id}; }
};

}  // namespace Vask
