#pragma once

#include <string>

namespace bs {

// What the level needs of the game services' leaderboard: whether the player is signed
// in, and reporting a score. The result of a report is not waited for. The game-services
// provider implements this; until then LeaderboardStandIn logs the reports.
class LeaderboardReport {
 public:
  virtual ~LeaderboardReport() = default;
  virtual bool signedIn() const = 0;
  virtual void reportScore(long long score, const std::string& leaderboard) = 0;
};

}  // namespace bs
