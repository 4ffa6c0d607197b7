#pragma once

#include <string>
#include <vector>

namespace bs {

// One score of a leaderboard as it is shown: the score and when it was reported (UTC,
// "2026-01-01T00:00:00Z").
struct LeaderboardEntry {
  long long score = 0;
  std::string time;
  bool operator==(const LeaderboardEntry&) const = default;
};

// The best scores of one leaderboard, of each kind, best first.
struct LeaderboardTable {
  std::string leaderboard;
  std::vector<LeaderboardEntry> days;
  std::vector<LeaderboardEntry> wrecks;
};

// Where the game services show their leaderboard: a screen of the running scene registers
// itself while it exists. The services never draw anything themselves.
class LeaderboardScreen {
 public:
  virtual ~LeaderboardScreen() = default;
  virtual void showLeaderboard(const LeaderboardTable& table) = 0;
};

}  // namespace bs
