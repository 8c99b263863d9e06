/*
 * Keeps type-erased row pointers in two sorted indexes and answers lookups by binary search. The
 * constructor sorts both once, and nothing here changes them afterwards, so each find relies on
 * that order.
 */
#include "core/tables/Table.h"

#include <algorithm>

namespace Vask {
namespace {

using Index = std::vector<TableStorage::Entry>;

// The sort is stable, so a search meets the earliest row of a key first.
Index Sorted(Index index) {
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return index;
}

const void* Search(const Index& index, const RowKey& key) {
  const auto found = std::lower_bound(index.begin(), index.end(), key,
                                      [](const auto& entry, const RowKey& wanted) { return entry.key < wanted; });
  // The bound is the first entry not below the key, which may hold a larger one: with keys 1 and
  // 4, a search for 3 stops at 4 and gives null.
  return found != index.end() && found->key == key ? found->row : nullptr;
}

}  // namespace

TableStorage::TableStorage(std::shared_ptr<const void> rows, Index byKey, Index bySecondKey)
    : rows_(std::move(rows)), byKey_(Sorted(std::move(byKey))), bySecondKey_(Sorted(std::move(bySecondKey))) {}

const void* TableStorage::Find(const RowKey& key) const { return Search(byKey_, key); }
const void* TableStorage::FindBySecondKey(const RowKey& key) const { return Search(bySecondKey_, key); }

}  // namespace Vask
