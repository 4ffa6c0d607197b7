#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/PreferenceStore.h"
#include "profile/Profile.h"
#include "profile/ProfileText.h"
#include "support/TestAssets.h"

namespace bs {
namespace {

// Every value of save number n is derived from n, so a torn text cannot pass as whole.
PlResObj recordNumber(int n) {
  PlResObj record;
  record.plSumDayAll = n;
  record.plObjResGold = n;
  record.plObjBildungMayakLavel = n;
  record.plControlSpeed = static_cast<float>(n) * 0.5f;
  record.plLastSession = std::string(static_cast<std::size_t>(200 + n % 50), static_cast<char>('a' + n % 26));
  return record;
}

// Saves records 1, 2, 3... and reports each number on the pipe once its save returned.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& folder, int reportTo) {
  Log log;
  log.setEcho(false);
  auto opened = PreferenceStore::open(folder, log);
  if (!opened.ok()) _exit(3);
  Profile::connect(opened.store.get(), &log);
  for (int n = 1; n < 1000000; ++n) {
    Profile::record() = recordNumber(n);
    if (!Profile::SaveProfile()) _exit(4);
    if (write(reportTo, &n, sizeof n) != sizeof n) _exit(5);
  }
  _exit(6);
}

TEST(ProfileDurability, KilledDuringSavesKeepsTheLastWholeSave) {
  test::TempFolder folder;
  Random random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      saveUntilKilled(folder.path(), pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Kill after a varying number of completed saves, so the kill lands at varying points.
    int killAfter = random.range(1, 12);
    int last = 0;
    for (int received = 0; received < killAfter; ++received) {
      int n = 0;
      if (read(pipeEnds[0], &n, sizeof n) != sizeof n) break;
      last = n;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself with " << WEXITSTATUS(status);
    for (int n = 0; read(pipeEnds[0], &n, sizeof n) == sizeof n;) last = n;
    close(pipeEnds[0]);
    ASSERT_GT(last, 0) << "no save completed before the kill";

    Log log;
    log.setEcho(false);
    auto reopened = PreferenceStore::open(folder.path(), log);
    ASSERT_TRUE(reopened.ok()) << reopened.error;
    auto text = reopened.store->getText(Profile::kKey);
    ASSERT_TRUE(text);
    ProfileText::Parsed parsed = ProfileText::parse(*text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The last reported save, or the one after it, which may have committed before its report.
    int stored = parsed.record.plSumDayAll;
    EXPECT_TRUE(stored == last || stored == last + 1) << "stored " << stored << ", last reported " << last;
    EXPECT_TRUE(parsed.record == recordNumber(stored)) << "torn record " << *text;
    EXPECT_EQ(log.errorCount(), 0u) << log.text();
  }
}

}  // namespace
}  // namespace bs
