#include "battle/ReplayControl.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "battle/ui/BattleUI.h"
#include "board/Board.h"
#include "core/DataMgr.h"
#include "core/tables/GameTypes.h"
#include "core/util/NumberList.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "match/CmdHandler.h"

namespace Vask {
namespace {

/// "3 IronLotus": the nation, then the name. One key, so that the end of a battle writes the settings once.
constexpr std::string_view kOpponentKey = "ReplayOpponent";

/// The battle's mode, stage, regions, its opponent's strength and the player's, as numbers parted by spaces
/// (`RecordedBattle`).
constexpr std::string_view kBattleKey = "ReplayBattle";

enum ModeFlag : int {
  kCooperative = 1 << 0,
  kComputer = 1 << 1,
  kGeneralStage = 1 << 2,
  kHistoryStage = 1 << 3,
  kOccupy = 1 << 4,
  kSuppress = 1 << 5,
};
constexpr int kEveryMode = (1 << 6) - 1;
constexpr int kStageModes = kGeneralStage | kHistoryStage | kOccupy | kSuppress;

/// What the lobby chose for a battle besides its seed, decks and commands: with the present settings instead, its
/// replay would be another battle.
struct RecordedBattle {
  int modes = 0;
  int stageId = 0;
  int difficulty = 0;
  int occupyRegion = 0;
  int suppressRegion = 0;
  int enemyCriticalDamage = 0;
  Deck enemyClassLevels{};
  Deck enemyAwakenLevels{};
  /// The player's, as strong as they were; none in a record from before they were kept, which deals the present ones.
  std::optional<ReplayControl::Strength> player;
};
constexpr size_t kDeckSize = GameConstants::MAX_CARD_DECK_SLOT;
constexpr size_t kBattleNumbers = 6 + 2 * kDeckSize;
constexpr size_t kBattleNumbersWithPlayer = kBattleNumbers + 2 + 2 * kDeckSize;

/// The player's strength in the replay being played, as `ChooseRecordedBattle` read it.
std::optional<ReplayControl::Strength>& ChosenPlayer() {
  static std::optional<ReplayControl::Strength> chosen;
  return chosen;
}

int ModesOf(const DataMgr& data) {
  const std::pair<bool, ModeFlag> flags[] = {
      {data.bCooperationMode_g, kCooperative},   {data.bPvpBotMode_g, kComputer},
      {data.bStageGeneralMode_g, kGeneralStage}, {data.bStageHistoryMode_g, kHistoryStage},
      {data.bNationOccupyMode_g, kOccupy},       {data.bNationSuppressMode_g, kSuppress}};
  int modes = 0;
  for (const auto& [set, flag] : flags) modes |= set ? flag : 0;
  return modes;
}

std::string DescribeBattle(const DataMgr& data) {
  std::vector<int> numbers = {ModesOf(data),
                              data.stageId_g,
                              data.stageHistoryDifficulty_g,
                              data.nationOccupyInfo_g.currentBattleRegion_,
                              data.nationSuppressInfo_g.currentBattleRegion_,
                              data.enemyTotalCriticalDamage_};
  numbers.insert(numbers.end(), data.enemyTeamCardDeckClassLevels_g.begin(), data.enemyTeamCardDeckClassLevels_g.end());
  numbers.insert(numbers.end(), data.enemyTeamCardDeckAwakenLevels_g.begin(),
                 data.enemyTeamCardDeckAwakenLevels_g.end());
  numbers.push_back(data.myInfo_g.accountLevel_);
  numbers.push_back(data.totalCriticalDamage_g);
  const auto& cards = Board::Of(false).myGeneralDeck;
  for (const GeneralData& card : cards) numbers.push_back(card.cardClassLevel);
  for (const GeneralData& card : cards) numbers.push_back(card.awakenLevel);
  return NumberList::TextOf(numbers);
}

/// A settings value as the log shows it: a hand-edited one may be megabytes long, and a log line of it at every tap
/// of the replay button would fill the disk.
std::string AsLogged(std::string_view stored) {
  constexpr size_t kLoggedBytes = 80;
  if (stored.size() <= kLoggedBytes) return fmt::format("\"{}\"", stored);
  return fmt::format("\"{}...\" ({} bytes)", stored.substr(0, kLoggedBytes), stored.size());
}

bool InRange(const Deck& levels, int lowest, int highest) {
  return std::all_of(levels.begin(), levels.end(), [&](int level) { return level >= lowest && level <= highest; });
}

bool IsRegion(int region, int regions) { return region >= 0 && region < regions; }

bool IsSound(const ReplayControl::Strength& player) {
  return player.accountLevel >= 1 && player.criticalDamage >= 0 &&
         InRange(player.classLevels, 1, DataMgr::MAX_CLASS_LEVEL) &&
         InRange(player.awakenLevels, 0, DataMgr::MAX_AWAKEN_LEVEL);
}

bool IsSound(const RecordedBattle& battle, const DataMgr& data) {
  const int stages = battle.modes & kStageModes;
  // Only the computer is dealt the kept levels; elsewhere they are those of no card, or of the player's.
  const int lowestClass = (battle.modes & kComputer) != 0 ? 1 : 0;
  // A nation battle is fought in one of its mode's regions; the other mode's region is not applied.
  const bool region = (stages & kOccupy) != 0     ? IsRegion(battle.occupyRegion, OccupyRegion::MAX)
                      : (stages & kSuppress) != 0 ? IsRegion(battle.suppressRegion, SuppressRegion::MAX)
                                                  : true;
  const StageWaveInfo* waves = data.GetStageWaveInfo(battle.stageId);
  const bool stage = (stages & kHistoryStage) != 0   ? data.GetStageStory(battle.stageId) != nullptr
                     : (stages & kGeneralStage) != 0 ? data.GetStageGeneral(battle.stageId) != nullptr
                     : stages != 0                   ? waves != nullptr && !waves->waveList_.empty()
                                                     : true;
  // The lobby starts a stage by itself, never as a match that found the computer.
  const bool alone = stages == 0 || (battle.modes & kComputer) == 0;
  return (battle.modes & ~kEveryMode) == 0 && (stages & (stages - 1)) == 0 && stage && alone && region &&
         battle.difficulty >= 0 && battle.difficulty < DataMgr::MAX_HISTORY_DIFFICULTY &&
         battle.enemyCriticalDamage >= 0 && InRange(battle.enemyClassLevels, lowestClass, DataMgr::MAX_CLASS_LEVEL) &&
         InRange(battle.enemyAwakenLevels, 0, DataMgr::MAX_AWAKEN_LEVEL) && (!battle.player || IsSound(*battle.player));
}

/// None before the first record that kept its battle, or when the stored one cannot be read.
std::optional<RecordedBattle> ReadBattle(const DataMgr& data) {
  const std::string stored = Settings::Instance().GetString(kBattleKey);
  if (stored.empty()) return std::nullopt;
  // A record from before the player's strength was kept is shorter.
  std::optional<std::vector<int>> numbers = NumberList::Read(stored, kBattleNumbersWithPlayer);
  if (!numbers) numbers = NumberList::Read(stored, kBattleNumbers);
  std::optional<RecordedBattle> battle;
  if (numbers) {
    const std::vector<int>& n = *numbers;
    battle = RecordedBattle{.modes = n[0],
                            .stageId = n[1],
                            .difficulty = n[2],
                            .occupyRegion = n[3],
                            .suppressRegion = n[4],
                            .enemyCriticalDamage = n[5]};
    std::copy_n(n.begin() + 6, kDeckSize, battle->enemyClassLevels.begin());
    std::copy_n(n.begin() + 6 + kDeckSize, kDeckSize, battle->enemyAwakenLevels.begin());
    if (n.size() == kBattleNumbersWithPlayer) {
      const auto player = n.begin() + kBattleNumbers;
      battle->player = ReplayControl::Strength{.accountLevel = player[0], .criticalDamage = player[1]};
      std::copy_n(player + 2, kDeckSize, battle->player->classLevels.begin());
      std::copy_n(player + 2 + kDeckSize, kDeckSize, battle->player->awakenLevels.begin());
    }
  }
  if (!battle || !IsSound(*battle, data)) {
    Log::Warning("{}: {} names no battle, and the replay plays in the present mode", kBattleKey, AsLogged(stored));
    return std::nullopt;
  }
  return battle;
}

void Apply(const RecordedBattle& battle, DataMgr& data) {
  data.ClearModeFlags();
  data.bCooperationMode_g = (battle.modes & kCooperative) != 0;
  data.bPvpBotMode_g = (battle.modes & kComputer) != 0;
  data.bStageGeneralMode_g = (battle.modes & kGeneralStage) != 0;
  data.bStageHistoryMode_g = (battle.modes & kHistoryStage) != 0;
  data.bNationOccupyMode_g = (battle.modes & kOccupy) != 0;
  data.bNationSuppressMode_g = (battle.modes & kSuppress) != 0;
  data.stageId_g = battle.stageId;
  data.stageHistoryDifficulty_g = battle.difficulty;
  data.stageHistoryInfo_g = data.bStageHistoryMode_g ? data.GetStageStory(battle.stageId) : nullptr;
  if (data.bNationOccupyMode_g) data.nationOccupyInfo_g.currentBattleRegion_ = battle.occupyRegion;
  if (data.bNationSuppressMode_g) data.nationSuppressInfo_g.currentBattleRegion_ = battle.suppressRegion;
  // The computer's cards as the record deals them, so that their levels are those that it fought with.
  data.enemyTeamCardDeckIds_g = data.replayInfo_g.enemyCardDeckSettings;
  data.enemyTeamCardDeckClassLevels_g = battle.enemyClassLevels;
  data.enemyTeamCardDeckAwakenLevels_g = battle.enemyAwakenLevels;
  data.enemyTotalCriticalDamage_ = battle.enemyCriticalDamage;
  // The lobby works the player's critical damage out again from the cards when the replay leads back to it.
  if (battle.player) data.totalCriticalDamage_g = battle.player->criticalDamage;
  ChosenPlayer() = battle.player;
}

/// Writes the replay's file, the opponent it names and the battle it was at one place, since the one without the
/// others would name the wrong opponent or play another battle. A file that cannot be written keeps the replay before,
/// and so its opponent and battle.
void Keep(const DataMgr& data) {
  if (!data.SaveReplay()) return;
  Settings::Instance().SetString(kOpponentKey,
                                 fmt::format("{} {}", data.pickEnemyNation_g, BattleUI::Instance()->EnemyName()));
  Settings::Instance().SetString(kBattleKey, DescribeBattle(data));
}

Deck IdsOf(const Board& board) {
  Deck ids{};
  for (size_t slot = 0; slot < ids.size(); ++slot) {
    const GeneralEntity* general = board.myGeneralDeck[slot].generalInfo;
    ids[slot] = general != nullptr ? general->id : 0;
  }
  return ids;
}

}  // namespace

std::optional<int> ReplayControl::KeptSeed() {
  const DataMgr& data = DataMgr::Instance();
  if (!data.bReplayMode_g || data.replayInfo_g.randomSeed_ == 0) return std::nullopt;
  return data.replayInfo_g.randomSeed_;
}

const ReplayControl::Strength* ReplayControl::KeptPlayer() {
  const std::optional<Strength>& player = ChosenPlayer();
  return DataMgr::Instance().bReplayMode_g && player ? &*player : nullptr;
}

std::optional<ReplayControl::CardStrength> ReplayControl::KeptStrength(int generalId) {
  const Strength* player = KeptPlayer();
  const Deck& ids = DataMgr::Instance().replayInfo_g.myCardDeckSettings;
  const auto slot = std::find(ids.begin(), ids.end(), generalId);
  if (player == nullptr || slot == ids.end()) return std::nullopt;
  const auto index = static_cast<size_t>(slot - ids.begin());
  return CardStrength{.classLevel = player->classLevels.at(index), .awakenLevel = player->awakenLevels.at(index)};
}

const Deck* ReplayControl::KeptDeck(bool second) {
  const DataMgr& data = DataMgr::Instance();
  const Deck& kept = second ? data.replayInfo_g.enemyCardDeckSettings : data.replayInfo_g.myCardDeckSettings;
  if (!data.bReplayMode_g || kept == Deck{}) return nullptr;
  return &kept;
}

void ReplayControl::StartBattle() {
  CmdHandler::Instance()->QueueInTime(DataMgr::Instance().replayInfo_g.replayCmdList_);
}

void ReplayControl::Record() {
  DataMgr& data = DataMgr::Instance();
  ReplayInfo& record = data.replayInfo_g;
  record.replayCmdList_ = CmdHandler::Instance()->cmdListForSave_;
  record.randomSeed_ = data.bRoomMaster_g ? data.myRandomSeed_g : data.enemyRandomSeed_g;
  record.myCardDeckSettings = IdsOf(Board::Of(false));
  record.enemyCardDeckSettings = IdsOf(Board::Of(true));
  // The kept replay is that of the last battle that was not online and not the tutorial's, with its opponent.
  if (!data.bPvpMode_g && !underTheTutorial_) Keep(data);
}

void ReplayControl::ChooseRecordedBattle() {
  DataMgr& data = DataMgr::Instance();
  ChosenPlayer().reset();
  if (const std::optional<RecordedBattle> battle = ReadBattle(data)) {
    Apply(*battle, data);
  } else {
    data.bPvpBotMode_g = false;
  }
  data.bPvpMode_g = false;
  data.bReplayMode_g = true;
}

std::optional<ReplayControl::Opponent> ReplayControl::RecordedOpponent() {
  const std::string stored = Settings::Instance().GetString(kOpponentKey);
  if (stored.empty()) return std::nullopt;
  const std::string_view text = stored;
  const size_t space = std::min(text.find(' '), text.size());
  Opponent opponent{.name = std::string(text.substr(std::min(space + 1, text.size())))};
  const auto [end, error] = std::from_chars(text.data(), text.data() + space, opponent.nation);
  if (opponent.name.empty() || error != std::errc{} || end != text.data() + space || !IsNation(opponent.nation)) {
    Log::Warning("{}: {} names no opponent, and the replay draws one", kOpponentKey, AsLogged(stored));
    return std::nullopt;
  }
  return opponent;
}

}  // namespace Vask
