/*
 * Shows a player's cards, keeps the teams, and raises cards in class or awakening for copies and
 * currency. A handler looks up each general that the form names among the player's own cards and
 * gets a copy of the card. Changes to that copy count for nothing until `StoreCard` puts it back,
 * so a handler checks and pays first and stores afterwards.
 */
#include <algorithm>

#include <fmt/format.h>

#include "server/operations/Routes.h"
#include "server/operations/Views.h"

namespace Server {
namespace {

Reply List(Player& player, const Form&) {
  const auto describe = [](const Card& card) -> Reply {
    return {
        {"id", card.general}, {"class", card.classLevel}, {"awakenLevel", card.awakenLevel}, {"count", card.copies}};
  };
  return {{"generals", ListOf(CardsOf(player), describe)}};
}

Card ReadOwnedCard(const Player& player, const Form& form, std::string_view field) {
  const std::optional<Card> card = FindCard(player, form.Int(field));
  if (!card) throw Refusal(Result::Refused, "the player does not own that general");
  return *card;
}

Reply ChooseTeam(Player& player, const Form& form) {
  player.team = form.Index("teamIndex", Limits::MAX_CARD_DECK_TEAM);
  return {{"teamIndex", player.team}};
}

Reply SetTeam(Player& player, const Form& form) {
  // Slots not yet filled hold 0, so the count below would take a general with the id 0 for a
  // duplicate even in the first slot.
  Deck deck{};
  for (size_t slot = 0; slot < deck.size(); ++slot) {
    const int general = ReadOwnedCard(player, form, fmt::format("generalId{}", slot + 1)).general;
    Require(std::ranges::count(deck, general) == 0, "a general is in the team twice");
    deck[slot] = general;
  }
  // Stored once, after every slot has passed: a general that is not owned or comes twice leaves
  // the old team as it was.
  StoreDeck(player, form.Index("teamIndex", Limits::MAX_CARD_DECK_TEAM), deck);
  return {};
}

Reply Upgrade(Player& player, const Form& form) {
  Card card = ReadOwnedCard(player, form, "generalID");
  Require(card.classLevel < Limits::MAX_CLASS_LEVEL, "the card is at the top class");
  const int grade = Known(player.world.tables.GetGeneral(card.general)).rank;
  // The row is that of the class the card has now: going from class 3 to 4 is priced by row 3.
  // Awaken does the opposite and reads the row of the level to be reached.
  const Vask::CardGrowthInfo& growth = Known(player.world.tables.GetCardGrowthInfo(card.classLevel));

  Require(card.copies >= growth.nextLevelNeedCnt.at(grade), "too few cards", Result::TooPoor);
  player.Pay(Currency::Silver, growth.nextLevelNeedMoney.at(grade));
  card.copies -= growth.nextLevelNeedCnt.at(grade);
  ++card.classLevel;
  StoreCard(player, card);
  player.GainExp(growth.gainExp_);
  return Reply{{"generalID", card.general}, {"generalClass", card.classLevel}, {"generalCount", card.copies}} +
         LevelView(player) + WalletView(player) + StaminaView(player);
}

Reply Awaken(Player& player, const Form& form) {
  Card card = ReadOwnedCard(player, form, "generalID");
  // Raises the copy before checking it, so a card already at the limit goes one past it and is
  // refused, while the stored card stays unchanged. The lookup below then uses the new level: from
  // 2 to 3 it reads row 3.
  Require(++card.awakenLevel <= Limits::MAX_AWAKEN_LEVEL, "the card is fully awakened");
  const GeneralAwakenInfo& step = Known(player.world.tables.GetGeneralAwakenInfo(card.awakenLevel));
  Require(card.classLevel >= step.needLevel, "the card's class is too low");

  player.Pay(Currency::Silver, step.needSilver);
  player.Pay(NationTokens(Known(player.world.tables.GetGeneral(card.general)).nation), step.needNationToken);
  player.Pay(Currency::Certificates, step.needSuppressToken);
  player.Pay(Currency::Essence, step.needPopularToken);
  StoreCard(player, card);
  return Reply{{"awakenLevel", card.awakenLevel}} + WalletView(player);
}

}  // namespace

void AddCollectionRoutes(Routes& routes) {
  routes.Add(&Api::GeneralListApi, List);
  routes.Add(&Api::TeamChoiceApi, ChooseTeam);
  routes.Add(&Api::TeamSettingApi, SetTeam);
  routes.Add(&Api::upgradeGeneralApi, Upgrade);
  routes.Add(&Api::awakenGeneralApi, Awaken);
}

}  // namespace Server
