/*
 * Holds the settings that a build needs to reach its servers and to price single cards. It is
 * plain data with public fields and in-class defaults, and the column list at the end names those
 * same fields for the table code. An address has two halves here: a base that depends on the
 * server type, and a path that is the same for all server types. Unlike the card and general rows,
 * it defines no key.
 */
#pragma once

#include <string>

#include "core/tables/GameTypes.h"
#include "core/tables/Row.h"

/// The build's versions, the base address of each server type, the path of each server operation, and the prices of
/// cards bought one by one.
struct MorvixSystemInfo {
  int ApiVersion = 0;
  int TableVersion = 0;
  // The empty braces give the first enumerator, Test. The type is written with its namespace
  // because this struct stands outside Vask.
  Vask::StoreType StoreType{};
  // Defaults to Dev1, the first enumerator, so a default-made object points at a development
  // server, not at Live.
  Vask::ServerType ServerType{};

  // Base addresses
  std::string DnsDev1;
  // The base addresses follow the order of the ServerType enumeration: Dev1, Dev2, QA, Live,
  // Review. They are separate fields, not an array, so a server type cannot index them, and a new
  // one needs its own field and column.
  std::string DnsDev2;
  std::string DnsQA;
  std::string DnsLive;
  std::string DnsReview;

  // Title and account
  std::string VersionApi;
  std::string MaintenanceApi;
  std::string serverStatusApi;
  std::string LoginApi;
  std::string JoinApi;
  std::string GeneralListApi;
  std::string initUserDataApi;
  std::string accountLinkApi;
  std::string changeLanguageApi;
  std::string useCouponApi;
  std::string userProfileApi;
  std::string tutorialGainApi;
  std::string matchServerListApi;

  // Decks and cards
  std::string TeamChoiceApi;
  std::string TeamSettingApi;
  std::string upgradeGeneralApi;
  std::string awakenGeneralApi;
  std::string generalGachaApi;

  // Shop and stamina
  std::string shopProductListApi;
  std::string purchaseShopApi;
  std::string resetDayShopProductApi;
  std::string chargeStaminaApi;
  std::string refreashStaminaApi;

  // Battles
  std::string historyStartApi;
  // Paired with the start path above; the match game, conquest and suppression modes have such
  // start and result pairs too.
  std::string historyResultApi;
  std::string matchGameStartApi;
  std::string matchUserInfoApi;
  std::string matchAIUserInfoApi;
  std::string matchGameResultApi;
  std::string coopGameStartApi;

  // Nation modes
  std::string nationConquestRegionListApi;
  std::string nationConquestStartApi;
  std::string nationConquestResultApi;
  std::string nationSuppressionListApi;
  std::string nationSuppressionStartApi;
  std::string nationSuppressionResultApi;
  std::string conquestAllRankListApi;
  // Conquest has two rankings, one overall and one by region, while suppression has a single path.
  std::string conquestRegionRankListApi;
  std::string suppressionRankListApi;

  // Mail, missions, passes and events
  std::string mailListApi;
  std::string mailGainApi;
  std::string mailAllGainApi;
  std::string achievementListApi;
  std::string achievementRewardGainApi;
  std::string seasonPassListApi;
  std::string seasonPassRewardGainApi;
  std::string levelUpPassListApi;
  std::string levelUpRewardGainApi;
  std::string cashEventListApi;
  std::string cashEventRewardGainApi;
  std::string buffEventListApi;
  std::string tierRewardGainApi;

  // Rankings, records and notices
  std::string pvpRankListApi;
  std::string coopRankListApi;
  std::string pvpLogListApi;
  std::string coopLogListApi;
  std::string noticeListApi;
  std::string frontNoticeListApi;

  // The price ladder of cards
  int buyNormalCardSilverPriceStart = 0;
  // The ladder is three groups of four fields, Start, Add and Max, each in the order normal, rare,
  // hero, legend. Only the normal card is priced in silver; the other three are in gold, so
  // amounts from different grades must not be compared or added without regard to the currency.
  int buyRareCardGoldPriceStart = 0;
  int buyHeroCardGoldPriceStart = 0;
  int buyLegendeCardGoldPriceStart = 0;
  int buyNormalCardSilverPriceAdd = 0;
  int buyRareCardGoldPriceAdd = 0;
  int buyHeroCardGoldPriceAdd = 0;
  int buyLegendeCardGoldPriceAdd = 0;
  // Like the starts and the steps, the maximums default to 0, so the prices have to come from the
  // loaded data.
  int buyNormalCardSilverPriceMax = 0;
  int buyRareCardGoldPriceMax = 0;
  int buyHeroCardGoldPriceMax = 0;
  int buyLegendeCardGoldPriceMax = 0;

  // Names every field above in the order of declaration. A new field has to be added in both
  // places, and a renamed one changed in both, with the spelling kept exactly the same, odd ones
  // such as refreashStaminaApi included.
  TABLE_COLUMNS(ApiVersion, TableVersion, StoreType, ServerType, DnsDev1, DnsDev2, DnsQA, DnsLive, DnsReview,
                VersionApi, MaintenanceApi, serverStatusApi, LoginApi, JoinApi, GeneralListApi, initUserDataApi,
                accountLinkApi, changeLanguageApi, useCouponApi, userProfileApi, tutorialGainApi, matchServerListApi,
                TeamChoiceApi, TeamSettingApi, upgradeGeneralApi, awakenGeneralApi, generalGachaApi, shopProductListApi,
                purchaseShopApi, resetDayShopProductApi, chargeStaminaApi, refreashStaminaApi, historyStartApi,
                historyResultApi, matchGameStartApi, matchUserInfoApi, matchAIUserInfoApi, matchGameResultApi,
                coopGameStartApi, nationConquestRegionListApi, nationConquestStartApi, nationConquestResultApi,
                nationSuppressionListApi, nationSuppressionStartApi, nationSuppressionResultApi, conquestAllRankListApi,
                conquestRegionRankListApi, suppressionRankListApi, mailListApi, mailGainApi, mailAllGainApi,
                achievementListApi, achievementRewardGainApi, seasonPassListApi, seasonPassRewardGainApi,
                levelUpPassListApi, levelUpRewardGainApi, cashEventListApi, cashEventRewardGainApi, buffEventListApi,
                tierRewardGainApi, pvpRankListApi, coopRankListApi, pvpLogListApi, coopLogListApi, noticeListApi,
                frontNoticeListApi, buyNormalCardSilverPriceStart, buyRareCardGoldPriceStart, buyHeroCardGoldPriceStart,
                buyLegendeCardGoldPriceStart, buyNormalCardSilverPriceAdd, buyRareCardGoldPriceAdd,
                buyHeroCardGoldPriceAdd, buyLegendeCardGoldPriceAdd, buyNormalCardSilverPriceMax,
                buyRareCardGoldPriceMax, buyHeroCardGoldPriceMax, buyLegendeCardGoldPriceMax)
};
