#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/tables/Row.h"

namespace Vask {

/// The part of a `Table` that is the same for every row type: it owns the rows and finds them by key.
class TableStorage {
 public:
  /// A row under one of its keys.
  struct Entry {
    RowKey key;
    const void* row;
  };

  TableStorage(std::shared_ptr<const void> rows, std::vector<Entry> byKey, std::vector<Entry> bySecondKey);

  const void* Find(const RowKey& key) const;
  const void* FindBySecondKey(const RowKey& key) const;

 private:
  std::shared_ptr<const void> rows_;
  std::vector<Entry> byKey_;
  std::vector<Entry> bySecondKey_;
};

/// Read-only rows in file order, indexed by their `Key()` and, where they have one, their `SecondKey()`. Of two rows
/// with one key the earlier is found. Copies share the rows, which stay where they are while any copy lives.
template <class Row>
class Table {
 public:
  Table() = default;

  explicit Table(std::vector<Row> rows) {
    const auto kept = std::make_shared<const std::vector<Row>>(std::move(rows));
    std::vector<TableStorage::Entry> byKey;
    std::vector<TableStorage::Entry> bySecondKey;
    for (const Row& row : *kept) {
      byKey.push_back({row.Key(), &row});
      if constexpr (requires { row.SecondKey(); }) bySecondKey.push_back({row.SecondKey(), &row});
    }
    rows_ = kept->data();
    size_ = kept->size();
    storage_ = std::make_shared<const TableStorage>(kept, std::move(byKey), std::move(bySecondKey));
  }

  /// Null when no row has the key.
  const Row* Find(int key) const { return storage_ ? static_cast<const Row*>(storage_->Find({key})) : nullptr; }
  const Row* FindBySecondKey(const RowKey& key) const {
    return storage_ ? static_cast<const Row*>(storage_->FindBySecondKey(key)) : nullptr;
  }

  std::span<const Row> Sheet1() const { return {rows_, size_}; }
  const Row* begin() const { return rows_; }
  const Row* end() const { return rows_ + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Row& operator[](std::size_t index) const { return rows_[index]; }

 private:
  std::shared_ptr<const TableStorage> storage_;
  const Row* rows_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace Vask
