#include "server/rules/Places.h"

namespace Server {

int PlaceOf(Database& db, Board kind, int64_t board, int64_t key) {
  // At each level, the prefixes beside the key's own with a larger last digit: the levels lead, or the counts of the
  // whole board would be read.
  return 1 + db.Find<int>(
                   "SELECT COALESCE(SUM(rows), 0) FROM placeLevels AS tier CROSS JOIN placeCounts AS node "
                   "ON kind = ?1 AND board = ?2 AND node.level = tier.level "
                   "AND prefix BETWEEN (?3 >> (4 * tier.level)) + 1 AND ((?3 >> (4 * tier.level)) | 15)",
                   kind, board, key)
                 .value();
}

}  // namespace Server
