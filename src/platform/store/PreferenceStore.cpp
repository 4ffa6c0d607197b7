#include "platform/store/PreferenceStore.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace bs {

namespace fs = std::filesystem;

namespace {
constexpr int kSchemaVersion = 1;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS history(id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL,"
    " value TEXT NOT NULL, replaced_at TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS quarantine(id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL,"
    " value TEXT NOT NULL, reason TEXT NOT NULL, quarantined_at TEXT NOT NULL);";

// Result codes meaning the file holds something other than a sound database.
bool unreadable(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "2026-01-01T00:00:00Z" -> "20260101T000000Z", for file names.
std::string compactTime(const std::string& text) {
  std::string compact;
  std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return c != '-' && c != ':'; });
  return compact;
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Whether the file is absent, empty, or starts like an SQLite database. Checked before
// SQLite opens it, since SQLite may reset the journal files of a file it then rejects.
bool mayBeDatabase(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error) || fs::file_size(file, error) == 0) return true;
  static constexpr char kHeader[16] = "SQLite format 3";  // with its terminating zero
  char start[16] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(start, sizeof start);
  return in.gcount() == sizeof start && std::equal(start, start + sizeof start, kHeader);
}
}  // namespace

PreferenceStore::PreferenceStore(Log& log, Options options, fs::path file, FolderLock lock)
    : log_(log), options_(options), file_(std::move(file)), lock_(std::move(lock)) {}

PreferenceStore::~PreferenceStore() { closeDatabase(); }

PreferenceStore::OpenResult PreferenceStore::open(const fs::path& folder, Log& log, Options options) {
  OpenResult result;
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    result.error = folder.string() + ": the data folder does not exist";
    return result;
  }
  FolderLock lock = FolderLock::acquire(folder / kLockFileName);
  if (!lock.held()) {
    result.error = lock.error();
    return result;
  }
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(log, options, folder / kFileName, std::move(lock)));
  result.error = store->openDatabase();
  if (result.error.empty()) result.store = std::move(store);
  return result;
}

std::string PreferenceStore::openDatabase() {
  // Second round only after an unreadable file was moved aside.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt == 0 && !mayBeDatabase(file_)) {
      std::string movedTo = renameAside();
      if (movedTo.empty()) return file_.string() + ": is not a database and cannot be moved aside";
      log_.error("preference store: " + file_.string() + " is not a database; it was renamed to " + movedTo +
                 " and a new store was started");
    }
    int code = sqlite3_open_v2(file_.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
      std::string message = file_.string() + ": cannot open the preference store: " + databaseError();
      closeDatabase();
      return message;
    }
    sqlite3_extended_result_codes(database_, 1);
    std::optional<SetupFailure> failed = configure();
    if (!failed) return {};
    closeDatabase();
    if (!failed->unreadable || attempt > 0) {
      return file_.string() + ": cannot use the preference store: " + failed->message;
    }
    std::string movedTo = renameAside();
    if (movedTo.empty()) {
      return file_.string() + ": is not a readable database (" + failed->message + ") and cannot be moved aside";
    }
    log_.error("preference store: " + file_.string() + " is not a readable database (" + failed->message +
               "); it was renamed to " + movedTo + " and a new store was started");
  }
  return file_.string() + ": cannot open the preference store";
}

PreferenceStore::SetupFailure PreferenceStore::failure() const {
  return {databaseError(), unreadable(sqlite3_extended_errcode(database_))};
}

std::optional<PreferenceStore::SetupFailure> PreferenceStore::configure() {
  sqlite3_busy_timeout(database_, std::clamp(options_.busyTimeoutMilliseconds, 0, 60000));
  SqliteStatement journal(database_, "PRAGMA journal_mode=WAL");
  if (journal.step() != SQLITE_ROW) return failure();
  if (journal.columnText(0) != "wal") {
    return SetupFailure{"the WAL journal cannot be used (mode " + journal.columnText(0) + ")"};
  }
  if (!execute("PRAGMA synchronous=FULL")) return failure();

  SqliteStatement check(database_, "PRAGMA quick_check");
  if (check.step() != SQLITE_ROW) return failure();
  if (check.columnText(0) != "ok") return SetupFailure{"integrity check: " + check.columnText(0), true};

  SqliteStatement version(database_, "PRAGMA user_version");
  if (version.step() != SQLITE_ROW) return failure();
  if (version.columnInt(0) > kSchemaVersion) {
    return SetupFailure{"made by a newer version of the game (schema " + std::to_string(version.columnInt(0)) +
                        ")"};
  }
  if (!execute(kSchema)) return failure();
  if (!execute(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str())) return failure();

  if (options_.maxDatabaseBytes > 0) {
    SqliteStatement pageSize(database_, "PRAGMA page_size");
    if (pageSize.step() != SQLITE_ROW || pageSize.columnInt(0) <= 0) return failure();
    std::int64_t pages = std::max<std::int64_t>(options_.maxDatabaseBytes / pageSize.columnInt(0), 4);
    if (!execute(("PRAGMA max_page_count=" + std::to_string(pages)).c_str())) return failure();
  }
  if (!prepareStatements()) return failure();
  return std::nullopt;
}

bool PreferenceStore::prepareStatements() {
  select_ = SqliteStatement(database_, "SELECT value FROM prefs WHERE key = ?1");
  exists_ = SqliteStatement(database_, "SELECT 1 FROM prefs WHERE key = ?1");
  upsert_ = SqliteStatement(database_,
                            "INSERT INTO prefs(key, value) VALUES(?1, ?2)"
                            " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  addHistory_ = SqliteStatement(database_, "INSERT INTO history(key, value, replaced_at) VALUES(?1, ?2, ?3)");
  trimHistory_ = SqliteStatement(database_,
                                 "DELETE FROM history WHERE key = ?1 AND id NOT IN"
                                 " (SELECT id FROM history WHERE key = ?1 ORDER BY id DESC LIMIT ?2)");
  readHistory_ = SqliteStatement(database_, "SELECT value FROM history WHERE key = ?1 ORDER BY id DESC");
  findQuarantined_ = SqliteStatement(database_, "SELECT 1 FROM quarantine WHERE key = ?1 AND value = ?2 LIMIT 1");
  addQuarantined_ = SqliteStatement(
      database_, "INSERT INTO quarantine(key, value, reason, quarantined_at) VALUES(?1, ?2, ?3, ?4)");
  readQuarantined_ =
      SqliteStatement(database_, "SELECT key, value, reason, quarantined_at FROM quarantine ORDER BY id");
  for (const SqliteStatement* statement : {&select_, &exists_, &upsert_, &addHistory_, &trimHistory_,
                                           &readHistory_, &findQuarantined_, &addQuarantined_, &readQuarantined_}) {
    if (!statement->valid()) return false;
  }
  return true;
}

void PreferenceStore::closeDatabase() {
  for (SqliteStatement* statement : {&select_, &exists_, &upsert_, &addHistory_, &trimHistory_, &readHistory_,
                                     &findQuarantined_, &addQuarantined_, &readQuarantined_}) {
    *statement = SqliteStatement();
  }
  if (database_) {
    sqlite3_close_v2(database_);
    database_ = nullptr;
  }
}

std::string PreferenceStore::renameAside() {
  std::string base = file_.string() + ".unreadable-" + compactTime(nowText());
  std::string target = base;
  std::error_code error;
  for (int n = 2; fs::exists(target, error) && n < 1000; ++n) target = base + "-" + std::to_string(n);
  fs::rename(file_, target, error);
  if (error) return {};
  // The journal files belong to the old file: replayed onto a new database they would harm it.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path companion = file_.string() + suffix;
    if (fs::exists(companion, error)) fs::rename(companion, target + suffix, error);
  }
  return target;
}

std::string PreferenceStore::nowText() const {
  return Clock::toText(options_.clock ? options_.clock->now() : systemClock_.now());
}

std::string PreferenceStore::databaseError() const {
  if (!database_) return "out of memory";
  return sqlite3_errmsg(database_);
}

bool PreferenceStore::execute(const char* sql) {
  return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PreferenceStore::hasKey(std::string_view key) const {
  int code = exists_.reset().bind(1, key).step();
  bool found = code == SQLITE_ROW;
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    log_.error("preference store: cannot read key " + quoted(key) + ": " + databaseError());
  }
  exists_.reset();
  return found;
}

std::optional<std::string> PreferenceStore::getText(std::string_view key) const {
  std::optional<std::string> text;
  int code = select_.reset().bind(1, key).step();
  if (code == SQLITE_ROW) {
    text = select_.columnText(0);
  } else if (code != SQLITE_DONE) {
    log_.error("preference store: cannot read key " + quoted(key) + ": " + databaseError());
  }
  select_.reset();
  return text;
}

bool PreferenceStore::setText(std::string_view key, std::string_view text) {
  if (!execute("BEGIN IMMEDIATE")) {
    log_.error("preference store: cannot save key " + quoted(key) + ": " + databaseError() +
               "; the previous value is kept");
    return false;
  }
  if (writeInTransaction(key, text) && execute("COMMIT")) return true;
  std::string reason = databaseError();
  // A failed COMMIT may leave the transaction open; roll it back so nothing half-done stays.
  if (!sqlite3_get_autocommit(database_)) execute("ROLLBACK");
  log_.error("preference store: cannot save key " + quoted(key) + ": " + reason + "; the previous value is kept");
  return false;
}

bool PreferenceStore::writeInTransaction(std::string_view key, std::string_view text) {
  if (key == kHistoryKey) {
    int code = select_.reset().bind(1, key).step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) return false;
    // Saving the same text again keeps the history for values that differ.
    if (code == SQLITE_ROW && select_.columnText(0) != text) {
      std::string previous = select_.columnText(0);
      select_.reset();
      if (!addHistory_.reset().bind(1, key).bind(2, previous).bind(3, nowText()).run()) return false;
      if (!trimHistory_.reset().bind(1, key).bind(2, std::int64_t{kHistoryDepth}).run()) return false;
    }
    select_.reset();
  }
  return upsert_.reset().bind(1, key).bind(2, text).run();
}

bool PreferenceStore::removeKey(std::string_view key) {
  std::optional<std::string> previous = getText(key);
  if (!previous) return !hasKey(key);
  bool done = execute("BEGIN IMMEDIATE");
  if (done && key == kHistoryKey) {
    done = addHistory_.reset().bind(1, key).bind(2, *previous).bind(3, nowText()).run() &&
           trimHistory_.reset().bind(1, key).bind(2, std::int64_t{kHistoryDepth}).run();
  }
  if (done) {
    SqliteStatement remove(database_, "DELETE FROM prefs WHERE key = ?1");
    done = remove.valid() && remove.bind(1, key).run() && execute("COMMIT");
  }
  if (done) return true;
  std::string reason = databaseError();
  if (!sqlite3_get_autocommit(database_)) execute("ROLLBACK");
  log_.error("preference store: cannot delete key " + quoted(key) + ": " + reason + "; it is kept");
  return false;
}

bool PreferenceStore::quarantine(std::string_view key, std::string_view text, std::string_view reason) {
  int code = findQuarantined_.reset().bind(1, key).bind(2, text).step();
  findQuarantined_.reset();
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE &&
      addQuarantined_.reset().bind(1, key).bind(2, text).bind(3, reason).bind(4, nowText()).run()) {
    return true;
  }
  log_.error("preference store: cannot keep the unusable text of key " + quoted(key) + " in quarantine: " +
             databaseError());
  return false;
}

std::vector<PreferenceStore::QuarantinedText> PreferenceStore::quarantined() const {
  std::vector<QuarantinedText> entries;
  readQuarantined_.reset();
  while (readQuarantined_.step() == SQLITE_ROW) {
    entries.push_back({readQuarantined_.columnText(0), readQuarantined_.columnText(1),
                       readQuarantined_.columnText(2), readQuarantined_.columnText(3)});
  }
  readQuarantined_.reset();
  return entries;
}

std::vector<std::string> PreferenceStore::history(std::string_view key) const {
  std::vector<std::string> values;
  readHistory_.reset().bind(1, key);
  while (readHistory_.step() == SQLITE_ROW) values.push_back(readHistory_.columnText(0));
  readHistory_.reset();
  return values;
}

}  // namespace bs
