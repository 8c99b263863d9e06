#pragma once

#include <memory>
#include <vector>

struct GeneralEntity;

namespace Vask {

/// A general's card, owned or not.
struct CardDeckInfo {
  int id = 0;  ///< the general
  int classLevel = 1;
  int haveCnt = 0;  ///< copies towards the next class level
  int awakenLevel_ = 0;
  const GeneralEntity* generalInfo_ = nullptr;
};

/// Cards are shared, so that a view can go on showing one while the list it came from is rebuilt.
using CardPtr = std::shared_ptr<CardDeckInfo>;

/// A card of that general at its grade's starting class level; null when the table has no such general.
CardPtr MakeCard(int generalId, int haveCnt = 0);

/// The first card of that general, or null.
CardPtr FindCard(const std::vector<CardPtr>& cards, int generalId);

}  // namespace Vask
