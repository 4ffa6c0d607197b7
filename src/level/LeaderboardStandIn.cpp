/*
 * Writes each score report as one info line to the log, or drops it silently when no log is set.
 */
#include "level/LeaderboardStandIn.h"

#include "platform/core/Log.h"

namespace bs {

void LeaderboardStandIn::reportScore(long long score, const std::string& leaderboard, ScoreKind) {
  if (log_) log_->info("leaderboard " + leaderboard + ": score " + std::to_string(score) + " reported");
}

}  // namespace bs
