#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/LeaderboardScreen.h"
#include "platform/services/ScoreKind.h"
#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace bs {

class Clock;
class Log;

// The local leaderboard: one SQLite table in the data folder, one row per report with the
// leaderboard identifier, what the score counts (days or wrecks), the score and the UTC time.
// A report never holds a frame up: past opening, the table waits only a few milliseconds
// for another program's lock, and a score it cannot take then is kept and written by a
// later retry (the board shows it meanwhile).
class LeaderboardDatabase {
 public:
  static constexpr const char* kFileName = "leaderboard.sqlite3";
  static constexpr int kOpenWaitMilliseconds = 2000;  // creating the table, at start
  static constexpr int kPlayWaitMilliseconds = 4;     // every write after it, as the preference store

  // Opens or creates the file. A file that is not a database is renamed aside (an error
  // line) and a new one started; when the file cannot be used at all the scores of this run
  // are kept in memory (an error line). Never fails.
  static std::unique_ptr<LeaderboardDatabase> open(const std::filesystem::path& file, Log& log, const Clock& clock);
  ~LeaderboardDatabase();
  LeaderboardDatabase(const LeaderboardDatabase&) = delete;
  LeaderboardDatabase& operator=(const LeaderboardDatabase&) = delete;

  // False when the row could not be written now: it is then kept for retryWaiting(), and the
  // first refusal of a run of them is logged.
  bool add(const std::string& leaderboard, ScoreKind kind, long long score, const std::string& time);
  // Writes the kept rows, oldest first; true when none is left.
  bool retryWaiting();
  std::size_t waiting() const { return waiting_.size(); }
  // The best scores of one kind, highest first; equal scores in the order reported.
  std::vector<LeaderboardEntry> best(const std::string& leaderboard, ScoreKind kind, std::size_t count) const;
  // Whether the scores only live in memory for this run.
  bool inMemory() const { return inMemory_; }

 private:
  LeaderboardDatabase(Log& log, sqlite3* database, bool inMemory);
  static sqlite3* openFile(const std::string& name, int& code);
  static int prepareSchema(sqlite3* database);

  struct Row {
    std::string leaderboard;
    ScoreKind kind;
    long long score;
    std::string time;
  };
  bool insert(const Row& row);

  Log& log_;
  sqlite3* database_;
  bool inMemory_;
  std::vector<Row> waiting_;
  bool refusalLogged_ = false;
  SqliteStatement insert_;
  mutable SqliteStatement select_;
};

}  // namespace bs
