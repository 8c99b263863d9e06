#pragma once

#include <string>

struct GeneralEntity;

/// The resource paths of pictures that go by a number. One out of range gives the empty path, which draws nothing.
namespace Vask::PicturePaths {

std::string Face(const GeneralEntity& general);
std::string CardArt(const GeneralEntity& general);

std::string CardFrame(int grade);
std::string CardBack(int grade);
std::string UnitFrame(int grade);
std::string UnitBack(int grade);
/// The lowest grade has none.
std::string Crest(int grade);
std::string PlayType(int playType);
std::string Category(int category);

std::string NationEmblem(int nation);
std::string NationToken(int nation);
std::string Bond(int nation);
std::string Castle(int nation);
/// By `GetRankIconIndex` or `GetLobbyRankIconIndex`.
std::string TierPair(int iconIndex);
std::string Boss(int bossId);

}  // namespace Vask::PicturePaths

namespace Vask {

/// Two tiers share an icon; a tier that does not exist has the first.
int GetRankIconIndex(int tier);
/// The lobby's: the top tier alone has the last icon, so the tier below it shares the one before. Beyond the top, the
/// top's.
int GetLobbyRankIconIndex(int tier);

}  // namespace Vask
