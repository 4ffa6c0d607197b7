/*
 * Stores reported scores in an SQLite table and gives back the best of them. open() goes from the
 * file, to a fresh file after moving an unreadable one aside, to a database in memory. add() puts
 * each score on the waiting_ list first, and retryWaiting() moves rows from the front of that list
 * into the table, so both the first try and later retries use one path. best() merges the table
 * with the list, which lets a score show before it is written.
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

// The two words in the CHECK must stay equal to what scoreKindName() gives, or every insert of
// that kind is refused.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores(id INTEGER PRIMARY KEY AUTOINCREMENT, leaderboard TEXT NOT NULL,"
    " kind TEXT NOT NULL CHECK(kind IN ('days', 'wrecks')), score INTEGER NOT NULL, reported_at TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores(leaderboard, kind, score);";

bool unreadable(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "leaderboard.sqlite3" -> "leaderboard.sqlite3.unreadable-20260101T000000Z"
fs::path asideName(const fs::path& file, const Clock& clock) {
  std::string stamp;
  for (char c : Clock::toText(clock.now())) {
    if (c != '-' && c != ':') stamp += c;
  }
  return fs::path(file.string() + ".unreadable-" + stamp);
}

}  // namespace

// Both statements name the scores table, so the database must have been through prepareSchema()
// before it is passed in. Ordering by id after the score keeps equal scores in the order they were
// stored.
LeaderboardDatabase::LeaderboardDatabase(Log& log, sqlite3* database, bool inMemory)
    : log_(log),
      database_(database),
      inMemory_(inMemory),
      insert_(database, "INSERT INTO scores(leaderboard, kind, score, reported_at) VALUES(?1, ?2, ?3, ?4)"),
      select_(database,
              "SELECT score, reported_at FROM scores WHERE leaderboard = ?1 AND kind = ?2"
              " ORDER BY score DESC, id ASC LIMIT ?3") {}

// The statements are finalized first, because sqlite3_close() refuses to close a connection that
// still has some.
LeaderboardDatabase::~LeaderboardDatabase() {
  insert_ = SqliteStatement();
  select_ = SqliteStatement();
  sqlite3_close(database_);
}

sqlite3* LeaderboardDatabase::openFile(const std::string& name, int& code) {
  sqlite3* database = nullptr;
  code = sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                         nullptr);
  if (code == SQLITE_OK) code = prepareSchema(database);
  // SQLite can hand out a connection even when opening fails, so it is closed here too; closing a
  // null one does nothing.
  if (code != SQLITE_OK) {
    sqlite3_close(database);
    return nullptr;
  }
  return database;
}

int LeaderboardDatabase::prepareSchema(sqlite3* database) {
  // Set first, so that the statements below already wait for another program's lock. SQLite reads
  // the file only when a statement needs it, so a file that is not a database shows up in this
  // loop and not in the opening call.
  sqlite3_busy_timeout(database, kOpenWaitMilliseconds);
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema}) {
    int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

std::unique_ptr<LeaderboardDatabase> LeaderboardDatabase::open(const fs::path& file, Log& log, const Clock& clock) {
  int code = SQLITE_OK;
  sqlite3* database = openFile(file.string(), code);
  // Only a file with unreadable content is moved. One that is locked or not permitted stays in
  // place, and the run goes on in memory.
  if (!database && unreadable(code)) {
    fs::path aside = asideName(file, clock);
    std::error_code error;
    fs::rename(file, aside, error);
    if (!error) {
      log.error(file.string() + ": not a leaderboard database; moved aside to " + aside.string() +
                " and a new one started");
      database = openFile(file.string(), code);
    }
  }
  if (database) {
    // The table exists now, so the long wait of the opening is cut to the few milliseconds a frame
    // can spare.
    sqlite3_busy_timeout(database, kPlayWaitMilliseconds);
    return std::unique_ptr<LeaderboardDatabase>(new LeaderboardDatabase(log, database, false));
  }
  log.error(file.string() + ": the leaderboard cannot be stored (" + sqlite3_errstr(code) +
            "); this run keeps its scores in memory");
  database = openFile(":memory:", code);
  return std::unique_ptr<LeaderboardDatabase>(new LeaderboardDatabase(log, database, true));
}

bool LeaderboardDatabase::insert(const Row& row) {
  return insert_.reset()
      .bind(1, row.leaderboard)
      .bind(2, scoreKindName(row.kind))
      .bind(3, static_cast<std::int64_t>(row.score))
      .bind(4, row.time)
      .run();
}

bool LeaderboardDatabase::add(const std::string& leaderboard, ScoreKind kind, long long score, const std::string& time) {
  // With scores already waiting the table is known to be held: the next retry takes this
  // one too, so no frame waits for the lock twice.
  bool tryNow = waiting_.empty();
  waiting_.push_back({leaderboard, kind, score, time});
  // The refused row stays in waiting_, so a false result means the score is delayed and not lost.
  if (tryNow && retryWaiting()) return true;
  if (!refusalLogged_) {
    log_.error("leaderboard: the score " + std::to_string(score) + " could not be stored now (" +
               sqlite3_errstr(insert_.resultCode()) + "); it is kept and stored as soon as the table lets it");
    refusalLogged_ = true;
  }
  return false;
}

bool LeaderboardDatabase::retryWaiting() {
  // In the order reported: a later score never overtakes an earlier one still waiting.
  std::size_t written = 0;
  while (written < waiting_.size() && insert(waiting_[written])) ++written;
  // Only the rows written before the first refusal leave the list: with three waiting and the
  // third refused, two are erased and the result is false.
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<long>(written));
  if (waiting_.empty()) {
    if (refusalLogged_) log_.info("leaderboard: the kept scores are stored now");
    refusalLogged_ = false;
  }
  return waiting_.empty();
}

std::vector<LeaderboardEntry> LeaderboardDatabase::best(const std::string& leaderboard, ScoreKind kind,
                                                        std::size_t count) const {
  std::vector<LeaderboardEntry> entries;
  // Bounded to INT_MAX so that a huge count cannot turn negative as a signed number, which SQLite
  // would take as no limit.
  auto limit = static_cast<std::int64_t>(std::min<std::size_t>(count, INT_MAX));
  select_.reset().bind(1, leaderboard).bind(2, scoreKindName(kind)).bind(3, limit);
  while (select_.step() == SQLITE_ROW) entries.push_back({select_.columnInt(0), select_.columnText(1)});
  // The kept scores count too: they are the player's, only not written yet.
  bool added = false;
  for (const Row& row : waiting_) {
    if (row.leaderboard != leaderboard || row.kind != kind) continue;
    entries.push_back({row.score, row.time});
    added = true;
  }
  if (added) {
    // A stable sort keeps table rows ahead of waiting ones with the same score, as they were
    // reported earlier. With a count of 2, stored scores 50 and 40 and a waiting 45, the list 50,
    // 40, 45 becomes 50, 45, 40 and is cut to 50, 45.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    if (entries.size() > count) entries.resize(count);
  }
  return entries;
}

}  // namespace bs
