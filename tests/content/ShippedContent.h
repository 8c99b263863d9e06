#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/tables/GameTables.h"

namespace Testing {

/// Checks on the tables and files that the game ships. A failure names the row given to `AtRow`.
class ShippedContent : public testing::Test {
 protected:
  /// Keep the result for as long as the row is being checked.
  [[nodiscard]] static testing::ScopedTrace AtRow(std::string_view table, int id);

  /// Checks that the table has a row for every key from `first` to `last`.
  template <class Row>
  static void ExpectKeys(std::string_view name, const Vask::Table<Row>& table, int first, int last) {
    for (int key = first; key <= last; ++key) EXPECT_TRUE(table.Find(key)) << name << " has no row " << key;
  }

  void ExpectTexts(std::initializer_list<int> ids) const;
  void ExpectGenerals(std::span<const int> ids) const;
  void ExpectRewards(std::span<const int> ids) const;
  void ExpectReward(int id) const;
  /// 0 stands for none.
  void ExpectSound(int id) const;
  /// 0 stands for none.
  void ExpectEffect(int id) const;
  static void ExpectPicture(const std::string& path);

  static const Vask::GameTables& Load();

  const Vask::GameTables& tables_ = Load();
};

}  // namespace Testing
