/*
 * Reads the operator's JSON file into a Bulletin and checks it on the way. LoadBulletin chooses
 * the folder and passes each entry of the three lists to its reader; the readers share the helpers
 * for days, texts and rewards. A bad value throws, and LoadBulletin adds the file's path to the
 * message, so one bad entry rejects the whole file.
 */
#include "server/rules/Bulletin.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/tables/TextLists.h"

namespace Server {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using Vask::RewardType;
namespace {

constexpr const char* kFileName = "bulletin.json";
// Wording is indexed by language type, so these keys must keep the order of that enumeration.
constexpr std::array kLanguageKeys{"en", "kr", "jp", "cn", "tw"};
constexpr std::string_view kLineBreak = "[[]]";

const std::map<std::string, RewardType> kRewardNames{
    {"gold", RewardType::Gold},           {"silver", RewardType::Silver},        {"tickets", RewardType::CardTicket},
    {"writs", RewardType::SuppressToken}, {"essence", RewardType::PopularToken}, {"general", RewardType::Card},
    {"box", RewardType::GotchaCardBox},
};

[[noreturn]] void Fail(std::string_view value, std::string_view problem) {
  throw std::runtime_error(fmt::format("\"{}\" {}", value, problem));
}

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) Fail(file.filename().string(), "cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Gives the days since 1970-01-01: "2027-01-04" becomes 20822.
int ReadDay(const std::string& text) {
  using namespace std::chrono;
  const auto parts = Vask::SplitList(text, '-');
  // The length check turns down dates without leading zeros, such as "2027-1-4", which also has
  // three parts.
  if (parts.size() == 3 && text.size() == std::string_view("2027-01-04").size()) {
    // A month or day that is no number becomes 0, which ok() refuses, as it does 2027-02-30.
    const auto part = [&](size_t index) { return Vask::ParseNumber<int>(parts[index]).value_or(0); };
    const year_month_day date = year(part(0)) / part(1) / part(2);
    if (date.ok()) return static_cast<int>(sys_days(date).time_since_epoch().count());
  }
  Fail(text, "is not a date like 2027-01-04");
}

// An end that is left out keeps the default of Span, so an entry with neither holds on every day
// from 0 on.
Bulletin::Span ReadSpan(const Json& entry) {
  Bulletin::Span days;
  if (entry.contains("from")) days.first = ReadDay(entry.at("from"));
  if (entry.contains("until")) days.last = ReadDay(entry.at("until"));
  return days;
}

std::string MarkLineBreaks(std::string text) {
  // The search resumes at the replaced spot; it ends because the mark itself contains no line
  // break.
  for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, kLineBreak);
  return text;
}

// The text is either one string for all languages or an object by language key. An object must
// have "en", which fills in for the languages it lacks.
Bulletin::Wording ReadWording(const Json& text) {
  const std::string english = text.is_object() ? text.at("en") : text;
  Bulletin::Wording wording;
  for (size_t i = 0; i < wording.size(); ++i) {
    wording[i] = MarkLineBreaks(text.is_object() ? text.value(kLanguageKeys[i], english) : english);
  }
  return wording;
}

RewardEntity ReadReward(const std::string& name, int value, const Vask::GameTables& tables) {
  const auto named = kRewardNames.find(name);
  if (named == kRewardNames.end()) Fail(name, "is no kind of reward");
  const RewardType type = named->second;
  // For a general or a box the value is an id that the tables must know; for the other kinds it
  // only has to be at least 1.
  const bool unknown = (type == RewardType::Card && tables.GetGeneral(value) == nullptr) ||
                       (type == RewardType::GotchaCardBox && tables.GetCardTicketBoxInfoById(value) == nullptr);
  if (value < 1 || unknown) Fail(name, fmt::format("cannot be {}", value));
  return {.rewardType = type, .rewardValue = value};
}

void AddNotice(Bulletin& bulletin, const Json& entry, const fs::path& folder) {
  std::string banner = entry.value("banner", "");
  // Anything with "://" stays as a web address. Other names are files beside the bulletin, read
  // now, so that a missing picture fails the load.
  if (!banner.empty() && banner.find("://") == std::string::npos) {
    const std::string picture = ReadFile(folder / banner);
    // Numbering by the pictures so far gives banners/0, banners/1 and so on; two notices with the
    // same picture get a key each.
    banner = fmt::format("banners/{}", bulletin.banners.size());
    bulletin.banners[banner] = picture;
  }
  bulletin.notices.push_back({.days = ReadSpan(entry),
                              .title = ReadWording(entry.at("title")),
                              .content = ReadWording(entry.at("content")),
                              .front = entry.value("front", false),
                              .banner = banner,
                              .link = entry.value("link", "")});
}

Bulletin::BuffEvent ReadBuffEvent(const Json& entry, const Vask::GameTables& tables) {
  const int id = entry.at("id");
  if (tables.GetBuffEvent(id) == nullptr) Fail(std::to_string(id), "is no buff event");
  return {ReadSpan(entry), id};
}

Bulletin::Coupon ReadCoupon(const Json& entry, const Vask::GameTables& tables) {
  Bulletin::Coupon coupon{ReadSpan(entry), CouponKey(entry.at("code").get<std::string>())};
  // Checked after CouponKey has trimmed the code, so one of nothing but blanks is refused too.
  if (coupon.code.empty()) Fail("code", "is empty");
  // The rewards are an object keyed by name, so a coupon holds at most one of each kind.
  for (const auto& [name, value] : entry.at("rewards").items())
    coupon.rewards.push_back(ReadReward(name, value, tables));
  return coupon;
}

}  // namespace

Bulletin LoadBulletin(const fs::path& dataDir, const fs::path& assets, const Vask::GameTables& tables) {
  std::error_code ignored;
  // An error while looking counts as no file and leads to the shipped one. Banner files are sought
  // in the same folder as the chosen file.
  const fs::path folder = fs::exists(dataDir / kFileName, ignored) ? dataDir : assets / "Server";
  try {
    const Json file = Json::parse(ReadFile(folder / kFileName));
    // A list that the file leaves out counts as empty.
    const auto entries = [&](const char* key) { return file.value(key, Json::array_t()); };
    Bulletin bulletin;
    for (const Json& entry : entries("notices")) AddNotice(bulletin, entry, folder);
    for (const Json& entry : entries("buffEvents")) bulletin.buffEvents.push_back(ReadBuffEvent(entry, tables));
    for (const Json& entry : entries("coupons")) bulletin.coupons.push_back(ReadCoupon(entry, tables));
    return bulletin;
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", (folder / kFileName).string(), failure.what()));
  }
}

// Stored codes have this form, so a typed one must pass through here before it is compared. Only a
// to z change: " spring-5 " becomes "SPRING-5".
std::string CouponKey(std::string_view code) {
  std::string key(Vask::Trim(code));
  std::ranges::transform(key, key.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return key;
}

}  // namespace Server
