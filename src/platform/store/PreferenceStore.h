#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/store/FolderLock.h"
#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace bs {

class Log;

// How a preference store is opened.
struct PreferenceStoreOptions {
  // Stamps quarantined texts and renamed files; the system clock when null.
  const Clock* clock = nullptr;
  // Largest size the database may grow to, in bytes; 0 means only the disk limits it.
  // Otherwise at least 16384 (a few pages).
  std::int64_t maxDatabaseBytes = 0;
  // How long a statement waits for a lock held by another connection, in milliseconds, 0 to 60000.
  int busyTimeoutMilliseconds = 2000;
};

// The persistent key -> text store, one SQLite database in the data folder. Every set is
// its own transaction in a WAL journal with synchronous=FULL, so a set that returned
// survives a crash or power loss, and a crash during a set leaves the previous value.
// The folder is locked while the store is open, so a second game cannot share it.
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr const char* kLockFileName = "prefs.lock";
  // The key whose earlier values are kept, so a bad save can be undone by hand.
  static constexpr std::string_view kHistoryKey = "ResourceOne";
  static constexpr int kHistoryDepth = 5;  // earlier values kept, newest first

  using Options = PreferenceStoreOptions;


  struct OpenResult {
    std::unique_ptr<PreferenceStore> store;
    std::string error;  // why the store could not be opened, naming the file
    bool ok() const { return store != nullptr; }
  };

  // Opens (or creates) the store in an existing folder. A file that is not a database is
  // renamed aside with a UTC time in its name and a new store is started; that is logged
  // as an error. The log must outlive the store.
  static OpenResult open(const std::filesystem::path& folder, Log& log, Options options = {});

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  ~PreferenceStore();

  bool hasKey(std::string_view key) const;
  // The text under the key; nothing when absent (or unreadable, which is logged).
  std::optional<std::string> getText(std::string_view key) const;
  // Replaces the text under the key. On failure (full disk, read-only file...) logs an
  // error naming the key, keeps the previous value and returns false.
  bool setText(std::string_view key, std::string_view text);
  // Removes the key; a key with history keeps its last text there, so nothing is lost
  // unseen. True when the key is gone (or was never there); a failure is logged.
  bool removeKey(std::string_view key);

  // Keeps a stored text that its reader could not use, with the time and the reason, so
  // it is never lost when the key is written again. The same text is kept only once.
  bool quarantine(std::string_view key, std::string_view text, std::string_view reason);

  struct QuarantinedText {
    std::string key;
    std::string text;
    std::string reason;
    std::string time;  // UTC, "2026-01-01T00:00:00Z"
  };
  std::vector<QuarantinedText> quarantined() const;
  // The earlier values of a key with history, newest first.
  std::vector<std::string> history(std::string_view key) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  PreferenceStore(Log& log, Options options, std::filesystem::path file, FolderLock lock);

  struct SetupFailure {
    std::string message;
    bool unreadable = false;  // the file is not a sound database
  };
  std::string openDatabase();
  std::optional<SetupFailure> configure();
  SetupFailure failure() const;
  bool prepareStatements();
  void closeDatabase();
  std::string renameAside();
  std::string nowText() const;
  std::string databaseError() const;
  bool execute(const char* sql);
  bool writeInTransaction(std::string_view key, std::string_view text);

  Log& log_;
  Options options_;
  Clock systemClock_;
  std::filesystem::path file_;
  FolderLock lock_;
  sqlite3* database_ = nullptr;

  mutable SqliteStatement select_;
  mutable SqliteStatement exists_;
  SqliteStatement upsert_;
  SqliteStatement addHistory_;
  SqliteStatement trimHistory_;
  mutable SqliteStatement readHistory_;
  SqliteStatement findQuarantined_;
  SqliteStatement addQuarantined_;
  mutable SqliteStatement readQuarantined_;
};

}  // namespace bs
