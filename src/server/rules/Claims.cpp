/*
 * Keeps one row in `claims` for each account, kind and id that has been claimed. `RecordClaim` is
 * the gate: it tests and writes in one statement, so a caller needs no `HasClaimed` before it.
 */
#include "server/rules/Claims.h"

namespace Server {

std::vector<int> ClaimsOf(const Player& player, Claim kind) {
  std::vector<int> ids;
  for (const auto& [id] : player.world.db.Select<int>(
           "SELECT id FROM claims WHERE account = ? AND kind = ? ORDER BY id", player.id, kind)) {
    ids.push_back(id);
  }
  return ids;
}

bool HasClaimed(const Player& player, Claim kind, int id) {
  return player.world.db.Find("SELECT 1 FROM claims WHERE account = ? AND kind = ? AND id = ?", player.id, kind, id)
      .has_value();
}

void RecordClaim(Player& player, Claim kind, int id, Result ifRepeated) {
  // A repeated claim is ignored by the insert and changes 0 rows; a new one changes 1.
  const bool isNew = player.world.db.Run("INSERT OR IGNORE INTO claims VALUES (?, ?, ?)", player.id, kind, id) == 1;
  Require(isNew, "that has been claimed", ifRepeated);
}

// Afterwards the same ids of that kind can be claimed again.
void ForgetClaims(Player& player, Claim kind) {
  player.world.db.Run("DELETE FROM claims WHERE account = ? AND kind = ?", player.id, kind);
}

}  // namespace Server
