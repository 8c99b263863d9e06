#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "core/Prelude.h"
#include "core/tables/GameConstants.h"
#include "core/tables/GameTypes.h"
#include "engine/device/Storage.h"

struct BossEntity;
struct GeneralEntity;

namespace Vask {

class BattleGameModeBase;
class BattleUI;
class Reply;
class Request;

/// Runs one battle: picks its mode from what the lobby left in `DataMgr`, starts it when both sides are ready, keeps
/// the castles, ends it once and uploads the result.
class BattleMainMgr : public Component, public SceneInstance<BattleMainMgr> {
 public:
  static constexpr int kDeckSize = GameConstants::MAX_CARD_DECK_SLOT;
  /// How far the two-lane layout moves each board towards the middle, in world units.
  static constexpr float kLaneShift = 0.6f;

  /// What a side earns a crown for; the index into its crowns.
  enum Crown : size_t { kCrownWin, kCrownFullBoard, kCrownFourthRound, kCrownCount };
  using Crowns = std::array<bool, kCrownCount>;

  void Bind(Binder& layout) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnPause() override;
  void OnResume() override;
  void OnDestroy() override;

  /// One draw of the game's generator, from `min` up to but not including `max`. The side does not enter.
  static int GetRand(bool bPlayer, int min, int max);
  /// Counts a deed of this battle for the missions, unless it is a replay.
  static void ReportMission(MissionType type, int amount = 1);
  bool IsCoopLayout() const { return gameModeType_ == ModeType::Co_opMode; }

  /// Does nothing once the battle runs or has ended.
  void StartBattle();

  /// An enemy got through on the local board (`bPlayer`) or on the second.
  void HitToCastle(int damage, bool bPlayer);
  /// What the online peer reports of its castle, and of its deck's damage and kills.
  void SyncEnemyHp(int hp);
  void SyncResultData(std::span<const std::int64_t> attackDamage, std::span<const int> killCnt);
  /// The one place where a battle ends; every later call does nothing.
  void GameOver(bool bWinPlayer);

  void SendMatchGameResult(const std::string& matchId, int mode, const std::string& matchUserID, int result,
                           int winUserSeasonpassPoint, int loseUserSeasonpassPoint);
  void SendHistoryResult(int result, int difficulty, int stage);
  void SendNationConquestResult(int regionID, int wave, int contributiveness);
  void SendNationSuppressionResult(int suppressionType, int wave, int contributiveness);

  Ref<BattleUI> battleUI_;
  /// Chosen in `OnStart`, which comes before that of everything else in the scene.
  Ref<BattleGameModeBase> currentGameMode_;
  Ref<Node> topArenaCenterPos_;
  Ref<Node> bottomArenaCenterPos_;
  ModeType gameModeType_ = ModeType::PvpMode;

  bool bStart_ = false;
  bool bReplayMode_ = false;
  bool bGameOver_ = false;
  bool bWinPlayer_ = false;
  bool bMayShowTutorial_ = true;
  int playTime_ = 0;  ///< whole seconds
  int playerCastleHp_ = GameConstants::MAX_CASTLE_HP;
  int netPlayerCastleHp_ = GameConstants::MAX_CASTLE_HP;

  int currentStageWaveId_ = 0;
  const BossEntity* bossInfo_ = nullptr;                             ///< the boss of a duel's next boss phase
  std::array<const GeneralEntity*, kDeckSize> enemyGeneralInfos_{};  ///< the enemies of a stage

  // For the end screens
  Crowns resultCrownFlag_{};
  Crowns resultCrownEnemyFlag_{};
  int resultAddRankPoint_ = 0;
  int resultGetSilver_ = 0;
  int resultGetCardTicket_ = 0;
  int resultWaveCnt_ = 0;
  int resultNationTokenType_ = 0;
  int resultNationSuppressTokenType_ = 0;  ///< the certificates gained
  int resultGetNationToken_ = 0;
  bool resultGetPopularToken_ = false;
  bool resultFirstClear_ = false;  ///< a history stage won for the first time, whose reward comes by mail
  std::array<std::int64_t, kDeckSize> resultEnemyAttackDamage_{};
  std::array<int, kDeckSize> resultEnemyKillCnt_{};

 private:
  static bool IsStage();
  static int HistoryStageId();
  void ChooseMode();
  void LayOutField();
  void ResetLocalCastle();
  void WaitForBothSides();
  void StartSecondPlayer();
  void ReadStageRow();
  void CountPlayTime();
  void WatchPeer();
  /// From here to the end a save replaces its file without waiting for the disk, since a battle saves its progress at
  /// every gain of SP. The disk is waited for at the start, at the end of each round or wave, and when the battle ends
  /// or is left.
  void DeferFlushes();
  void FlushSaves();
  /// After the saves of the tick that ended the battle, each save waits for the disk again.
  void StopDeferringFlushes();

  void HitLocalCastle(int damage);
  void LowerCastle(int damage, bool bPlayer);
  void SetWinner(bool bWinPlayer);
  void ReportResult();
  void ReportMatch();
  void ShowGameOver();

  /// Sends a result. `credit` takes in the reply of a success.
  void Upload(Request& request, void (BattleMainMgr::*credit)(const Reply&));
  void OnUploadRefused(int code);
  void OnMatchGameResult(const Reply& reply);
  void OnHistoryResult(const Reply& reply);
  void OnNationConquestResult(const Reply& reply);
  void OnNationSuppressionResult(const Reply& reply);

  Ref<BattleGameModeBase> gameModePvp_;
  Ref<BattleGameModeBase> gameModeWave_;
  Ref<BattleGameModeBase> gameModeStage_;
  Ref<BattleGameModeBase> gameModeNationOccupy_;
  Ref<BattleGameModeBase> gameModeNationSuppress_;
  /// What the two-lane layout moves with each board: its platform, gate and castle, and its drag slots.
  std::vector<Ref<Node>> playerGround_;
  std::vector<Ref<Node>> netPlayerGround_;
  float playTimer_ = 0;
  std::optional<Storage::DeferralScope> deferral_;  ///< from the battle's start to its end
};

}  // namespace Vask
