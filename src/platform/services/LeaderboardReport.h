#pragma once

#include <string>

#include "platform/services/ScoreKind.h"

namespace bs {

// What a level needs of the game services: whether the player is signed in, and reporting
// a score. The result of a report is not waited for.
class LeaderboardReport {
 public:
  virtual ~LeaderboardReport() = default;
  virtual bool signedIn() const = 0;
  virtual void reportScore(long long score, const std::string& leaderboard, ScoreKind kind) = 0;
};

}  // namespace bs
