#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RunSingleton.h"
#include "core/TextIds.h"
#include "core/records/MailData.h"
#include "core/records/MyAchieve.h"
#include "core/records/MyInfo.h"
#include "core/records/NationInfo.h"
#include "core/records/OptionInfo.h"
#include "core/records/PvpServerInfo.h"
#include "core/records/ReplayInfo.h"
#include "core/tables/BattleInfo.h"
#include "core/tables/GameTables.h"
#include "core/tables/MorvixSystemInfo.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"

namespace Vask {

/// What the lobby does when the player comes back from a battle.
enum class BattleNextType {
  None,
  GoToHistoryList,
  GoToGeneralList,
  GoToRestartHistory,
  GoToNextBattleHistory,
  GoToNextBattleGeneral,
  GoToChallenge,
  GoToRestartOccupy,
  GoToRestartSuppress,
  GoToOccuppyUI,
  GoToSuppressUI
};

/// The state that all scenes share: the login, the profile, the tables, and what the lobby and the battle hand to each
/// other. The tables, their lookups and the constants are those of `GameTables`; a row stays valid for the whole run.
class DataMgr : public GameTables, public TextIds, public RunSingleton<DataMgr> {
 public:
  DataMgr();
  ~DataMgr();

  /// In the current language; "none" for an id without a row.
  const std::string& GetLocalExcelText(int textId) const { return GetText(textId, currentLanguage_g); }
  /// The comma-separated numbers of a text. An item that is no number is logged and left out.
  static std::vector<int> GetIntList(std::string_view intList);

  // The game server
  /// Stores the record and fills `dns_g` from it and from `serverOverride_`.
  void SetSystemInfo(MorvixSystemInfo systemInfo);
  /// The address of a server operation: `ApiUrl(&MorvixSystemInfo::LoginApi)`.
  std::string ApiUrl(std::string MorvixSystemInfo::*path) const;

  // Cards
  CardPtr GetNotMyCardDeck(int id) const { return FindCard(g_notMyCardDeckList, id); }
  /// Works `totalCriticalDamage_g` out from the owned cards and the account level.
  void ResetCriticalDamage();

  // Battles
  /// The flags of a practice battle against the computer, from which each launch sets its own.
  void ClearModeFlags();
  /// A stage or nation battle, in which the second board is the player's own second lane.
  bool IsTwoLaneMode() const;
  /// A random enemy of the co-operative mode, with one draw; null when there is none.
  const GeneralEntity* GetCoopEnemy() const;
  /// The SP that the next in-battle level costs.
  static int GetInGameUnitLevelUpCost(int currentLevel);
  /// How much harder a general stage has grown after being played so many times.
  static int GetGeneralStageEnemyHp(int playCnt);
  static int GetGeneralStageEnemyMoveSpeedUpRate(int playCnt);
  static int GetGeneralStageEnemyCriticalRateDown(int playCnt);
  static int GetGeneralStageEnemyCriticalDamageDown(int playCnt);

  // Shop picks; null when there is nothing to pick. The last two draw by `displayRate`.
  const ShopInfo* GetShopCategory1() const;
  const ShopInfo* GetShopCategory2() const;
  const ShopInfo* GetShopCategory3(int slotIndex) const;

  // Colours. An index out of range gives the colour that one of the first four gave last.
  Engine::Color GetNationColor(int nation);
  Engine::Color GetBulletColor(int nation);
  Engine::Color GetNationRankColor(int nation);
  Engine::Color GetShopDayColor(int rank);
  Engine::Color GetGradeColor(int rank) const;

  // Missions. A pointer to a quest lasts until its list changes.
  MyQuestData* GetMyDayQuest(int id);
  MyQuestData* GetMyAchieve(int id);
  /// Adds to every quest that counts this, up to its goal; raises `missionProgressChanged_`; saves.
  void UpdateMissionProgress(MissionType questConditionType, int addProgressCnt);
  Engine::Event<> missionProgressChanged_;

  // The local files. A load that answers false has changed nothing; a file that it cannot read is set aside.
  void SaveAchieve() const;
  bool LoadAchieve();
  /// Where those two keep the progress of the account that has logged in, which is a file of that account's own;
  /// before any login, "/achieve.dat".
  std::string achieveFile_ = "/achieve.dat";
  /// False when the file could not be written, and then holds the replay before.
  bool SaveReplay() const;
  bool LoadReplay();

  // The player
  MyInfo myInfo_g;
  MyAchieve myAchieve_g;
  OptionInfo optionInfo_g;
  NationOccupyInfo nationOccupyInfo_g;
  NationSuppressInfo nationSuppressInfo_g;
  std::vector<MailData> myMailList_g;
  ReplayInfo replayInfo_g;
  std::vector<CardPtr> g_notMyCardDeckList;            ///< the generals still to be collected
  std::array<int, CardGrade::MAX> maxCardOverCnt_g{};  ///< drawn copies beyond the limit, by grade
  int totalCriticalDamage_g = 0;                       ///< percent
  int buffEventId_g = 0;
  int buffEventRemainTime_g = 0;  ///< seconds
  bool isTutorialMode_g = false;

  // Start-up
  BattleInfo battleInfo_g;
  MorvixSystemInfo systemInfo_g;
  std::array<std::string, 5> dns_g;  ///< the base address of each `ServerType`
  std::string serverOverride_;       ///< if not empty, stands in for the address of the configured server type
  bool bBuiltInServer_ = false;      ///< `serverOverride_` is the server that the game runs itself
  bool bTablesLoaded_ = false;

  // The login
  std::string loginToken_g;
  std::string userID_g;
  int serverId_g = 0;
  std::string csCode_g;
  std::string platformId_g;
  LanguageType currentLanguage_g = LanguageType::English;
  int maintenanceTime_g = 0;  ///< seconds
  std::vector<PvpServerInfo> pvpServerList_;

  // The mode of the next battle
  bool bReplayMode_g = false;
  bool bPvpMode_g = false;  ///< online, against a person or with one
  bool bCooperationMode_g = false;
  bool bPvpBotMode_g = false;  ///< the computer stands in for a person who was not found
  bool bStageGeneralMode_g = false;
  bool bStageHistoryMode_g = false;
  bool bNationOccupyMode_g = false;
  bool bNationSuppressMode_g = false;
  int stageId_g = 0;
  int stageHistoryDifficulty_g = 0;
  const StageStoryEntity* stageHistoryInfo_g = nullptr;
  int pickEnemyNation_g = 0;
  int pickSlot_g = -1;  ///< a deck slot, or -1 for none
  bool cheatNoDamage_g = false;
  /// The pilot's: the seed of every battle outside a match, in place of one from the clock.
  std::optional<int> fixedBattleSeed_g;

  // The match
  bool bRoomMaster_g = false;
  int myRandomSeed_g = 0;
  int enemyRandomSeed_g = 0;
  std::string matchID_g;
  std::string matchUserID_g;
  int roomType_ = 0;  ///< 0 one against one, 1 co-operative
  int startBossId_ = 0;
  bool bPlayerBattleReady_ = false;
  bool bNetPlayerBattleReady_ = false;

  // The opponent
  std::string enemyNickName_;
  int enemyPvpRankPoint_ = 0;
  int enemyAccountLevel_ = 0;
  int enemyNation_ = 0;
  int enemyTotalCriticalDamage_ = 0;
  Deck enemyTeamCardDeckIds_g{};
  Deck enemyTeamCardDeckClassLevels_g{};
  Deck enemyTeamCardDeckAwakenLevels_g{};

  // Between scenes
  std::string nextScene_g;  ///< what the loading scene loads
  BattleNextType battleNextType_g = BattleNextType::None;
  int prevStageGeneralId_g = 0;
  bool bFromTitle_ = true;
  bool bFormBattle_ = false;

 private:
  Engine::Color nationColor_;
};

/// Short for `DataMgr::Instance().GetLocalExcelText(textId)`.
const std::string& LocalText(int textId);

}  // namespace Vask
