/*
 * Connects the game-services client to the leaderboard database: scores are stamped with the
 * clock's time and added, and refused ones are retried from the frame update.
 */
#include "platform/services/LocalGameServices.h"

#include "platform/core/Clock.h"

namespace bs {

LocalGameServices::LocalGameServices(Log& log, const Clock& clock, std::string leaderboard,
                                     const std::filesystem::path& dataFolder)
    : GameServices(log, std::move(leaderboard)),
      clock_(clock),
      database_(LeaderboardDatabase::open(dataFolder / LeaderboardDatabase::kFileName, log, clock)) {}

void LocalGameServices::storeScore(long long score, const std::string& leaderboard, ScoreKind kind) {
  database_->add(leaderboard, kind, score, Clock::toText(clock_.now()));
}

void LocalGameServices::tick() {
  // The counter moves only while a score waits: 29 updates return here and the 30th retries, so a
  // held table does not cost every frame a wait.
  if (!database_->waiting() || ++sinceRetry_ < kRetryUpdates) return;
  sinceRetry_ = 0;
  database_->retryWaiting();
}

LeaderboardTable LocalGameServices::best(const std::string& leaderboard, std::size_t count) const {
  return {leaderboard, database_->best(leaderboard, ScoreKind::Days, count),
          database_->best(leaderboard, ScoreKind::Wrecks, count)};
}

}  // namespace bs
