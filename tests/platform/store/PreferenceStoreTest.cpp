/*
 * Checks that the preference store keeps texts, earlier profile texts and bad texts in its SQLite
 * file through reopening, locks, a full database and damage. A set that cannot be written waits in
 * memory, where reads still find it, until a retry, a later set or closing writes it. The tests
 * therefore compare what the store answers with what a separate connection reads from the file. A
 * store holds its folder alone, so it must be released before the same folder is opened again. The
 * fixed clock makes the names of files set aside predictable.
 */
#include "platform/store/PreferenceStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/Log.h"
#include "support/StoreWriteLock.h"
#include "support/TestAssets.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

using WriteLock = test::StoreWriteLock;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  PreferenceStoreTest() {
    log_.setEcho(false);
    clock_.set(*Clock::parse("2026-01-01T00:00:00Z"));
  }

  // Puts the test clock into whatever options are given. A failed open is recorded here but still
  // returns, so callers assert on the pointer before using it.
  std::unique_ptr<PreferenceStore> open(PreferenceStore::Options options = {}) {
    options.clock = &clock_;
    auto result = PreferenceStore::open(folder_.path(), log_, options);
    EXPECT_TRUE(result.ok()) << result.error;
    return std::move(result.store);
  }

  void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  // The value as another connection sees it in the file, bypassing the store's waiting sets.
  std::string storedOnDisk(const std::string& key) {
    sqlite3* database = nullptr;
    // Also the answer when the file cannot be opened; the read-only flag keeps this check from
    // creating one.
    std::string value = "<absent>";
    if (sqlite3_open_v2((folder_.path() / PreferenceStore::kFileName).c_str(), &database, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
      sqlite3_stmt* select = nullptr;
      sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // The column's text belongs to the statement and is gone after finalize, so it is copied
      // first.
      if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      sqlite3_finalize(select);
    }
    // SQLite usually hands out a connection even when opening fails, so the close is outside the
    // branch.
    sqlite3_close(database);
    return value;
  }

  static std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  test::TempFolder folder_;
  Log log_;
  Clock clock_;
};

TEST_F(PreferenceStoreTest, KeepsTextsAcrossReopen) {
  // Quotes, SQL and bytes beyond ASCII are data, never part of a statement.
  const std::pair<std::string, std::string> entries[] = {
      {"Language", "ru_RU"},
      {"quote'key", "it's \"quoted\"'); DROP TABLE prefs;--"},
      {"ResourceOne", "{\"plObjResGold\":15}"},
      {"empty", ""},
      {"Язык", std::string("a\0b", 3) + "Кириллица"},
  };
  {
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->hasKey("Language"));
    EXPECT_FALSE(store->getText("Language").has_value());
    for (const auto& [key, text] : entries) EXPECT_TRUE(store->setText(key, text)) << key;
  }
  auto store = open();
  ASSERT_TRUE(store);
  // An empty text must come back as present and empty, not as missing. The comparison covers the
  // full length, so the bytes behind the embedded zero count too.
  for (const auto& [key, text] : entries) {
    EXPECT_TRUE(store->hasKey(key)) << key;
    EXPECT_EQ(store->getText(key), text) << key;
  }
  EXPECT_TRUE(store->setText("Language", "en_US"));
  EXPECT_EQ(store->getText("Language"), "en_US");
  EXPECT_EQ(log_.errorCount(), 0u) << log_.text();
  store.reset();

  // The file keeps its write-ahead journal mode for every later connection.
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((folder_.path() / PreferenceStore::kFileName).c_str(), &database), SQLITE_OK);
  sqlite3_stmt* mode = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(database, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
  sqlite3_finalize(mode);
  sqlite3_close(database);
}

TEST_F(PreferenceStoreTest, KeepsTheFivePreviousProfileTexts) {
  auto store = open();
  ASSERT_TRUE(store);
  // Seven saves leave v7 as the current text and five earlier ones, v6 to v2; v1 drops out.
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(store->setText("ResourceOne", "v" + std::to_string(i)));
  // An unchanged save would push out a real earlier value.
  ASSERT_TRUE(store->setText("ResourceOne", "v7"));
  std::vector<std::string> expected = {"v6", "v5", "v4", "v3", "v2"};
  EXPECT_EQ(store->history("ResourceOne"), expected);
  EXPECT_EQ(store->getText("ResourceOne"), "v7");

  // Only the profile key gets a history here: an overwritten Language leaves no earlier copy.
  ASSERT_TRUE(store->setText("Language", "ru_RU"));
  ASSERT_TRUE(store->setText("Language", "en_US"));
  EXPECT_TRUE(store->history("Language").empty());
}

TEST_F(PreferenceStoreTest, RemovedKeysAreGoneAcrossReopenAndTheProfileKeepsItsLastText) {
  {
    auto store = open();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->setText("Language", "ru_RU"));
    ASSERT_TRUE(store->setText("ResourceOne", "v1"));
    ASSERT_TRUE(store->setText("ResourceOne", "v2"));
    EXPECT_TRUE(store->removeKey("Language"));
    EXPECT_TRUE(store->removeKey("ResourceOne"));
    // Removing a key that does not exist counts as success.
    EXPECT_TRUE(store->removeKey("never set"));
  }
  auto store = open();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->hasKey("Language"));
  EXPECT_FALSE(store->getText("ResourceOne"));
  // Removal puts the current v2 on top of the history, above v1, so the deleted profile can still
  // be found there.
  EXPECT_EQ(store->history("ResourceOne"), (std::vector<std::string>{"v2", "v1"}));
  EXPECT_TRUE(store->history("Language").empty());
  ASSERT_TRUE(store->setText("ResourceOne", "v3"));
  EXPECT_EQ(store->getText("ResourceOne"), "v3");
  EXPECT_EQ(log_.errorCount(), 0u) << log_.text();
}

TEST_F(PreferenceStoreTest, ARemovalThatCannotRunKeepsTheKeyAndSaysSo) {
  PreferenceStore::Options options;
  // With no waiting time the removal fails at once instead of outlasting the lock below.
  options.busyTimeoutMilliseconds = 0;
  auto store = open(options);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->setText("ResourceOne", "kept"));
  // Another connection holds the write lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder_.path() / PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
  // Takes the write lock right away without changing anything. A plain BEGIN would take it only at
  // the first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store->removeKey("ResourceOne"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(store->getText("ResourceOne"), "kept");
  // Removing normally copies the text into the history. That copy must not remain when the
  // deletion fails.
  EXPECT_TRUE(store->history("ResourceOne").empty());
  EXPECT_TRUE(log_.contains("cannot delete key \"ResourceOne\"")) << log_.text();
}

TEST_F(PreferenceStoreTest, SecondGameOnTheFolderIsRefused) {
  auto first = open();
  ASSERT_TRUE(first);
  auto second = PreferenceStore::open(folder_.path(), log_);
  EXPECT_FALSE(second.ok());
  EXPECT_NE(second.error.find("another game is already using this data folder"), std::string::npos)
      << second.error;
  EXPECT_NE(second.error.find(PreferenceStore::kLockFileName), std::string::npos) << second.error;

  // Another process is refused as well.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log quiet;
    quiet.setEcho(false);
    // Exit code 0 means refused, 1 means opened. _exit skips the destructors and the test runner's
    // own exit work, which belong to the parent.
    _exit(PreferenceStore::open(folder_.path(), quiet).ok() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process opened the store";

  // Releasing the first store frees the folder, so the refusal depends on the holder and not on a
  // lock file left behind.
  first.reset();
  EXPECT_TRUE(open());
}

TEST_F(PreferenceStoreTest, FileThatIsNotADatabaseIsRenamedAside) {
  const std::string garbage(5000, 'G');
  writeFile(folder_.path() / PreferenceStore::kFileName, garbage);
  // SQLite finds a write-ahead log by the database's name, so a stale one has to move away with
  // its file or it would lie beside the new database.
  writeFile(folder_.path() / "prefs.sqlite3-wal", "stale journal");
  auto store = open();
  ASSERT_TRUE(store);

  fs::path aside = folder_.path() / "prefs.sqlite3.unreadable-20260101T000000Z";
  EXPECT_EQ(readFile(aside), garbage);
  EXPECT_EQ(readFile(aside.string() + "-wal"), "stale journal");
  EXPECT_EQ(log_.errorCount(), 1u) << log_.text();
  EXPECT_TRUE(log_.contains("is not a database")) << log_.text();
  EXPECT_TRUE(log_.contains("was set aside as")) << log_.text();
  // Nothing in the garbage could be read, so the new store starts without a profile and reports
  // that.
  EXPECT_EQ(store->recovered(), PreferenceStore::Recovered::NoProfile);

  EXPECT_TRUE(store->setText("Language", "en_US"));
  store.reset();
  // This temporary store closes at the end of the statement, which leaves the file free to be
  // overwritten next.
  EXPECT_EQ(open()->getText("Language"), "en_US");

  // A second bad file in the same second gets a name of its own.
  writeFile(folder_.path() / PreferenceStore::kFileName, "short");
  ASSERT_TRUE(open());
  EXPECT_EQ(readFile(aside.string() + "-2"), "short");
}

TEST_F(PreferenceStoreTest, DamagedDatabaseIsRenamedAside) {
  {
    auto store = open();
    ASSERT_TRUE(store);
    // 200 texts of 500 bytes make about 100,000 bytes, far more than the pages that must exist
    // behind the header.
    for (int i = 0; i < 200; ++i) store->setText("key" + std::to_string(i), std::string(500, 'v'));
  }
  // Keep the header, overwrite the pages behind it.
  fs::path file = folder_.path() / PreferenceStore::kFileName;
  std::string bytes = readFile(file);
  ASSERT_GT(bytes.size(), 8192u);
  // The first 4096 bytes stay, so the file still looks like SQLite and the damage shows only when
  // its contents are checked.
  std::fill(bytes.begin() + 4096, bytes.end(), '\x5a');
  writeFile(file, bytes);

  auto store = open();
  ASSERT_TRUE(store);
  EXPECT_TRUE(log_.contains("it is damaged")) << log_.text();
  EXPECT_EQ(log_.text().find('\n'), std::string::npos) << "one line: " << log_.text();
  EXPECT_EQ(readFile(folder_.path() / "prefs.sqlite3.unreadable-20260101T000000Z"), bytes);
  // The keys lay in the overwritten part, so the new store starts without them and must still
  // accept a save.
  EXPECT_FALSE(store->hasKey("key1"));
  EXPECT_TRUE(store->setText("key1", "fresh"));
}

// One damaged page sets the file aside, but what can still be read starts the new store:
// the profile by its key, else its newest earlier copy, and the other keys.
TEST_F(PreferenceStoreTest, ADamagedPageKeepsWhatIsStillReadable) {
  using R = PreferenceStore::Recovered;
  struct Case {
    const char* table;  // whose page is damaged
    R profile;          // what the new store starts from
    const char* profileText;
    bool otherKeysKept;
  };
  // Damage to history or quarantine leaves prefs readable, so the last save and the other keys
  // survive. Damage to prefs leaves only the history, whose newest text is profile 8, because
  // profile 9 was the current value; the other keys have no earlier copy.
  const Case cases[] = {
      {"history", R::LastSave, "profile 9", true},
      {"quarantine", R::LastSave, "profile 9", true},
      {"prefs", R::EarlierSave, "profile 8", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    test::TempFolder folder;
    Log log;
    log.setEcho(false);
    PreferenceStore::Options options;
    options.clock = &clock_;
    fs::path file = folder.path() / PreferenceStore::kFileName;
    {
      auto store = PreferenceStore::open(folder.path(), log, options).store;
      ASSERT_TRUE(store);
      // Enough of each table to give it pages of its own.
      for (int save = 0; save < 10; ++save) store->setText("ResourceOne", "profile " + std::to_string(save));
      store->setText("Language", "ru_RU");
      store->setText("HintHelm", "shown");
      // Twenty different texts of over 400 bytes come to more than 8,000, too much for one page of
      // 4096. They differ because an equal text would be kept only once.
      for (int bad = 0; bad < 20; ++bad)
        store->quarantine("ResourceOne", std::string(400, 'q') + std::to_string(bad), "bad");
      store->setText("padding", std::string(3000, 'p'));
    }
    // The page of the table's root, overwritten where it lies in the file.
    int page = 0, pageSize = 0;
    {
      sqlite3* database = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
      // Moves all saved pages from the write-ahead log into the main file, so that the bytes
      // changed below are the ones the next open reads.
      sqlite3_exec(database, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
      sqlite3_stmt* query = nullptr;
      // A table name cannot be a bound parameter's column source here, but it is matched as plain
      // text and comes from the fixed cases above.
      std::string sql = std::string("SELECT rootpage, (SELECT page_size FROM pragma_page_size()) FROM sqlite_master "
                                    "WHERE name = '") +
                        c.table + "'";
      ASSERT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &query, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
      page = sqlite3_column_int(query, 0);
      pageSize = sqlite3_column_int(query, 1);
      sqlite3_finalize(query);
      sqlite3_close(database);
    }
    // Page 1 holds the file header and the schema; damaging it would test something other than one
    // broken table.
    ASSERT_GT(page, 1);
    std::string bytes = readFile(file);
    // SQLite counts pages from 1, so page 3 of 4096 bytes starts at 8192.
    std::size_t at = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    ASSERT_LT(at + 64, bytes.size());
    // A page's own header is at its start, so 64 bytes are enough to make this page unreadable
    // while the others stay intact.
    std::fill(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 64), '\x5a');
    writeFile(file, bytes);

    auto store = PreferenceStore::open(folder.path(), log, options).store;
    ASSERT_TRUE(store) << log.text();
    EXPECT_EQ(store->recovered(), c.profile) << log.text();
    EXPECT_EQ(store->getText("ResourceOne"), c.profileText);
    EXPECT_EQ(store->getText("Language").has_value(), c.otherKeysKept);
    EXPECT_EQ(store->getText("HintHelm").has_value(), c.otherKeysKept);
    EXPECT_FALSE(store->hasUnsavedChanges()) << "what was kept is in the new file";
    // Setting the file aside and recovering from it together make one error, on a single line.
    EXPECT_EQ(log.errorCount(), 1u) << log.text();
    EXPECT_EQ(log.text().find('\n'), std::string::npos) << "one line";
    EXPECT_TRUE(log.contains(c.profile == R::LastSave ? "the profile as last saved" : "newest earlier copy"))
        << log.text();
    EXPECT_EQ(readFile(folder.path() / "prefs.sqlite3.unreadable-20260101T000000Z"), bytes)
        << "the damaged file is kept aside";
    store.reset();
    auto again = PreferenceStore::open(folder.path(), log, options).store;
    EXPECT_EQ(again->getText("ResourceOne"), c.profileText) << "and stays after the next start";
    // The recovery is reported by the start that did it. This start finds a good file and has
    // nothing to recover.
    EXPECT_EQ(again->recovered(), R::Nothing);
  }
}

// A session of many saves keeps the write-ahead log small: it is folded in every few saves
// and cut back, never megabytes that a nearly full disk would refuse.
TEST_F(PreferenceStoreTest, ManySavesKeepTheWriteAheadLogSmall) {
  auto store = open();
  ASSERT_TRUE(store);
  fs::path wal = folder_.path() / "prefs.sqlite3-wal";
  std::uintmax_t largest = 0;
  for (int save = 0; save < 1500; ++save) {
    // The letter changes with every save, since an unchanged text might not be written and would
    // leave the log idle.
    ASSERT_TRUE(store->setText("ResourceOne", std::string(1800, 'a' + save % 26)));
    std::error_code ignored;
    // On an error this overload returns the largest possible number instead of throwing, so a
    // missing log would break the upper limit below rather than pass unseen.
    largest = std::max(largest, fs::file_size(wal, ignored));
  }
  // Shows that the log was in use, without which the upper limit would prove nothing.
  EXPECT_GT(largest, 0u);
  EXPECT_LE(largest, static_cast<std::uintmax_t>(PreferenceStore::kWalBytes) +
                         static_cast<std::uintmax_t>(PreferenceStore::kWalPages) * 2 * 4096)
      << "the log stays near its limit";
  EXPECT_EQ(store->history("ResourceOne").size(), static_cast<std::size_t>(PreferenceStore::kHistoryDepth));
}

TEST_F(PreferenceStoreTest, RefusedSetIsKeptAndTheFileKeepsThePreviousValue) {
  PreferenceStore::Options options;
  // The database may grow to 64 KiB, while the text set below is 1 MiB.
  options.maxDatabaseBytes = 64 * 1024;
  auto store = open(options);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->setText("ResourceOne", "before"));

  // As on a full disk: the database may not grow to hold the text.
  const std::string large(1 << 20, 'x');
  EXPECT_FALSE(store->setText("ResourceOne", large));
  EXPECT_EQ(storedOnDisk("ResourceOne"), "before");
  // The refused save must not leave its history entry behind: "before" is still the current value
  // on disk.
  EXPECT_TRUE(store->history("ResourceOne").empty());
  // Nothing is lost: the game reads back what it set, and it waits to be written.
  EXPECT_EQ(store->getText("ResourceOne"), large);
  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_EQ(store->unsavedKeys(), std::vector<std::string>{"ResourceOne"});
  EXPECT_EQ(log_.errorCount(), 1u);
  EXPECT_TRUE(log_.contains("cannot save key \"ResourceOne\" now")) << log_.text();
  EXPECT_TRUE(log_.contains("previous value stays on disk")) << log_.text();
  // Retrying while the cause lasts adds no more lines.
  EXPECT_FALSE(store->retryUnsaved());
  EXPECT_EQ(log_.errorCount(), 1u);

  // A later set of the key replaces the waiting text and goes through.
  EXPECT_TRUE(store->setText("ResourceOne", "after"));
  EXPECT_FALSE(store->hasUnsavedChanges());
  EXPECT_EQ(storedOnDisk("ResourceOne"), "after");
  // The large text never reached the file, so the value replaced on disk is "before" and that
  // alone enters the history.
  EXPECT_EQ(store->history("ResourceOne"), std::vector<std::string>{"before"});
  EXPECT_TRUE(log_.contains("the waiting changes are saved now")) << log_.text();
}

// Another program holding the write lock (a backup tool, the sqlite3 shell) while the game plays.
TEST_F(PreferenceStoreTest, SetsRefusedByAnotherLockAreSavedOnceItGoes) {
  auto store = open();
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->setText("ResourceOne", "day 9"));
  // Shortens the wait for the lock, as several calls below are meant to fail.
  store->setWait(1);
  {
    WriteLock other(folder_.path());
    EXPECT_FALSE(store->setText("ResourceOne", "day 10"));
    EXPECT_FALSE(store->setText("Language", "en_US"));
    // Replaces the waiting "day 10", so one text for each key is left to write.
    EXPECT_FALSE(store->setText("ResourceOne", "day 11"));
    // A bad text waits like a set does, and is listed while it waits.
    EXPECT_FALSE(store->quarantine("ResourceOne", "{bad", "not valid JSON"));
    EXPECT_EQ(store->getText("ResourceOne"), "day 11");
    EXPECT_TRUE(store->hasKey("Language"));
    EXPECT_EQ(store->quarantined().size(), 1u);
    // Retries at the frame's pace try only every so often, and fail while the lock lasts.
    store->update(PreferenceStore::kRetrySeconds);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(log_.errorCount(), 1u) << log_.text();
    EXPECT_TRUE(log_.contains("database is locked")) << log_.text();
  }
  // Half an interval is too early even though the lock is gone; the second half makes the retry
  // due.
  store->update(PreferenceStore::kRetrySeconds / 2);
  EXPECT_TRUE(store->hasUnsavedChanges()) << "tried before the interval was up";
  store->update(PreferenceStore::kRetrySeconds / 2);
  EXPECT_FALSE(store->hasUnsavedChanges());
  EXPECT_EQ(storedOnDisk("ResourceOne"), "day 11");
  EXPECT_EQ(storedOnDisk("Language"), "en_US");
  // "day 10" was replaced before it could be written, so the history goes from "day 11" straight
  // back to "day 9".
  EXPECT_EQ(store->history("ResourceOne"), std::vector<std::string>{"day 9"});
  ASSERT_EQ(store->quarantined().size(), 1u);
  EXPECT_EQ(store->quarantined()[0].text, "{bad");
  EXPECT_EQ(log_.errorCount(), 1u) << log_.text();
}

TEST_F(PreferenceStoreTest, WhatWaitsIsSavedOnClosingOnceTheLockIsGone) {
  auto store = open();
  ASSERT_TRUE(store);
  store->setWait(0);
  // Held by pointer so that the test decides whether the lock or the store goes first.
  auto other = std::make_unique<WriteLock>(folder_.path());
  EXPECT_FALSE(store->setText("ResourceOne", "last change"));
  other.reset();
  // Nothing has called update() since the lock went, so it is closing that writes the waiting
  // text.
  store.reset();
  EXPECT_EQ(storedOnDisk("ResourceOne"), "last change");

  // Still locked when closing: the loss is said out loud, the file keeps the earlier value.
  PreferenceStore::Options brief;
  brief.busyTimeoutMilliseconds = 50;  // what closing waits for the lock
  store = open(brief);
  ASSERT_TRUE(store);
  // The set gives up at once; only closing uses the 50 milliseconds from the options.
  store->setWait(0);
  other = std::make_unique<WriteLock>(folder_.path());
  EXPECT_FALSE(store->setText("ResourceOne", "lost"));
  // The store closes while the lock is still held, so its last attempt has to fail.
  store.reset();
  other.reset();
  EXPECT_EQ(storedOnDisk("ResourceOne"), "last change");
  EXPECT_TRUE(log_.contains("could not be saved before closing")) << log_.text();
}

// The pragmas read at start-up used to stay stepped, holding a read transaction, so the
// first write could not wait for another program's lock and failed at once.
TEST_F(PreferenceStoreTest, StartUpWaitsForALockHeldHalfASecond) {
  // A database someone else made, without the game's tables: opening must write them.
  {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder_.path() / PreferenceStore::kFileName).c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }
  // The child sends one byte once it holds the lock. Without that signal the parent could open the
  // store first and meet no lock at all.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    WriteLock lock(folder_.path());
    char go = 1;
    if (write(ready[1], &go, 1) != 1) _exit(1);
    usleep(500 * 1000);
    // _exit skips the lock's destructor; the end of the process closes its files and so frees the
    // lock.
    _exit(0);
  }
  // With its own write end closed, the parent's read returns 0 if the child dies early, instead of
  // blocking for good.
  close(ready[1]);
  char go = 0;
  ASSERT_EQ(read(ready[0], &go, 1), 1);
  close(ready[0]);
  auto store = open();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->setText("Language", "ru_RU"));
  // The wait has to be silent: a lock that goes in time is no error.
  EXPECT_EQ(log_.errorCount(), 0u) << log_.text();
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(PreferenceStoreTest, QuarantineKeepsEachBadTextOnce) {
  {
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->quarantine("ResourceOne", "{broken", "not valid JSON"));
    // The same text an hour later must not make a second entry or change the first one's time.
    clock_.advanceHours(1);
    EXPECT_TRUE(store->quarantine("ResourceOne", "{broken", "not valid JSON"));
    EXPECT_TRUE(store->quarantine("ResourceOne", "[1,2]", "not an object"));
  }
  auto entries = open()->quarantined();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "ResourceOne");
  EXPECT_EQ(entries[0].text, "{broken");
  EXPECT_EQ(entries[0].reason, "not valid JSON");
  // Still the time of the first report, not of the repeat at 01:00.
  EXPECT_EQ(entries[0].time, "2026-01-01T00:00:00Z");
  EXPECT_EQ(entries[1].text, "[1,2]");
  EXPECT_EQ(entries[1].time, "2026-01-01T01:00:00Z");
}

TEST_F(PreferenceStoreTest, OpenFailuresNameTheCause) {
  // A missing folder is an error that names the path.
  auto missing = PreferenceStore::open(folder_.path() / "absent", log_);
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error.find("absent"), std::string::npos) << missing.error;

  // A database of a newer game is left alone rather than taken over.
  fs::path file = folder_.path() / PreferenceStore::kFileName;
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  // SQLite leaves user_version to the application; 99 stands for a schema later than this game
  // knows.
  ASSERT_EQ(sqlite3_exec(database, "PRAGMA user_version=99", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
  auto newer = PreferenceStore::open(folder_.path(), log_);
  EXPECT_FALSE(newer.ok());
  EXPECT_NE(newer.error.find("newer version"), std::string::npos) << newer.error;
  // Unlike a damaged file, a newer one stays under its own name.
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(PreferenceStoreTest, ATableOfAnotherShapeIsNamed) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((folder_.path() / PreferenceStore::kFileName).c_str(), &database), SQLITE_OK);
  // The table has the right name but a data column in place of value, so creating missing tables
  // would not notice the difference.
  ASSERT_EQ(sqlite3_exec(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, data TEXT)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  auto opened = PreferenceStore::open(folder_.path(), log_);
  EXPECT_FALSE(opened.ok());
  EXPECT_NE(opened.error.find("no such column: value"), std::string::npos) << opened.error;
  EXPECT_NE(opened.error.find("not the shape"), std::string::npos) << opened.error;
  // "not an error" is SQLite's text for success. Finding it would mean that the message was read
  // after the real error had been cleared.
  EXPECT_EQ(opened.error.find("not an error"), std::string::npos) << opened.error;
}

}  // namespace
}  // namespace bs
