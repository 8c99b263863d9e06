/*
 * Loads the shipped tables once and holds the lookups that the content tests share. Each check
 * adds a failure naming the missing id and then goes on, so one run can report several gaps.
 */
#include "content/ShippedContent.h"

#include "core/tables/TableReading.h"
#include "support/Paths.h"

namespace Testing {

const Vask::GameTables& ShippedContent::Load() {
  // Built on the first call and kept until the process ends; being const, it cannot be changed by
  // one test for the next.
  static const Vask::GameTables tables = Vask::LoadGameTables(AssetDir());
  return tables;
}

testing::ScopedTrace ShippedContent::AtRow(std::string_view table, int id) {
  return {__FILE__, __LINE__, std::string(table) + " " + std::to_string(id)};
}

void ShippedContent::ExpectTexts(std::initializer_list<int> ids) const {
  for (const int id : ids) EXPECT_TRUE(tables_.g_localTextExcel.Find(id)) << "no text " << id;
}

void ShippedContent::ExpectGenerals(std::span<const int> ids) const {
  for (const int id : ids) EXPECT_TRUE(tables_.GetGeneral(id)) << "no general " << id;
}

void ShippedContent::ExpectRewards(std::span<const int> ids) const {
  for (const int id : ids) ExpectReward(id);
}

void ShippedContent::ExpectReward(int id) const { EXPECT_TRUE(tables_.GetReward(id)) << "no reward " << id; }

void ShippedContent::ExpectSound(int id) const {
  // The test for 0 comes first, so "no sound" never reaches the table.
  EXPECT_TRUE(id == 0 || tables_.g_soundTable.Find(id)) << "no sound " << id;
}

void ShippedContent::ExpectEffect(int id) const {
  EXPECT_TRUE(id == 0 || tables_.g_effectTable.Find(id)) << "no effect " << id;
}

void ShippedContent::ExpectPicture(const std::string& path) {
  EXPECT_TRUE(exists(AssetDir() / (path + ".svg")) || exists(AssetDir() / (path + ".png"))) << "no picture " << path;
}

}  // namespace Testing
