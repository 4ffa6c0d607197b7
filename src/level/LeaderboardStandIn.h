#pragma once

#include <string>

#include "platform/services/LeaderboardReport.h"

namespace bs {

class Log;

// Takes leaderboard reports where no game services are wired in (tests of a bare engine):
// it counts as signed in and writes each report to the log as "leaderboard ID: score N reported".
class LeaderboardStandIn : public LeaderboardReport {
 public:
  explicit LeaderboardStandIn(Log* log = nullptr) : log_(log) {}
  void setLog(Log* log) { log_ = log; }

  bool signedIn() const override { return true; }
  void reportScore(long long score, const std::string& leaderboard, ScoreKind kind) override;

 private:
  Log* log_;
};

}  // namespace bs
