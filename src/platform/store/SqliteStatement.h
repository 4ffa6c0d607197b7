#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace bs {

// One prepared SQLite statement. Values only ever reach SQL through bound parameters.
// Each use starts with reset(), which also clears earlier bindings.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* database, std::string_view sql);
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  bool valid() const { return statement_ != nullptr; }
  // The SQLite result code of preparing, or of the last bind or step that failed.
  int resultCode() const { return resultCode_; }
  // SQLite's message for that failure, taken when it happened (later calls on the same
  // connection replace the connection's own message); empty when nothing failed.
  const std::string& errorText() const { return errorText_; }

  SqliteStatement& reset();
  // Parameters are numbered from 1. The text is copied, so it may die before step().
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, std::int64_t value);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Runs to the end and reports whether it finished without error.
  bool run();

  std::string columnText(int column) const;
  std::int64_t columnInt(int column) const;

 private:
  void noteFailure(int code, sqlite3* database);

  sqlite3_stmt* statement_ = nullptr;
  int resultCode_ = 0;
  std::string errorText_;
};

}  // namespace bs
