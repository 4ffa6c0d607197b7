/*
 * Keeps scores in one SQLite table through two reused statements, an insert and a select of the
 * best rows. open() tries the file, then a fresh file once an unreadable one is moved aside, then
 * a database in memory. openFile() creates the schema before a connection reaches the constructor,
 * whose statements name the scores table.
 */
#include "platform/services/LeaderboardDatabase.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include <sqlite3.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace bs {

namespace fs = std::filesystem;

namespace {

// This runs at each open and leaves an existing table and its rows alone. The CHECK repeats the
// names from scoreKindName(), so a new kind must be allowed here too, and a table already on disk
// keeps its old CHECK.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores(id INTEGER PRIMARY KEY AUTOINCREMENT, leaderboard TEXT NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('days', 'wrecks')), score INTEGER NOT NULL, reported_at TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores(leaderboard, kind, score);";

bool unreadable(int code) {
  // Extended SQLite codes hold the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  // Other failures, such as a locked file, do not count as unreadable, so they never get the file
  // moved.
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "leaderboard.sqlite3" -> "leaderboard.sqlite3.unreadable-20260101T000000Z"
fs::path asideName(const fs::path& file, const Clock& clock) {
  std::string stamp;
  // Colons are not allowed in Windows file names, so the time loses them along with its dashes.
  for (char c : Clock::toText(clock.now())) {
    if (c != '-' && c != ':') stamp += c;
  }
  return fs::path(file.string() + ".unreadable-" + stamp);
}

}  // namespace

// Takes over the open connection, which the destructor closes.
LeaderboardDatabase::LeaderboardDatabase(Log& log, sqlite3* database, bool inMemory)
    : log_(log),
      database_(database),
      inMemory_(inMemory),
      insert_(database, "INSERT INTO scores(leaderboard, kind, score, reported_at) VALUES(?1, ?2, ?3, ?4)"),
      select_(database,
              "SELECT score, reported_at FROM scores WHERE leaderboard = ?1 AND kind = ?2"
              " ORDER BY score DESC, id ASC LIMIT ?3") {}

LeaderboardDatabase::~LeaderboardDatabase() {
  // The statements go first because sqlite3_close() refuses to close a connection that still has
  // prepared statements, and the members themselves are destroyed only after this body.
  insert_ = SqliteStatement();
  select_ = SqliteStatement();
  sqlite3_close(database_);
}

sqlite3* LeaderboardDatabase::openFile(const std::string& name, int& code) {
  sqlite3* database = nullptr;
  // SQLite may not read the file's content until the first statement, so a file that is no
  // database can open here and fail in prepareSchema(). NOMUTEX means that two threads must not
  // use the connection at the same time.
  code = sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                         nullptr);
  if (code == SQLITE_OK) code = prepareSchema(database);
  if (code != SQLITE_OK) {
    // A failed open can still hand back a connection that needs closing; closing null does
    // nothing.
    sqlite3_close(database);
    return nullptr;
  }
  return database;
}

int LeaderboardDatabase::prepareSchema(sqlite3* database) {
  // The wait of up to 2000 milliseconds is set first so that it also covers locks met by the
  // statements below.
  sqlite3_busy_timeout(database, 2000);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema}) {
    int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

std::unique_ptr<LeaderboardDatabase> LeaderboardDatabase::open(const fs::path& file, Log& log, const Clock& clock) {
  int code = SQLITE_OK;
  sqlite3* database = openFile(file.string(), code);
  if (!database && unreadable(code)) {
    fs::path aside = asideName(file, clock);
    std::error_code error;
    // openFile() has already closed its connection, which matters on Windows, where an open file
    // often cannot be renamed. If the rename fails, the code still holds the first error for the
    // log line below.
    fs::rename(file, aside, error);
    if (!error) {
      log.error(file.string() + ": not a leaderboard database; moved aside to " + aside.string() +
                " and a new one started");
      database = openFile(file.string(), code);
    }
  }
  if (database) return std::unique_ptr<LeaderboardDatabase>(new LeaderboardDatabase(log, database, false));
  log.error(file.string() + ": the leaderboard cannot be stored (" + sqlite3_errstr(code) +
            "); this run keeps its scores in memory");
  database = openFile(":memory:", code);
  return std::unique_ptr<LeaderboardDatabase>(new LeaderboardDatabase(log, database, true));
}

bool LeaderboardDatabase::add(const std::string& leaderboard, ScoreKind kind, long long score, const std::string& time) {
  // The statement is reused for every score, so it is reset before new values are bound.
  bool written = insert_.reset()
                     .bind(1, leaderboard)
                     .bind(2, scoreKindName(kind))
                     .bind(3, static_cast<std::int64_t>(score))
                     .bind(4, time)
                     .run();
  if (!written) {
    log_.error("leaderboard: the score " + std::to_string(score) + " could not be stored (" +
               sqlite3_errstr(insert_.resultCode()) + ")");
  }
  return written;
}

std::vector<LeaderboardEntry> LeaderboardDatabase::best(const std::string& leaderboard, ScoreKind kind,
                                                        std::size_t count) const {
  std::vector<LeaderboardEntry> entries;
  // SQLite treats a negative LIMIT as no limit, so a huge count is capped before the conversion; a
  // count of 0 gives no rows.
  auto limit = static_cast<std::int64_t>(std::min<std::size_t>(count, INT_MAX));
  select_.reset().bind(1, leaderboard).bind(2, scoreKindName(kind)).bind(3, limit);
  while (select_.step() == SQLITE_ROW) entries.push_back({select_.columnInt(0), select_.columnText(1)});
  return entries;
}

}  // namespace bs
