/*
 * Loads two settings records from flat JSON files. `JsonAsset` parses the file once, and each read
 * then looks up a key, turns its value back into text and lets a `Field` parse that text into the
 * record. Since an absent key writes nothing, the records keep the values they were constructed
 * with. Errors are placed by searching the file's text for the key.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/tables/TableReading.h"
#include "core/tables/reading/Field.h"
#include "core/tables/reading/TableFile.h"

namespace Vask {
namespace {

/// A file that holds one flat JSON object. An absent key leaves its field alone; an unknown key is ignored.
class JsonAsset {
 public:
  JsonAsset(const std::filesystem::path& assetDir, std::string_view name) : file_(assetDir, name) {
    try {
      object_ = nlohmann::json::parse(file_.text);
    } catch (const nlohmann::json::parse_error& error) {
      // The parser counts bytes from 1 and `ErrorAt` from 0, so a fault at the first byte, 1,
      // becomes offset 0.
      throw file_.ErrorAt(error.byte - 1, "the JSON is malformed");
    } catch (const nlohmann::json::out_of_range&) {
      // This exception carries no byte position, so the error names the file alone.
      throw TableError(file_.path, "a number is too large");
    }
    if (!object_.is_object()) throw file_.ErrorAt(0, "the file must hold one JSON object");
  }

  void Read(std::string_view key, Field field) const {
    const auto value = object_.find(key);
    // Null counts as absent and keeps the field's value, whereas an empty string goes on to
    // `Parse` and sets a number to 0.
    if (value == object_.end() || value->is_null()) return;
    if (value->is_structured()) throw ErrorAt(key, fmt::format("{} must be a number or a text", key));
    // A string is taken without its quotes and escapes, which `dump` would keep. The number 3 and
    // the string "3" therefore reach the field as the same text.
    const std::string problem = field.Parse(key, value->is_string() ? value->get<std::string>() : value->dump());
    if (!problem.empty()) throw ErrorAt(key, problem);
  }

  /// Reads the keys that `pattern` makes of the numbers from 1 up.
  template <class T, std::size_t N>
  void ReadNumbered(std::string_view pattern, std::array<T, N>& values) const {
    // The pattern "pvpEnemyDeck{}Level" makes the key "pvpEnemyDeck1Level" for `values[0]`. It is
    // known only at run time, hence `fmt::runtime`.
    for (std::size_t i = 0; i < N; ++i) Read(fmt::format(fmt::runtime(pattern), i + 1), values[i]);
  }

  void ReadByDifficulty(std::string_view pattern, std::array<int, 3>& values) const {
    // The order of the names fixes the index: the "Hard" key lands in `values[1]`.
    constexpr std::array kNames = {"Normal", "Hard", "Hell"};
    for (std::size_t i = 0; i < values.size(); ++i) Read(fmt::format(fmt::runtime(pattern), kNames[i]), values[i]);
  }

  TableError ErrorAt(std::string_view key, std::string_view problem) const {
    // The quotes keep a key from matching inside a longer one, as "pvpEnemyDeck1" would in
    // "pvpEnemyDeck1Level". If the key is not found, the offset is `npos` and the error points to
    // the end of the text.
    return file_.ErrorAt(file_.text.find(fmt::format("\"{}\"", key)), problem);
  }

 private:
  TableFile file_;
  nlohmann::json object_;
};

}  // namespace

MorvixSystemInfo LoadSystemInfo(const std::filesystem::path& assetDir) {
  const JsonAsset asset(assetDir, "SystemInfo.json");
  MorvixSystemInfo info;
  const std::vector<std::string_view> keys = SplitColumnNames(MorvixSystemInfo::kColumnNames);
  const std::vector<Field> fields = FieldsOf(info);
  // Names and fields are paired by index, so both must list the columns in the same order.
  for (std::size_t i = 0; i < keys.size(); ++i) asset.Read(keys[i], fields[i]);

  // Parsing casts whatever integer it finds to the enum, so the range has to be checked after the
  // read.
  if (info.ServerType < ServerType::Dev1 || info.ServerType > ServerType::Review) {
    throw asset.ErrorAt("ServerType", "ServerType must be 0 to 4");
  }
  if (info.StoreType < StoreType::Test || info.StoreType > StoreType::OneStore) {
    throw asset.ErrorAt("StoreType", "StoreType must be 0 to 3");
  }
  return info;
}

BattleInfo LoadBattleInfo(const std::filesystem::path& assetDir) {
  const JsonAsset asset(assetDir, "BattleInfo.json");
  BattleInfo info;
  asset.ReadNumbered("pvpEnemyDeck{}", info.pvpEnemyDeck);
  asset.ReadNumbered("pvpEnemyDeck{}Level", info.pvpEnemyDeckLevel);
  asset.ReadNumbered("pvpPlayerDeck{}", info.pvpPlayerDeck);
  asset.ReadNumbered("pvpPlayerDeck{}Level", info.pvpPlayerDeckLevel);
  asset.ReadNumbered("pvpPlayerDeck{}Awaken", info.pvpPlayerDeckAwaken);
  asset.ReadNumbered("generalStageAntiDebuffEnemyStep{}PlayCnt", info.generalStageAntiDebuffEnemyPlayCnt);
  asset.ReadNumbered("generalStageAntiDebuffEnemyStep{}Rate", info.generalStageAntiDebuffEnemyRate);
  asset.ReadNumbered("generalStageUpgradeEnemyByPlayCntStep{}Hp", info.generalStageUpgradeEnemyByPlayCntForHp);
  asset.ReadNumbered("generalStageUpgradeEnemyByPlayCntStep{}MoveSpeed",
                     info.GneralStageUpgradeEnemyByPlayCntForMoveSpeed);
  asset.ReadNumbered("generalStageUpgradeEnemyByPlayCntStep{}CriticalRateDown",
                     info.GneralStageUpgradeEnemyByPlayCntForCriticalRateDown);
  asset.ReadNumbered("generalStageUpgradeEnemyByPlayCntStep{}CriticalDamageDown",
                     info.GneralStageUpgradeEnemyByPlayCntForCriticalDamageDown);
  asset.ReadByDifficulty("historyStageUpgradeEnemyBy{}HpX", info.HistoryStageUpgradeEnemyHpX);
  asset.ReadByDifficulty("historyStageUpgradeEnemyBy{}MoveSpeedPercent", info.HistoryStageUpgradeEnemyMoveSpeedPercent);
  asset.ReadNumbered("chineseNumber{}", info.chineseBumberString);
  asset.Read("historyStageNextWaveFactor", info.historyStageNextWaveFactor);
  asset.Read("historyStageNextEnemyFactor", info.historyStageNextEnemyFactor);
  asset.Read("generalStageNextWaveFactor", info.generalStageNextWaveFactor);
  asset.Read("generalStageNextEnemyFactor", info.generalStageNextEnemyFactor);
  return info;
}

}  // namespace Vask
