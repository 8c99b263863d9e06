/*
 * Checks the caps on links and seats in three ways: how `FairCaps` derives them from the number of
 * places, that servers throw on a cap of zero, and that the figures in `server.md` equal the
 * defaults in the code. The last check reads the table rows of the page, turns each figure into a
 * plain number with `FigureOf`, and compares the whole set with the limits listed by hand in the
 * test.
 */
#include <map>
#include <regex>
#include <string>

#include <gmock/gmock.h>

#include "server/http/HttpLimits.h"
#include "server/match/BattleServer.h"
#include "server/match/Matchmaker.h"
#include "server/net/Admission.h"
#include "support/Paths.h"

namespace Testing {
namespace {

using namespace testing;
using Server::Caps;
using Server::FairCaps;

TEST(Caps, AnOriginGetsThreeQuartersOfThePlacesAndSeatsForHalfOfItsOwn) {
  struct Case {
    Caps fair;
    Caps expected;
  };
  // For the largest size, dividing by four leaves 3 over, and three quarters of that is 2 when
  // rounded down, hence the `+ 2` in the expected cap.
  constexpr size_t kMost = Server::kUncapped;
  const Case cases[] = {
      {FairCaps(512), {512, 384, 192}},
      {FairCaps(512, 32), {512, 32, 16}},
      {FairCaps(93, 384), {93, 69, 34}},
      {FairCaps(40, 32, 2), {40, 30, 2}},
      // However few the places, an origin gets one of them, and a seat.
      {FairCaps(1), {1, 1, 1}},
      {FairCaps(3), {3, 2, 1}},
      // As many as a size holds: three quarters of them, not of what is left after an overflow.
      {FairCaps(kMost), {kMost, kMost / 4 * 3 + 2, (kMost / 4 * 3 + 2) / 2}},
      // A cap that was asked for below one is kept, for the servers to refuse.
      {FairCaps(0), {0, 1, 1}},
      {FairCaps(8, 0), {8, 0, 1}},
  };
  // Traced for 93 places: three quarters are 69.75, cut to 69, which overrides the 384 asked for,
  // and half of 69 is cut to 34.
  for (const auto& [fair, expected] : cases) {
    EXPECT_EQ(std::tuple(fair.links, fair.linksPerOrigin, fair.seatsPerOrigin),
              std::tuple(expected.links, expected.linksPerOrigin, expected.seatsPerOrigin))
        << expected.links << " " << expected.linksPerOrigin;
  }
}

TEST(Caps, AServerRefusesACapBelowOne) {
  for (const Caps& caps : {Caps{.links = 0, .linksPerOrigin = 4}, Caps{.links = 4, .linksPerOrigin = 0}}) {
    // The braces matter: with parentheses this statement would declare a variable named `caps`
    // instead of building an admission from it.
    EXPECT_THROW(Server::Admission{caps}, std::invalid_argument);
  }
  Server::Matchmaker matchmaker;
  // Each entry sets one limit to zero and leaves the others at their defaults, so a throw can be
  // laid to that limit.
  for (const Server::BattleLimits& limits :
       {Server::BattleLimits{.linksFromOneAddress = 0}, Server::BattleLimits{.seatsPerAccount = 0},
        Server::BattleLimits{.seatsFromOneAddress = 0}}) {
    EXPECT_THROW(Server::BattleServer(matchmaker, "127.0.0.1", 0, limits), std::invalid_argument);
  }
}

/// A figure of the page: "512", "16 KiB", "10 s", "15 minutes", in bytes or milliseconds.
int64_t FigureOf(const std::string& cell) {
  static const std::regex figure(R"(([\d,]+) ?(KiB|s|minutes?)?)");
  std::smatch parts;
  // A cell in another form gives -1, which then shows up as a difference in the comparison of the
  // maps.
  if (!std::regex_match(cell, parts, figure)) return -1;
  std::string digits = parts[1];
  std::erase(digits, ',');
  const std::map<std::string, int64_t> units = {
      {"", 1}, {"KiB", 1024}, {"s", 1000}, {"minute", 60'000}, {"minutes", 60'000}};
  // A cell without a unit leaves the second group empty, which stands for a factor of 1. "1,024
  // KiB" becomes 1024 * 1024 = 1048576, and "15 minutes" becomes 900000.
  return std::stoll(digits) * units.at(parts[2]);
}

TEST(Caps, TheServerPageStatesEveryLimitAsTheCodeHasIt) {
  const Server::HttpLimits http;
  const Server::BattleLimits battle;
  // A limit that is added or renamed needs its row on the page and its entry here, under the same
  // name.
  const std::map<std::string, int64_t> limits = {
      {"requestDeadline", http.requestDeadline.count()},
      {"mostLinks", static_cast<int64_t>(http.mostLinks)},
      {"mostLinksPerAddress", static_cast<int64_t>(http.mostLinksPerAddress)},
      {"mostHeaderBytes", static_cast<int64_t>(http.mostHeaderBytes)},
      {"silence", battle.silence.count()},
      {"patience", battle.patience.count()},
      {"loginGrace", battle.loginGrace.count()},
      {"links", static_cast<int64_t>(battle.links)},
      {"linksFromOneAddress", static_cast<int64_t>(battle.linksFromOneAddress)},
      {"seatsPerAccount", static_cast<int64_t>(battle.seatsPerAccount)},
      {"seatsFromOneAddress", static_cast<int64_t>(battle.seatsFromOneAddress)},
      {"waitingLinks", static_cast<int64_t>(battle.waitingLinks)},
      {"unseatedBytes", static_cast<int64_t>(battle.unseatedBytes)},
      {"unseatedBytesASecond", static_cast<int64_t>(battle.unseatedBytesASecond)},
      {"floodedBytes", static_cast<int64_t>(battle.floodedBytes)},
      {"floodMemory", battle.floodMemory.count()},
      {"backlog", static_cast<int64_t>(battle.backlog)},
      {"sendBuffer", static_cast<int64_t>(battle.sendBuffer)},
  };
  // A row of a table that names a limit: "| `name`, what it is | figure | why |".
  const std::regex row(R"(\| `(\w+)`[^|]*\| ([^|]*[^ |]) *\|)");
  const std::string page = ReadFile(DocDir() / "server.md");
  std::map<std::string, int64_t> stated;
  for (auto each = std::sregex_iterator(page.begin(), page.end(), row); each != std::sregex_iterator(); ++each) {
    stated[(*each)[1]] = FigureOf((*each)[2]);
  }
  // Comparing whole maps also catches a limit the page leaves out and a row that names none of
  // these.
  EXPECT_EQ(stated, limits);
}

}  // namespace
}  // namespace Testing
