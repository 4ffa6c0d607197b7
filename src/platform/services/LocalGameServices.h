#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/GameServices.h"
#include "platform/services/LeaderboardDatabase.h"

namespace bs {

class Clock;

// The default provider: sign-in as the local player always succeeds, and scores go to the
// leaderboard table in the data folder, stamped with the clock's time.
class LocalGameServices : public GameServices {
 public:
  LocalGameServices(Log& log, const Clock& clock, std::string leaderboard, const std::filesystem::path& dataFolder);

  static constexpr int kRetryUpdates = 30;  // updates between tries of a kept score

  std::string_view name() const override { return "local"; }
  LeaderboardTable best(const std::string& leaderboard, std::size_t count) const override;

 protected:
  bool acceptsSignIn() override { return true; }
  void storeScore(long long score, const std::string& leaderboard, ScoreKind kind) override;
  // A score the table could not take is tried again about twice a second of frames.
  void tick() override;

 private:
  const Clock& clock_;
  std::unique_ptr<LeaderboardDatabase> database_;
  int sinceRetry_ = 0;
};

}  // namespace bs
