#pragma once

#include <string>

#include "level/LeaderboardReport.h"

namespace bs {

class Log;

// Takes leaderboard reports until the game services are wired in: it counts as signed in
// and writes each report to the log as "leaderboard ID: score N reported".
class LeaderboardStandIn : public LeaderboardReport {
 public:
  explicit LeaderboardStandIn(Log* log = nullptr) : log_(log) {}
  void setLog(Log* log) { log_ = log; }

  bool signedIn() const override { return true; }
  void reportScore(long long score, const std::string& leaderboard) override;

 private:
  Log* log_;
};

}  // namespace bs
