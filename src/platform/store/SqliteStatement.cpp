/*
 * Prepares one SQL text and owns the resulting handle until destruction or a move. A single result
 * code links the calls: a failed prepare, bind or step leaves its error there, and step() then
 * returns that error without running anything. The working order is reset(), the binds, step() or
 * run(), then column reads while a row is current.
 */
#include "platform/store/SqliteStatement.h"

#include <utility>

#include <sqlite3.h>

namespace bs {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
  // The length is passed, so the view need not end in a null byte. No tail pointer is asked for,
  // so text after the first statement is ignored.
  resultCode_ = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  if (resultCode_ != SQLITE_OK) {
    noteFailure(resultCode_, database);
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

void SqliteStatement::noteFailure(int code, sqlite3* database) {
  resultCode_ = code;
  errorText_ = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      resultCode_(other.resultCode_),
      errorText_(std::move(other.errorText_)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    // The old statement must go before its pointer is overwritten. Finalizing null does nothing,
    // so an empty target works too.
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
    resultCode_ = other.resultCode_;
    errorText_ = std::move(other.errorText_);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::reset() {
  // Without a statement the prepare error stays, so a later step() still reports it.
  if (statement_) {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    resultCode_ = SQLITE_OK;
    errorText_.clear();
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  if (!statement_) return *this;
  int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  // A later bind that succeeds does not clear this error, so one bad bind in a chain is enough to
  // stop step().
  if (code != SQLITE_OK) noteFailure(code, sqlite3_db_handle(statement_));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  if (!statement_) return *this;
  int code = sqlite3_bind_int64(statement_, index, value);
  if (code != SQLITE_OK) noteFailure(code, sqlite3_db_handle(statement_));
  return *this;
}

int SqliteStatement::step() {
  // Empty SQL prepares as SQLITE_OK but yields no statement; SQLITE_MISUSE keeps that from passing
  // for success.
  if (!statement_) return resultCode_ == SQLITE_OK ? SQLITE_MISUSE : resultCode_;
  // A failed bind would run the statement with a missing value: refuse instead.
  if (resultCode_ != SQLITE_OK && resultCode_ != SQLITE_ROW && resultCode_ != SQLITE_DONE) return resultCode_;
  int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW || code == SQLITE_DONE) {
    resultCode_ = code;
  } else {
    noteFailure(code, sqlite3_db_handle(statement_));
  }
  return code;
}

bool SqliteStatement::run() {
  int code = step();
  while (code == SQLITE_ROW) code = step();
  return code == SQLITE_DONE;
}

std::string SqliteStatement::columnText(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // Asked after sqlite3_column_text, which may convert the value, so this is the length of the
  // UTF-8 text. SQL NULL comes back as an empty string.
  int bytes = sqlite3_column_bytes(statement_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

}  // namespace bs
