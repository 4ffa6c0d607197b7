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
  // How long the store waits for a lock held by another connection, in milliseconds, 0 to
  // 60000: when opening and closing always, otherwise until setWait() says otherwise.
  int busyTimeoutMilliseconds = 2000;
};

// The persistent key -> text store, one SQLite database in the data folder. Every set is
// its own transaction in a WAL journal with synchronous=FULL, so a set that returned true
// survives a crash or power loss, and a crash during a set leaves the previous value.
// The folder is locked while the store is open, so a second game cannot share it.
//
// A set the database refuses (another program holding a write lock, a full disk) is not
// dropped: the text is kept in memory, every later read of the key sees it, and it is
// written with the next set or retry that gets through (and once more on closing).
class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr const char* kLockFileName = "prefs.lock";
  // The key whose earlier values are kept, so a bad save can be undone by hand.
  static constexpr std::string_view kHistoryKey = "ResourceOne";
  static constexpr int kHistoryDepth = 5;  // earlier values kept, newest first
  // Pages the write-ahead log gathers before they are folded into the database, and the
  // bytes it is cut back to after: it stays small on a disk that is nearly full.
  static constexpr int kWalPages = 32;
  static constexpr std::int64_t kWalBytes = 256 * 1024;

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
  struct Lookup {
    std::optional<std::string> text;  // the text, when the key is there
    bool failed = false;              // the database could not be read (logged)
  };
  // As getText, telling an absent key from a failed read.
  Lookup lookup(std::string_view key) const;
  // Replaces the text under the key. True once it is in the database. When the database
  // refuses it (locked by another program, full disk, read-only file...) the text is kept
  // to be written later, reads of the key see it, the first failure of a run of them is
  // logged naming the key, and the result is false.
  bool setText(std::string_view key, std::string_view text);
  // Removes the key; a key with history keeps its last text there, so nothing is lost
  // unseen. True when the key is gone (or was never there); a failure is logged.
  bool removeKey(std::string_view key);

  // Keeps a stored text that its reader could not use, with the time and the reason, so
  // it is never lost when the key is written again. The same text is kept only once.
  // Written before any later set of a key, so a bad text is never replaced unkept.
  bool quarantine(std::string_view key, std::string_view text, std::string_view reason);

  // Whether sets are waiting to be written, and which keys.
  bool hasUnsavedChanges() const { return !unsaved_.empty() || !unsavedQuarantine_.empty(); }
  std::vector<std::string> unsavedKeys() const;
  // Tries to write what is waiting; true when nothing is left waiting.
  bool retryUnsaved();
  // Called once a frame with the real time it took: what waits is tried again every
  // kRetrySeconds.
  void update(float realSeconds);
  static constexpr float kRetrySeconds = 0.5f;  // real seconds between tries, 0.1 to 10
  // How long reads and writes wait from now on for another connection's lock, in
  // milliseconds, 0 to 60000; the game sets a few milliseconds during play so a locked store
  // never holds a frame up (a refused set is kept, a refused read logged and reported).
  void setWait(int milliseconds);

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

  // When the file found on opening was damaged and set aside: which profile the new store
  // started from, so the player can be told. None when nothing was set aside.
  enum class Recovered { Nothing, LastSave, EarlierSave, NoProfile };
  Recovered recovered() const { return recovered_; }
  // Whether the player has been told of it (once a run is enough).
  bool recoveryTold() const { return recoveryTold_; }
  void markRecoveryTold() { recoveryTold_ = true; }

 private:
  PreferenceStore(Log& log, Options options, std::filesystem::path file, FolderLock lock);

  struct SetupFailure {
    std::string message;
    bool unreadable = false;  // the file is not a sound database
  };
  struct UnsavedText {
    std::string key;
    std::string text;
  };
  std::string openDatabase();
  // What can still be read of a damaged database: every row of the key table up to the
  // first unreadable one, the profile by its own key, else its newest earlier copy.
  struct Salvaged {
    std::vector<UnsavedText> rows;
    Recovered profile = Recovered::NoProfile;
  };
  Salvaged salvage();
  // The one error line that says what was set aside and what was kept.
  void reportSetAside(const std::string& why, const std::string& movedTo, const Salvaged& kept);
  std::optional<SetupFailure> configure();
  std::optional<SetupFailure> readPragma(const char* sql, std::string& value);
  SetupFailure failure() const;
  static SetupFailure failureOf(const SqliteStatement& statement, std::string_view sql);
  std::optional<SetupFailure> prepareStatements();
  void closeDatabase();
  void saveBeforeClosing();
  std::string renameAside();
  std::string nowText() const;
  std::string databaseError() const;
  bool execute(const char* sql);
  void useBusyTimeout(int milliseconds);
  bool writeUnsaved();
  bool writeInTransaction(std::string_view key, std::string_view text);
  bool writeQuarantined(const QuarantinedText& entry);
  const UnsavedText* unsaved(std::string_view key) const;

  Log& log_;
  Options options_;
  Clock systemClock_;
  std::filesystem::path file_;
  FolderLock lock_;
  sqlite3* database_ = nullptr;
  int waitMilliseconds_;
  // Sets and quarantined texts the database refused, oldest first, and whether the
  // failure of the current run of refusals has been logged.
  std::vector<UnsavedText> unsaved_;
  std::vector<QuarantinedText> unsavedQuarantine_;
  bool refusalLogged_ = false;
  Recovered recovered_ = Recovered::Nothing;
  bool recoveryTold_ = false;
  float sinceRetry_ = 0;  // real seconds since what waits was last tried

  mutable SqliteStatement select_;
  SqliteStatement upsert_;
  SqliteStatement addHistory_;
  SqliteStatement trimHistory_;
  mutable SqliteStatement readHistory_;
  SqliteStatement findQuarantined_;
  SqliteStatement addQuarantined_;
  mutable SqliteStatement readQuarantined_;
};

}  // namespace bs
