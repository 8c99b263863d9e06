#pragma once

namespace Vask {

/// The language of the texts.
enum class LanguageType { English, Korean, Jp, Cn, Tw };

/// Which of the configured game servers is used.
enum class ServerType { Dev1, Dev2, QA, Live, Review };

/// The store that a build is made for.
enum class StoreType { Test, Google, Apple, OneStore };

// The next six index arrays and offset text ids, so they are plain numbers.

/// The nations.
struct NationType {
  enum : int { We, Chok, Ou, Han, Gun, MAX };
};

constexpr bool IsNation(int nation) { return nation >= 0 && nation < NationType::MAX; }

/// The grades of a card, which the tables call its rank.
struct CardGrade {
  enum : int { Normal, Rare, Hero, Legend, MAX };
};

/// The tokens; a nation's token has the nation's number.
struct TokenType {
  enum : int {
    WeNationToken,
    ChokNationToken,
    ONationToken,
    HanNationToken,
    GunNationToken,
    SuppressToken,
    PopularToken,
    MAX
  };
};

/// The regions that the nations fight over.
struct OccupyRegion {
  enum : int {
    YuJu,
    KiJu,
    ChengJu,
    SeoJu,
    YeonJu,
    ByengJu,
    SaYe,
    YeJu,
    OngJu,
    SeoYang,
    IkJu,
    HyungJu,
    KyoJu,
    YangJu,
    MAX
  };
};

/// The revolts to be suppressed.
struct SuppressRegion {
  enum : int { HyangGun, OHwan, SanWol, NamMan, KangJuk, MAX };
};

/// The grades of a daily product.
struct ShopDayRank {
  enum : int { Free, Normal, Rare, Hero, Legend };
};

/// What a reward gives. `TableRow` marks a mail's reward that a row of the reward table describes.
enum class RewardType {
  TableRow = -1,
  Gold = 1,
  Silver = 2,
  Card = 3,
  Exp = 4,
  CardTicket = 5,
  GotchaCardBox = 6,
  GameModeTicket = 7,
  WeNationToken = 100,
  ChokNationToken = 101,
  ONationToken = 102,
  HanNationToken = 103,
  GunNationToken = 104,
  SuppressToken = 110,
  PopularToken = 120,
  normalRandomCard = 200,
  rareRandomCard = 201,
  heroRandomCard = 202,
  legendRandomCard = 203
};

/// Whether a mission lasts a day or for good.
enum class MissionCategory { Day = 1, Achieve = 2 };

/// What a mission counts.
enum class MissionType {
  PvpPlayCnt = 1,
  PvpWinCnt = 2,
  PvpRoundReach = 3,
  PvpMake7Star = 4,
  PvpBossClearCnt = 5,
  PvpEnemyKillCnt = 6,
  PvpMixUnitCnt = 7,
  PvpLevelUpUnitCnt = 8,
  PvpGetSp = 9,
  CoopPlayCnt = 10,
  CoopWaveReach = 11,
  CoopBossClearCnt = 12,
  CoopEnemyKillCnt = 13,
  CoopMake7Star = 14,
  CoopMixUnitCnt = 15,
  CoopLevelUpUnitCnt = 16,
  CoopGetSp = 17,
  StoryStagePlayCnt = 18,
  StoryStageClearCnt = 19,
  StoryStageEnemyKillCnt = 20,
  StoryStageMake7Star = 21,
  StoryStageMixUnitCnt = 22,
  StoryStageLevelUpUnitCnt = 23,
  StoryStageGetSp = 24,
  GeneralStagePlayCnt = 25,
  GeneralStageClearCnt = 26,
  GeneralStageEnemyKillCnt = 27,
  GeneralStageMake7Star = 28,
  GeneralStageMixUnitCnt = 29,
  GeneralStageLevelUpUnitCnt = 30,
  GeneralStageGetSp = 31,
  GotchaBoxFreeGetCnt = 32,
  GotchaBoxBronzeGetCnt = 33,
  GotchaBoxSilverGetCnt = 34,
  GotchaBoxGoldGetCnt = 35,
  GotchaBoxLegendGetCnt = 36,
  DayMissionClearCnt = 37,
  AdWatchCnt = 38,
  GoldGetCnt = 39,
  SilverGetCnt = 40,
  GotchaBoxSuperLegendGetCnt = 41,
  BuyDayProduct = 47
};

/// The sections of the shop. The shop page shows the last three.
enum class ShopCategory { Featured = 1, Special = 2, Day = 3, Gotcha = 4, Silver = 6 };

/// How often an offer can be bought.
enum class ShopLimit { None, Day };

/// What an offer is paid with.
enum class ShopPriceType { Free, Silver, Gold };

/// What an offer gives.
enum class ShopProductType {
  Silver = 1,
  Gold,
  GotchaBox,
  GeneralCard,
  NormalRandomCard,
  RareRandomCard,
  HeroRandomCard,
  LegendRandomCard
};

/// Whether a sound plays once or loops as music.
enum class SoundType { Effect, Music };

/// How a tutorial goes on from a phase.
enum class TutorialNextType { NextByButton, NextByMask, End, NextByMaskAndButton };

/// Where a tutorial's touch mask stands.
enum class TutorialAnchor { Center, LobbyBottom, Object };

}  // namespace Vask
