#pragma once

#include "platform/services/GameServices.h"

namespace bs {

// No game services at all: sign-in always fails, so scores are skipped and the leaderboard
// is never shown.
class OfflineGameServices : public GameServices {
 public:
  using GameServices::GameServices;

  std::string_view name() const override { return "offline"; }
  LeaderboardTable best(const std::string& leaderboard, std::size_t) const override { return {leaderboard, {}, {}}; }

 protected:
  bool acceptsSignIn() override { return false; }
  void storeScore(long long, const std::string&, ScoreKind) override {}
};

}  // namespace bs
