/*
 * Builds picture paths by joining a fixed stem and a number. Numbered does the range check, and
 * ByGrade and ByNation give it the bounds of their enums. The rank icon functions at the end turn
 * a tier into the index that TierPair takes.
 */
#include "core/views/PicturePaths.h"

#include <algorithm>

#include "core/tables/GameConstants.h"
#include "core/tables/GameTypes.h"
#include "core/tables/GeneralRows.h"

namespace Vask::PicturePaths {
namespace {

constexpr int kPlayTypes = 4;
constexpr int kCategories = 5;
constexpr int kBosses = 5;

// Both bounds are inclusive: with 1 to 5, "Boss/" and 3 give "Boss/3", while 6 gives the empty
// path.
std::string Numbered(const char* stem, int number, int first, int last) {
  return number >= first && number <= last ? stem + std::to_string(number) : std::string();
}
std::string ByGrade(const char* stem, int grade) { return Numbered(stem, grade, 0, CardGrade::MAX - 1); }
std::string ByNation(const char* stem, int nation) { return Numbered(stem, nation, 0, NationType::MAX - 1); }

}  // namespace

// The resource id goes in unchecked, so unlike the numbered pictures these two never give an empty
// path.
std::string Face(const GeneralEntity& general) { return "FaceIcon/ICon" + std::to_string(general.resourceId); }
std::string CardArt(const GeneralEntity& general) { return "CardImg/" + std::to_string(general.resourceId); }

std::string CardFrame(int grade) { return ByGrade("Frame/Grade", grade); }
std::string CardBack(int grade) { return ByGrade("Frame/Back", grade); }
std::string UnitFrame(int grade) { return ByGrade("Frame/Unit", grade); }
std::string UnitBack(int grade) { return ByGrade("Frame/UnitBack", grade); }
std::string Crest(int grade) { return Numbered("Frame/Deco", grade, CardGrade::Rare, CardGrade::Legend); }
std::string PlayType(int playType) { return Numbered("Icon/PlayType", playType, 0, kPlayTypes - 1); }
std::string Category(int category) { return Numbered("Icon/Category", category, 1, kCategories); }

std::string NationEmblem(int nation) { return ByNation("Nation/Emblem", nation); }
std::string NationToken(int nation) { return ByNation("Icon/Token", nation); }
std::string Bond(int nation) { return ByNation("Icon/Couple", nation); }
std::string Castle(int nation) { return ByNation("Battle/Castle", nation); }
std::string TierPair(int iconIndex) {
  return Numbered("Tier/Pair", iconIndex, 0, GetRankIconIndex(GameConstants::TopPvpTier));
}
std::string Boss(int bossId) { return Numbered("Boss/", bossId, 1, kBosses); }

}  // namespace Vask::PicturePaths

namespace Vask {

// Whole division pairs the tiers: 0 and 1 give 0, 2 and 3 give 1.
int GetRankIconIndex(int tier) { return tier >= 0 && tier <= GameConstants::TopPvpTier ? tier / 2 : 0; }

int GetLobbyRankIconIndex(int tier) {
  const int topIcon = GetRankIconIndex(GameConstants::TopPvpTier);
  // The cap keeps the last icon for the top tier. If the top were 9, its icon would be 4; tier 8
  // would also halve to 4 but is held to 3.
  return tier >= GameConstants::TopPvpTier ? topIcon : std::min(GetRankIconIndex(tier), topIcon - 1);
}

}  // namespace Vask
