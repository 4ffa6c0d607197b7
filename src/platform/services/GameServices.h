#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LeaderboardReport.h"
#include "platform/services/LeaderboardScreen.h"

namespace bs {

class Log;

// The game-services client: activation, sign-in of the local player with a result that
// arrives on a later frame, reporting scores while signed in, the leaderboard screen and
// sign-out. The providers differ only in whether sign-in succeeds and where scores go.
class GameServices : public LeaderboardReport {
 public:
  using SignInDone = std::function<void(bool success)>;
  static constexpr std::size_t kShownScores = 10;  // best scores of each kind on the screen

  // `leaderboard` is the identifier the leaderboard screen shows.
  GameServices(Log& log, std::string leaderboard);
  ~GameServices() override;
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // "local" or "offline", as the command line names them.
  virtual std::string_view name() const = 0;

  // Makes this client the provider of sign-in and leaderboards; sign-in needs it.
  void activate();
  bool active() const { return active_; }
  // Starts signing the local player in; `done` gets the result at the next update().
  void signIn(SignInDone done);
  // The completion the game gives sign-in: "You've successfully logged in" or "Login failed
  // for some reason" in the log, and nothing else.
  static SignInDone logResult(Log& log);
  void signOut();
  bool signedIn() const override { return signedIn_; }
  // Stores the score while signed in; otherwise it is skipped with a log line.
  void reportScore(long long score, const std::string& leaderboard, ScoreKind kind) final;
  // Shows the best scores of the game's leaderboard on the registered screen.
  void showLeaderboard();
  // The screen of the running scene; a screen going away clears only itself.
  void setLeaderboardScreen(LeaderboardScreen* screen) { screen_ = screen; }
  void clearLeaderboardScreen(const LeaderboardScreen* screen);
  // Once a frame: delivers the results of sign-ins started before it, and lets the provider
  // retry what it keeps (a score its table could not take).
  void update();

  const std::string& leaderboard() const { return leaderboard_; }
  // The best `count` scores of each kind on a leaderboard, best first.
  virtual LeaderboardTable best(const std::string& leaderboard, std::size_t count) const = 0;

 protected:
  virtual bool acceptsSignIn() = 0;
  virtual void storeScore(long long score, const std::string& leaderboard, ScoreKind kind) = 0;
  // Each update, before the sign-ins are delivered.
  virtual void tick() {}
  Log& log() const { return log_; }
  // "game services (local): " for log lines.
  std::string prefix() const;

 private:
  Log& log_;
  std::string leaderboard_;
  LeaderboardScreen* screen_ = nullptr;
  std::vector<SignInDone> pending_;
  bool active_ = false;
  bool signedIn_ = false;
};

}  // namespace bs
