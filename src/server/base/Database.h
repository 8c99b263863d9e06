#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace Server {

/// The server's SQLite file. Values reach a statement only as bound parameters. One thread at a time may use it.
class Database {
 public:
  using Value = std::variant<int64_t, std::string>;
  using Row = std::vector<Value>;

  /// Makes the file, or brings its schema up to date, and locks it. Throws an error that names the file.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  /// Keeps all that `work` has changed or, if it throws, nothing.
  void Transact(const std::function<void()>& work);

  /// Answers how many rows the statement changed.
  template <class... Args>
  int Run(const std::string& sql, const Args&... args) {
    Execute(sql, {ToValue(args)...});
    return Changes();
  }

  template <class... Columns, class... Args>
  std::vector<std::tuple<Columns...>> Select(const std::string& sql, const Args&... args) {
    std::vector<std::tuple<Columns...>> rows;
    for (const Row& row : Execute(sql, {ToValue(args)...})) {
      std::apply([&](auto&... columns) { Unpack(row, columns...); }, rows.emplace_back());
    }
    return rows;
  }

  /// The first column of the first row, if there is one.
  template <class Column = int64_t, class... Args>
  std::optional<Column> Find(const std::string& sql, const Args&... args) {
    const auto rows = Select<Column>(sql, args...);
    return rows.empty() ? std::nullopt : std::optional(std::get<0>(rows.front()));
  }

  /// A null reads as 0.
  std::vector<Row> Execute(const std::string& sql, const Row& parameters);

  template <class T>
  static Value ToValue(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else {
      return static_cast<int64_t>(value);
    }
  }

  template <class... Columns>
  static void Unpack(const Row& row, Columns&... columns) {
    size_t index = 0;
    (Assign(row.at(index++), columns), ...);
  }

 private:
  struct Connection;

  static void Assign(const Value& value, std::string& column) { column = std::get<std::string>(value); }
  template <class Number>
  static void Assign(const Value& value, Number& column) {
    column = static_cast<Number>(std::get<int64_t>(value));
  }

  void Migrate();
  int Changes() const;

  std::unique_ptr<Connection> connection_;
};

/// The scripts that build the schema. A file's version is the number of them that it has had.
std::span<const char* const> Migrations();

}  // namespace Server
