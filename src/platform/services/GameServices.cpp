/*
 * Keeps the player's sign-in state and lets scores and the leaderboard panel through only while it
 * holds. signIn merely queues a completion; update settles the queue after tick, so activate must
 * run before that update or the requests are answered with false. Once signed in, reportScore
 * passes scores to storeScore and showLeaderboard hands the best ones to the screen; otherwise
 * each logs why nothing happened.
 */
#include "platform/services/GameServices.h"

#include "platform/core/Log.h"

namespace bs {

GameServices::GameServices(Log& log, std::string leaderboard) : log_(log), leaderboard_(std::move(leaderboard)) {}

GameServices::~GameServices() = default;

std::string GameServices::prefix() const { return "game services (" + std::string(name()) + "): "; }

void GameServices::activate() {
  if (!active_) log_.info(prefix() + "active");
  active_ = true;
}

void GameServices::signIn(SignInDone done) { pending_.push_back(std::move(done)); }

GameServices::SignInDone GameServices::logResult(Log& log) {
  // The log outlives whatever started the sign-in.
  return [&log](bool success) { log.info(success ? "You've successfully logged in" : "Login failed for some reason"); };
}

void GameServices::update() {
  tick();
  if (pending_.empty()) return;
  // A completion may start another sign-in; that one waits for the next frame.
  std::vector<SignInDone> waiting = std::move(pending_);
  pending_.clear();
  for (SignInDone& done : waiting) {
    bool success = false;
    if (!active_) {
      log_.info(prefix() + "sign-in refused: the client was not activated");
    } else if (signedIn_) {
      // With two requests in one frame, the first signs in and the second succeeds here, without
      // asking acceptsSignIn again.
      success = true;
    } else if (acceptsSignIn()) {
      signedIn_ = true;
      success = true;
      log_.info(prefix() + "signed in as the local player");
    } else {
      log_.info(prefix() + "sign-in failed");
    }
    // Runs after signedIn_ is set, so a completion can report a score at once; an empty one is
    // skipped.
    if (done) done(success);
  }
}

// Leaves queued requests alone, so the next update may sign in again.
void GameServices::signOut() {
  if (signedIn_) log_.info(prefix() + "signed out");
  signedIn_ = false;
}

void GameServices::reportScore(long long score, const std::string& leaderboard, ScoreKind kind) {
  std::string what = std::to_string(score) + " " + std::string(scoreKindName(kind)) + " on " + leaderboard;
  if (!signedIn_) {
    log_.info(prefix() + "score " + what + " not reported: not signed in");
    return;
  }
  storeScore(score, leaderboard, kind);
  log_.info(prefix() + "score " + what + " reported");
}

void GameServices::showLeaderboard() {
  if (!signedIn_) {
    log_.info(prefix() + "leaderboard not shown: not signed in");
    return;
  }
  if (!screen_) {
    log_.info(prefix() + "leaderboard not shown: this screen has no leaderboard panel");
    return;
  }
  // Asks for the board named at construction, whatever names reportScore was given.
  screen_->showLeaderboard(best(leaderboard_, kShownScores));
}

void GameServices::clearLeaderboardScreen(const LeaderboardScreen* screen) {
  // A screen that has already been replaced must not detach its successor.
  if (screen_ == screen) screen_ = nullptr;
}

}  // namespace bs
