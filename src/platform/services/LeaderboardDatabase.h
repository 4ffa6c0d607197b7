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
class LeaderboardDatabase {
 public:
  static constexpr const char* kFileName = "leaderboard.sqlite3";

  // Opens or creates the file. A file that is not a database is renamed aside (an error
  // line) and a new one started; when the file cannot be used at all the scores of this run
  // are kept in memory (an error line). Never fails.
  static std::unique_ptr<LeaderboardDatabase> open(const std::filesystem::path& file, Log& log, const Clock& clock);
  ~LeaderboardDatabase();
  LeaderboardDatabase(const LeaderboardDatabase&) = delete;
  LeaderboardDatabase& operator=(const LeaderboardDatabase&) = delete;

  // False (with an error line) when the row could not be written.
  bool add(const std::string& leaderboard, ScoreKind kind, long long score, const std::string& time);
  // The best scores of one kind, highest first; equal scores in the order reported.
  std::vector<LeaderboardEntry> best(const std::string& leaderboard, ScoreKind kind, std::size_t count) const;
  // Whether the scores only live in memory for this run.
  bool inMemory() const { return inMemory_; }

 private:
  LeaderboardDatabase(Log& log, sqlite3* database, bool inMemory);
  static sqlite3* openFile(const std::string& name, int& code);
  static int prepareSchema(sqlite3* database);

  Log& log_;
  sqlite3* database_;
  bool inMemory_;
  SqliteStatement insert_;
  mutable SqliteStatement select_;
};

}  // namespace bs
