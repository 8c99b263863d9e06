/*
 * Keeps one SQLite connection open for as long as the object lives. Opening applies the settings,
 * then the missing schema scripts. `Run`, `Select` and `Find` all end in `Execute`, which reads
 * every row before it returns, so no caller holds a cursor.
 */
#include "server/base/Database.h"

#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace Server {
namespace {

// With a write-ahead log that is flushed at every commit, a commit outlives the process and a power cut alike: the game
// keeps a guest's key on the disk, and the account that it opens must be there too.
constexpr const char* kSettings =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON";

Database::Row ReadRow(const SQLite::Statement& statement) {
  Database::Row row;
  row.reserve(statement.getColumnCount());
  for (int index = 0; index < statement.getColumnCount(); ++index) {
    const SQLite::Column column = statement.getColumn(index);
    if (column.isText()) {
      row.emplace_back(column.getString());
    } else {
      row.emplace_back(column.getInt64());
    }
  }
  return row;
}

}  // namespace

struct Database::Connection {
  explicit Connection(const std::filesystem::path& path)
      : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

  // Declared before the statements, so that it is destroyed after them: they must be finalized
  // before the connection closes.
  SQLite::Database file;
  std::unordered_map<std::string, SQLite::Statement> prepared;
};

Database::Database(const std::filesystem::path& file) {
  try {
    connection_ = std::make_unique<Connection>(file);
    // SQLite cannot switch to the write-ahead log or turn on foreign keys inside a transaction, so
    // this comes first.
    connection_->file.exec(kSettings);
    Transact([this] { Migrate(); });
  } catch (const SQLite::Exception& failure) {
    const char* reason = failure.getErrorCode() == SQLITE_BUSY ? "another server is using it" : failure.what();
    throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), reason));
  }
}

Database::~Database() = default;

void Database::Migrate() {
  const size_t version = Find<size_t>("PRAGMA user_version").value();
  if (version > Migrations().size()) throw SQLite::Exception("a newer version of the game wrote it");
  // A new file has version 0 and gets all scripts; with three, version 1 runs the second and
  // third. The version is written in the same transaction, so a failing script leaves both as they
  // were.
  for (const char* script : Migrations().subspan(version)) connection_->file.exec(script);
  connection_->file.exec(fmt::format("PRAGMA user_version = {}", Migrations().size()));
}

// An exception skips the commit, and the destructor of `transaction` rolls back. SQLite refuses a
// second BEGIN, so calls must not nest.
void Database::Transact(const std::function<void()>& work) {
  SQLite::Transaction transaction(connection_->file);
  work();
  transaction.commit();
}

std::vector<Database::Row> Database::Execute(const std::string& sql, const Row& parameters) {
  SQLite::Statement& statement = connection_->prepared.try_emplace(sql, connection_->file, sql).first->second;
  // A plain reset would throw again the error of this statement's previous run.
  statement.tryReset();
  int index = 0;
  for (const Value& parameter : parameters) {
    std::visit([&](const auto& value) { statement.bind(++index, value); }, parameter);
  }
  std::vector<Row> rows;
  while (statement.executeStep()) rows.push_back(ReadRow(statement));
  return rows;
}

int Database::Changes() const { return connection_->file.getChanges(); }

}  // namespace Server
