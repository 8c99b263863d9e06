/*
 * Makes cards from the general table and finds them by a linear scan; a card points at its table
 * row, so the row must outlive it.
 */
#include "core/records/CardDeckInfo.h"

#include "core/DataMgr.h"

namespace Vask {

CardPtr MakeCard(int generalId, int haveCnt) {
  const GeneralEntity* general = DataMgr::Instance().GetGeneral(generalId);
  if (general == nullptr) return nullptr;
  return std::make_shared<CardDeckInfo>(CardDeckInfo{.id = generalId,
                                                     .classLevel = DataMgr::GetGeneralDefaultClassLevel(general->rank),
                                                     .haveCnt = haveCnt,
                                                     .generalInfo_ = general});
}

// Each entry is dereferenced, so a null from `MakeCard` must not get into the list.
CardPtr FindCard(const std::vector<CardPtr>& cards, int generalId) {
  for (const CardPtr& card : cards) {
    if (card->id == generalId) return card;
  }
  return nullptr;
}

}  // namespace Vask
