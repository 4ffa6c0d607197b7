/*
 * Drives the local and offline game services through sign-in, score reports and the leaderboard
 * display, then checks the stored rows, the screen calls and the log. A service is activated
 * first, signIn() then only takes the request, and the next update() delivers the result. Reports
 * made while signed in go to a database in the test's temporary folder, so a second service on
 * that folder reads them back. The fixture's clock moves only when a test moves it, which makes
 * stored times and file names exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/LeaderboardDatabase.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/OfflineGameServices.h"
#include "support/StoreWriteLock.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

// Keeps what the services asked it to show.
class RecordedScreen : public LeaderboardScreen {
 public:
  void showLeaderboard(const LeaderboardTable& table) override { shown.push_back(table); }
  std::vector<LeaderboardTable> shown;
};

class GameServicesTest : public ::testing::Test {
 protected:
  GameServicesTest() {
    log.setEcho(false);
    clock.set(*Clock::parse("2026-03-01T10:00:00Z"));
  }
  // Two calls in one test work on the same folder, so the second service sees what the first one
  // stored.
  std::unique_ptr<LocalGameServices> local() {
    return std::make_unique<LocalGameServices>(log, clock, "board", data.path());
  }
  // Signs in and lets the result arrive.
  static std::optional<bool> signIn(GameServices& services) {
    // Stays empty if no result arrives, which differs from a delivered false. The callback holds
    // it by reference and so has to run inside update(), before this function returns.
    std::optional<bool> result;
    services.activate();
    services.signIn([&](bool success) { result = success; });
    services.update();
    return result;
  }

  Log log;
  Clock clock;
  TempFolder data;
};

TEST_F(GameServicesTest, LocalSignInSucceedsOnTheNextUpdateOnly) {
  auto services = local();
  std::optional<bool> result;
  services->activate();
  services->signIn([&](bool success) { result = success; });
  // Tests whether a result is present, not its value: even a delivered false would fail here.
  EXPECT_FALSE(result);
  EXPECT_FALSE(services->signedIn());
  services->update();
  ASSERT_TRUE(result);
  EXPECT_TRUE(*result);
  EXPECT_TRUE(services->signedIn());
  services->signOut();
  EXPECT_FALSE(services->signedIn());
}

TEST_F(GameServicesTest, SignInBeforeActivationFails) {
  auto services = local();
  std::optional<bool> result;
  services->signIn([&](bool success) { result = success; });
  services->update();
  // An empty optional does not compare equal to false, so this also proves that the callback ran.
  EXPECT_EQ(result, false);
  EXPECT_FALSE(services->signedIn());
}

TEST_F(GameServicesTest, OfflineSignInFailsAndReportsAreSkipped) {
  OfflineGameServices services(log, "board");
  EXPECT_EQ(signIn(services), false);
  EXPECT_TRUE(log.contains("game services (offline): sign-in failed"));
  services.reportScore(5, "board", ScoreKind::Days);
  EXPECT_TRUE(log.contains("score 5 days on board not reported: not signed in"));
  RecordedScreen screen;
  services.setLeaderboardScreen(&screen);
  services.showLeaderboard();
  // The screen was registered before the call, so it is the failed sign-in that keeps the table
  // from it.
  EXPECT_TRUE(screen.shown.empty());
}

TEST_F(GameServicesTest, ReportsAreStoredWithTheirKindAndTimeAndShownBestFirst) {
  auto services = local();
  ASSERT_EQ(signIn(*services), true);
  services->reportScore(3, "board", ScoreKind::Days);
  clock.advanceHours(1);
  // Zero is a real score and has to get a row like any other.
  services->reportScore(0, "board", ScoreKind::Wrecks);
  clock.advanceHours(1);
  services->reportScore(9, "board", ScoreKind::Days);
  services->reportScore(9, "board", ScoreKind::Days);  // equal scores keep their order
  services->reportScore(2, "another", ScoreKind::Days);
  LeaderboardTable table = services->best("board", 10);
  // Best first, not newest first: the two nines from 12:00 come before the three from 10:00. The
  // score of 2 belongs to another leaderboard and must not appear.
  std::vector<LeaderboardEntry> days{{9, "2026-03-01T12:00:00Z"}, {9, "2026-03-01T12:00:00Z"}, {3, "2026-03-01T10:00:00Z"}};
  EXPECT_EQ(table.days, days);
  std::vector<LeaderboardEntry> wrecks{{0, "2026-03-01T11:00:00Z"}};
  EXPECT_EQ(table.wrecks, wrecks);
  EXPECT_EQ(services->best("board", 2).days.size(), 2u);
}

TEST_F(GameServicesTest, SignedOutReportsLeaveNoRow) {
  auto services = local();
  services->reportScore(4, "board", ScoreKind::Days);
  EXPECT_TRUE(services->best("board", 10).days.empty());
}

TEST_F(GameServicesTest, ScoresOutliveTheGame) {
  {
    auto services = local();
    signIn(*services);
    for (int day = 1; day <= 12; ++day) services->reportScore(day, "board", ScoreKind::Days);
  }
  // The inner scope has closed the first service, so these rows can only come from the file.
  // Reading them takes no sign-in.
  auto services = local();
  LeaderboardTable table = services->best("board", GameServices::kShownScores);
  // Twelve scores were stored and ten are shown: 12 down to 3, with 2 and 1 cut off.
  ASSERT_EQ(table.days.size(), 10u);
  EXPECT_EQ(table.days.front().score, 12);
  EXPECT_EQ(table.days.back().score, 3);
}

TEST_F(GameServicesTest, TheLeaderboardGoesToTheRegisteredScreenOnceSignedIn) {
  auto services = local();
  RecordedScreen screen, other;
  services->setLeaderboardScreen(&screen);
  services->showLeaderboard();
  EXPECT_TRUE(screen.shown.empty());  // not signed in yet
  signIn(*services);
  services->reportScore(7, "board", ScoreKind::Wrecks);
  services->showLeaderboard();
  ASSERT_EQ(screen.shown.size(), 1u);
  EXPECT_EQ(screen.shown[0].leaderboard, "board");
  EXPECT_EQ(screen.shown[0].wrecks.size(), 1u);
  // A screen going away clears only itself.
  services->clearLeaderboardScreen(&other);
  services->showLeaderboard();
  // Growing from one to two shows that clearing the other screen left this one registered.
  EXPECT_EQ(screen.shown.size(), 2u);
  services->clearLeaderboardScreen(&screen);
  services->showLeaderboard();
  EXPECT_EQ(screen.shown.size(), 2u);
  EXPECT_TRUE(log.contains("leaderboard not shown: this screen has no leaderboard panel"));
}

TEST_F(GameServicesTest, AFileThatIsNotADatabaseIsMovedAsideNotLost) {
  std::filesystem::path file = data.path() / LeaderboardDatabase::kFileName;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // service opens the file.
  std::ofstream(file) << "these are not scores";
  auto services = local();
  signIn(*services);
  services->reportScore(1, "board", ScoreKind::Days);
  EXPECT_EQ(services->best("board", 10).days.size(), 1u);
  EXPECT_EQ(log.errorCount(), 1u);
  // The suffix is the clock's 2026-03-01T10:00:00Z without its dashes and colons.
  std::filesystem::path aside = file.string() + ".unreadable-20260301T100000Z";
  ASSERT_TRUE(std::filesystem::exists(aside));
  std::ifstream kept(aside);
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "these are not scores");
}

TEST_F(GameServicesTest, AnUnusableFolderKeepsTheRunsScoresInMemory) {
  // The parent folders do not exist, so no file can be made there. open() still returns a database
  // that takes and lists scores.
  auto database = LeaderboardDatabase::open(data.path() / "missing" / "folder" / LeaderboardDatabase::kFileName, log, clock);
  EXPECT_TRUE(database->inMemory());
  EXPECT_TRUE(log.contains("the leaderboard cannot be stored"));
  EXPECT_TRUE(database->add("board", ScoreKind::Days, 4, "2026-03-01T10:00:00Z"));
  EXPECT_EQ(database->best("board", ScoreKind::Days, 10).size(), 1u);
}

// Another program holding the leaderboard's table costs a report no more than a few
// milliseconds: the score is kept, shown on the board, and written once the lock goes. A
// signed-out player's score is not kept at all.
TEST_F(GameServicesTest, AScoreTheLockedTableRefusesIsKeptAndStoredOnceTheLockGoes) {
  auto services = local();
  ASSERT_TRUE(signIn(*services).value_or(false));
  {
    // Holds the table's write lock until the end of this scope, through both reports and the first
    // run of updates.
    StoreWriteLock other(data.path(), LeaderboardDatabase::kFileName);
    ASSERT_TRUE(other.held());
    services->reportScore(12, "board", ScoreKind::Days);
    services->reportScore(3, "board", ScoreKind::Wrecks);
    EXPECT_TRUE(log.contains("could not be stored now")) << log.text();
    LeaderboardTable board = services->best("board", 10);
    ASSERT_EQ(board.days.size(), 1u) << "shown while it waits";
    EXPECT_EQ(board.days[0].score, 12);
    // Enough updates for retries to come due under the lock. Their failures must neither drop the
    // score nor store it twice.
    for (int frame = 0; frame < 2 * LocalGameServices::kRetryUpdates; ++frame) services->update();
  }
  for (int frame = 0; frame < LocalGameServices::kRetryUpdates; ++frame) services->update();
  // Closed before reopening, so the next service reads the file and not scores still waiting in
  // memory.
  services.reset();
  auto reopened = local();
  LeaderboardTable stored = reopened->best("board", 10);
  ASSERT_EQ(stored.days.size(), 1u) << "written once the lock went, once";
  EXPECT_EQ(stored.days[0].score, 12);
  ASSERT_EQ(stored.wrecks.size(), 1u);

  reopened->signOut();
  {
    StoreWriteLock other(data.path(), LeaderboardDatabase::kFileName);
    reopened->reportScore(99, "board", ScoreKind::Days);
  }
  // Gives a wrongly kept 99 the time to be written before the rows are counted again.
  for (int frame = 0; frame < LocalGameServices::kRetryUpdates; ++frame) reopened->update();
  EXPECT_EQ(reopened->best("board", 10).days.size(), 1u) << "nothing is kept for a signed-out player";
}

}  // namespace
}  // namespace bs::test
