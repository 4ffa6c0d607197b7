/*
 * Keeps texts by key in an SQLite file that one game at a time may use. Opening takes the folder
 * lock, sets the connection up and, when the file is unreadable, salvages what it can and starts a
 * new file. A change goes to a list in memory first, and writeUnsaved() then tries to commit
 * everything waiting in one transaction. What is refused stays on the list for update() to retry
 * and for the destructor to try a last time. Reads look at that list before the table, so they
 * give the newest text either way.
 */
#include "platform/store/PreferenceStore.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace bs {

namespace fs = std::filesystem;

namespace {
// Kept in the file's user_version. configure() refuses a file with a higher number.
constexpr int kSchemaVersion = 1;

// Run at every opening. A table that already exists is left as it is, even with other columns;
// prepareStatements() is what notices that.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS history(id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL,"
    " value TEXT NOT NULL, replaced_at TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS quarantine(id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL,"
    " value TEXT NOT NULL, reason TEXT NOT NULL, quarantined_at TEXT NOT NULL);";

// Result codes meaning the file holds something other than a sound database.
bool unreadable(int code) {
  // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
  // and 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "2026-01-01T00:00:00Z" -> "20260101T000000Z", for file names.
std::string compactTime(const std::string& text) {
  std::string compact;
  std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return c != '-' && c != ':'; });
  return compact;
}

std::string quotedKey(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Whether the file is absent, empty, or starts like an SQLite database. Checked before
// SQLite opens it, since SQLite may reset the journal files of a file it then rejects.
bool mayBeDatabase(const fs::path& file) {
  std::error_code error;
  // SQLite makes a new database out of a missing or an empty file, so neither needs to be set
  // aside.
  if (!fs::exists(file, error) || fs::file_size(file, error) == 0) return true;
  static constexpr char kHeader[16] = "SQLite format 3";  // with its terminating zero
  char start[16] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(start, sizeof start);
  // A file shorter than the header fails on the count alone: with 5 bytes gcount() is 5, not 16.
  return in.gcount() == sizeof start && std::equal(start, start + sizeof start, kHeader);
}

// Keeps the wait between none and one minute: -5 becomes 0 and 90000 becomes 60000.
int clampedWait(int milliseconds) { return std::clamp(milliseconds, 0, 60000); }
}  // namespace

// Touches no database yet; open() calls openDatabase() once the object exists.
PreferenceStore::PreferenceStore(Log& log, Options options, fs::path file, FolderLock lock)
    : log_(log),
      options_(options),
      file_(std::move(file)),
      lock_(std::move(lock)),
      waitMilliseconds_(clampedWait(options.busyTimeoutMilliseconds)) {}

// Saving needs the connection and its statements, so it comes before closing. The lock is a member
// and is released after this body, when the file is no longer in use.
PreferenceStore::~PreferenceStore() {
  saveBeforeClosing();
  closeDatabase();
}

PreferenceStore::OpenResult PreferenceStore::open(const fs::path& folder, Log& log, Options options) {
  OpenResult result;
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    result.error = folder.string() + ": the data folder does not exist";
    return result;
  }
  // Taken before the database file is looked at, so that two games cannot both salvage or rename
  // it. The lock then moves into the store and lasts as long as the store does.
  FolderLock lock = FolderLock::acquire(folder / kLockFileName);
  if (!lock.held()) {
    result.error = lock.error();
    return result;
  }
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(log, options, folder / kFileName, std::move(lock)));
  result.error = store->openDatabase();
  // The store is handed over only when it opened without an error; otherwise it is destroyed here,
  // which gives the folder lock back.
  if (result.error.empty()) result.store = std::move(store);
  return result;
}

// Gives an empty text on success, else what went wrong, with the connection closed again. On
// success the eight statements are prepared and any salvaged texts have had a first try at being
// written.
std::string PreferenceStore::openDatabase() {
  // Second round only after an unreadable file was moved aside.
  Salvaged kept;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // SQLite never sees a file with a foreign header. It is moved away with nothing salvaged, and
    // the same round goes on to create a new file under the old name.
    if (attempt == 0 && !mayBeDatabase(file_)) {
      std::string movedTo = renameAside();
      if (movedTo.empty()) return file_.string() + ": is not a database and cannot be moved aside";
      reportSetAside("it is not a database", movedTo, kept);
    }
    int code = sqlite3_open_v2(file_.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
      // The message belongs to the connection, so it is fetched before closing.
      std::string message = file_.string() + ": cannot open the preference store: " + databaseError();
      closeDatabase();
      return message;
    }
    sqlite3_extended_result_codes(database_, 1);
    std::optional<SetupFailure> failed = configure();
    if (!failed) {
      // The new database starts from what the damaged one still held; a refusal keeps it
      // waiting like any set.
      if (!kept.rows.empty()) {
        unsaved_ = std::move(kept.rows);
        writeUnsaved();
      }
      return {};
    }
    // Other failures, such as a lock held too long, end the opening with the file left in place. A
    // second round that fails also ends here, so a new file that cannot be used does not start
    // another round.
    if (!failed->unreadable || attempt > 0) {
      closeDatabase();
      return file_.string() + ": cannot use the preference store: " + failed->message;
    }
    // Salvaging reads through the damaged connection, so it comes before closing, and closing
    // comes before the rename so that no connection still has the file open under its old name.
    kept = salvage();
    closeDatabase();
    std::string movedTo = renameAside();
    if (movedTo.empty()) {
      return file_.string() + ": is not a readable database (" + failed->message + ") and cannot be moved aside";
    }
    reportSetAside("it is damaged: " + failed->message, movedTo, kept);
  }
  return file_.string() + ": cannot open the preference store";
}

// Reads what it can from a damaged database, best source first: a scan of all keys, then the
// kHistoryKey row alone, then that key's newest history row. Rows the scan found are kept even if
// the later steps find nothing. A statement that cannot be prepared, for instance because its
// table is gone, is passed over.
PreferenceStore::Salvaged PreferenceStore::salvage() {
  Salvaged kept;
  auto has = [&](std::string_view key) {
    return std::any_of(kept.rows.begin(), kept.rows.end(), [&](const UnsavedText& row) { return row.key == key; });
  };
  // A damaged page stops a read where it lies: what came before it is sound.
  SqliteStatement all(database_, "SELECT key, value FROM prefs");
  while (all.valid() && all.step() == SQLITE_ROW) kept.rows.push_back({all.columnText(0), all.columnText(1)});
  all = SqliteStatement();
  // The scan may have stopped before this row. A search by key goes through the primary key's
  // index and can reach the row without reading the damaged page.
  if (!has(kHistoryKey)) {
    SqliteStatement one(database_, "SELECT value FROM prefs WHERE key = ?1");
    if (one.valid() && one.bind(1, kHistoryKey).step() == SQLITE_ROW) {
      kept.rows.push_back({std::string(kHistoryKey), one.columnText(0)});
    }
  }
  if (has(kHistoryKey)) {
    kept.profile = Recovered::LastSave;
    return kept;
  }
  // The highest id is the value replaced last, so the player loses as little as possible.
  SqliteStatement earlier(database_, "SELECT value FROM history WHERE key = ?1 ORDER BY id DESC LIMIT 1");
  if (earlier.valid() && earlier.bind(1, kHistoryKey).step() == SQLITE_ROW) {
    kept.rows.push_back({std::string(kHistoryKey), earlier.columnText(0)});
    kept.profile = Recovered::EarlierSave;
  }
  return kept;
}

// Notes what was recovered in recovered_ and writes one error line with the old file's new name,
// the reason and what the new store starts with.
void PreferenceStore::reportSetAside(const std::string& why, const std::string& movedTo, const Salvaged& kept) {
  recovered_ = kept.profile;
  // SQLite's integrity report runs over many lines and pages: the log gets its start, on one.
  std::string reason = why.substr(0, 160) + (why.size() > 160 ? "..." : "");
  std::replace(reason.begin(), reason.end(), '\n', ' ');
  std::string what;
  switch (kept.profile) {
    case Recovered::LastSave: what = "the profile as last saved"; break;
    case Recovered::EarlierSave: what = "the profile's newest earlier copy (the last save could not be read)"; break;
    default: what = "no profile (a new one starts)"; break;
  }
  std::string keys;
  // The kHistoryKey row is already covered by the words chosen above, so only the other keys are
  // listed, as in: and the keys "a", "b".
  for (const UnsavedText& row : kept.rows) {
    if (row.key != kHistoryKey) keys += (keys.empty() ? "" : ", ") + quotedKey(row.key);
  }
  if (!keys.empty()) what += " and the keys " + keys;
  std::string line = "preference store: " + file_.string() + " was set aside as " + movedTo + " (" + reason +
                     "); a new store was started with " + what;
  log_.error(line);
}

// Must follow the failed call directly, since the connection remembers only its latest error.
PreferenceStore::SetupFailure PreferenceStore::failure() const {
  return {databaseError(), unreadable(sqlite3_extended_errcode(database_))};
}

PreferenceStore::SetupFailure PreferenceStore::failureOf(const SqliteStatement& statement, std::string_view sql) {
  std::string message = statement.errorText().empty() ? "no result" : statement.errorText();
  return {message + " (in " + std::string(sql) + ")", unreadable(statement.resultCode())};
}

// Each pragma's statement is reset as soon as its row is read: a statement left stepped
// keeps a read transaction open, and a write that follows on this connection can then not
// wait for another connection's lock but fails at once.
std::optional<PreferenceStore::SetupFailure> PreferenceStore::readPragma(const char* sql, std::string& value) {
  SqliteStatement statement(database_, sql);
  if (statement.step() != SQLITE_ROW) return failureOf(statement, sql);
  value = statement.columnText(0);
  statement.reset();
  return std::nullopt;
}

// Prepares a fresh connection step by step and returns the first failure. The order matters: the
// wait comes first so that later steps can sit out a lock, the integrity and version checks come
// before the tables are touched, and the statements come last because they need the tables.
std::optional<PreferenceStore::SetupFailure> PreferenceStore::configure() {
  useBusyTimeout(options_.busyTimeoutMilliseconds);
  std::string value;
  if (auto failed = readPragma("PRAGMA journal_mode=WAL", value)) return failed;
  // SQLite does not fail when it cannot switch the journal but answers with the mode still in
  // force, such as "delete", so the answer has to be compared.
  if (value != "wal") return SetupFailure{"the WAL journal cannot be used (mode " + value + ")"};
  // With a write-ahead log, FULL syncs the log at every commit, so a save reported as written
  // survives a power cut.
  if (!execute("PRAGMA synchronous=FULL")) return failure();
  // The write-ahead log is folded into the file every few saves and cut back to a small
  // size after, instead of growing to megabytes a disk that is nearly full may refuse.
  if (!execute(("PRAGMA wal_autocheckpoint=" + std::to_string(kWalPages)).c_str())) return failure();
  if (auto failed = readPragma(("PRAGMA journal_size_limit=" + std::to_string(kWalBytes)).c_str(), value)) {
    return failed;
  }

  // The check gives the single row "ok" for a sound file, else rows of problems, of which the
  // first is read. Its failure is marked unreadable, which leads openDatabase() to salvage.
  if (auto failed = readPragma("PRAGMA quick_check", value)) return failed;
  if (value != "ok") return SetupFailure{"integrity check: " + value, true};

  if (auto failed = readPragma("PRAGMA user_version", value)) return failed;
  int version = std::atoi(value.c_str());
  // Refused before the schema runs, so the tables of a newer game are not changed.
  if (version > kSchemaVersion) {
    return SetupFailure{"made by a newer version of the game (schema " + std::to_string(version) + ")"};
  }
  if (!execute(kSchema)) return failure();
  // A new file reads as version 0, so it gets 1 here; at the next opening it reads as 1 and this
  // write is skipped.
  if (version != kSchemaVersion &&
      !execute(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str())) {
    return failure();
  }

  if (options_.maxDatabaseBytes > 0) {
    if (auto failed = readPragma("PRAGMA page_size", value)) return failed;
    int pageSize = std::atoi(value.c_str());
    if (pageSize <= 0) return SetupFailure{"the page size reads as " + value};
    // SQLite limits pages, not bytes: 1000000 bytes at 4096 a page allow 244 pages, while 10000
    // would give 2 and is raised to 4. A write past the limit fails and its text waits like any
    // other refused one. With maxDatabaseBytes at 0 no limit is set.
    std::int64_t pages = std::max<std::int64_t>(options_.maxDatabaseBytes / pageSize, 4);
    if (auto failed = readPragma(("PRAGMA max_page_count=" + std::to_string(pages)).c_str(), value)) return failed;
  }
  return prepareStatements();
}

// Compiles each statement once for the life of the connection. After a failure the ones already
// made stay in their members until closeDatabase() lets them go.
std::optional<PreferenceStore::SetupFailure> PreferenceStore::prepareStatements() {
  struct Prepared {
    SqliteStatement* statement;
    const char* sql;
  };
  // The trimming statement keeps a key's newest rows by id: with rows 3, 5 and 9 and a depth of 2,
  // the inner query gives 9 and 5, and row 3 is deleted.
  const Prepared statements[] = {
      {&select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&upsert_,
       "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&addHistory_, "INSERT INTO history(key, value, replaced_at) VALUES(?1, ?2, ?3)"},
      {&trimHistory_,
       "DELETE FROM history WHERE key = ?1 AND id NOT IN"
       " (SELECT id FROM history WHERE key = ?1 ORDER BY id DESC LIMIT ?2)"},
      {&readHistory_, "SELECT value FROM history WHERE key = ?1 ORDER BY id DESC"},
      {&findQuarantined_, "SELECT 1 FROM quarantine WHERE key = ?1 AND value = ?2 LIMIT 1"},
      {&addQuarantined_, "INSERT INTO quarantine(key, value, reason, quarantined_at) VALUES(?1, ?2, ?3, ?4)"},
      {&readQuarantined_, "SELECT key, value, reason, quarantined_at FROM quarantine ORDER BY id"},
  };
  for (const Prepared& prepared : statements) {
    *prepared.statement = SqliteStatement(database_, prepared.sql);
    // A table of another shape (a column missing, say) fails here: name what SQLite found.
    if (!prepared.statement->valid()) {
      SetupFailure failed = failureOf(*prepared.statement, prepared.sql);
      failed.message = "its tables are not the shape this game makes them: " + failed.message;
      return failed;
    }
  }
  return std::nullopt;
}

// Every statement member must be in this list: with one left over, sqlite3_close_v2() would put
// off the real closing and the file would stay open. Calling this again does nothing, as the
// connection is null by then.
void PreferenceStore::closeDatabase() {
  for (SqliteStatement* statement : {&select_, &upsert_, &addHistory_, &trimHistory_, &readHistory_,
                                     &findQuarantined_, &addQuarantined_, &readQuarantined_}) {
    *statement = SqliteStatement();
  }
  if (database_) {
    sqlite3_close_v2(database_);
    database_ = nullptr;
  }
}

// Moves the file and its journals to a free name and gives that name, or an empty text when the
// main file could not be moved. The journals get the same new stem, so the old database still
// finds them. The connection must be closed before this.
std::string PreferenceStore::renameAside() {
  std::string base = file_.string() + ".unreadable-" + compactTime(nowText());
  std::string target = base;
  std::error_code error;
  // A second file set aside within the same second gets "-2", the next "-3", and so on up to
  // "-999".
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
  // The clock from the options comes first, so a caller can fix the time; without one the system
  // clock is used.
  return Clock::toText(options_.clock ? options_.clock->now() : systemClock_.now());
}

std::string PreferenceStore::databaseError() const {
  // SQLite leaves the connection null after a failed opening only when it could not allocate it.
  if (!database_) return "out of memory";
  return sqlite3_errmsg(database_);
}

// Only success or failure comes back; a caller that wants the reason must ask databaseError()
// before its next call on the connection.
bool PreferenceStore::execute(const char* sql) {
  return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PreferenceStore::useBusyTimeout(int milliseconds) {
  waitMilliseconds_ = clampedWait(milliseconds);
  if (database_) sqlite3_busy_timeout(database_, waitMilliseconds_);
}

void PreferenceStore::setWait(int milliseconds) { useBusyTimeout(milliseconds); }

// The pointer leads into unsaved_ and holds only until that list next changes.
const PreferenceStore::UnsavedText* PreferenceStore::unsaved(std::string_view key) const {
  for (const UnsavedText& entry : unsaved_) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

std::vector<std::string> PreferenceStore::unsavedKeys() const {
  std::vector<std::string> keys;
  for (const UnsavedText& entry : unsaved_) keys.push_back(entry.key);
  return keys;
}

bool PreferenceStore::hasKey(std::string_view key) const {
  Lookup found = lookup(key);
  return found.text.has_value();
}

// Nothing means either a missing key or a failed read; lookup() tells the two apart.
std::optional<std::string> PreferenceStore::getText(std::string_view key) const { return lookup(key).text; }

PreferenceStore::Lookup PreferenceStore::lookup(std::string_view key) const {
  Lookup result;
  // After a refused set the table still holds the old text, so the waiting one must win.
  if (const UnsavedText* waiting = unsaved(key)) {
    result.text = waiting->text;
    return result;
  }
  int code = select_.reset().bind(1, key).step();
  if (code == SQLITE_ROW) {
    result.text = select_.columnText(0);
  } else if (code != SQLITE_DONE) {
    result.failed = true;
    log_.error("preference store: cannot read key " + quotedKey(key) + ": " + select_.errorText());
  }
  // The row's text is copied by now. Without the reset the statement would keep its read open, and
  // a later write on this connection could fail at once instead of waiting.
  select_.reset();
  return result;
}

// True when the text, with everything else waiting, is on disk now; false means it is kept for a
// later try. A key has at most one waiting entry: a second set replaces the text in place and
// keeps its turn, and the text it replaces reaches neither the table nor the history.
bool PreferenceStore::setText(std::string_view key, std::string_view text) {
  auto waiting = std::find_if(unsaved_.begin(), unsaved_.end(), [&](const UnsavedText& e) { return e.key == key; });
  if (waiting != unsaved_.end()) {
    waiting->text = std::string(text);
  } else {
    unsaved_.push_back({std::string(key), std::string(text)});
  }
  return writeUnsaved();
}

// With nothing waiting this is a success and starts no transaction.
bool PreferenceStore::retryUnsaved() { return !hasUnsavedChanges() || writeUnsaved(); }

// Time adds up only while something waits, so the first retry comes a full kRetrySeconds after the
// first update that finds a refused change, and each further one after the same pause.
void PreferenceStore::update(float realSeconds) {
  if (!hasUnsavedChanges()) {
    sinceRetry_ = 0;
    return;
  }
  sinceRetry_ += realSeconds;
  if (sinceRetry_ < kRetrySeconds) return;
  sinceRetry_ = 0;
  retryUnsaved();
}

// Everything waiting goes in one transaction: quarantined texts first, so a bad text is in
// quarantine before the set that replaces it, then the sets in the order they were made.
bool PreferenceStore::writeUnsaved() {
  // IMMEDIATE takes the write lock at the start, so any wait for another connection happens here,
  // before a row is touched.
  bool written = execute("BEGIN IMMEDIATE");
  if (written) {
    // After the first failure the remaining writes and the COMMIT are skipped, so the batch is
    // stored whole or not at all.
    for (const QuarantinedText& entry : unsavedQuarantine_) written = written && writeQuarantined(entry);
    for (const UnsavedText& entry : unsaved_) written = written && writeInTransaction(entry.key, entry.text);
    written = written && execute("COMMIT");
  }
  // Fetched before the rollback, which would replace the connection's message with its own.
  std::string reason = written ? std::string() : databaseError();
  // A failed COMMIT may leave the transaction open; roll it back so nothing half-done stays.
  if (!written && database_ && !sqlite3_get_autocommit(database_)) execute("ROLLBACK");
  if (written) {
    if (refusalLogged_) log_.info("preference store: the waiting changes are saved now");
    refusalLogged_ = false;
    // Cleared only once the COMMIT has succeeded; until then these lists hold the sole copy of the
    // changes.
    unsaved_.clear();
    unsavedQuarantine_.clear();
    return true;
  }
  // Retries repeat while the store is held, so only the first refusal of a run is logged, and the
  // flag falls again at the next success.
  if (!refusalLogged_) {
    std::string keys;
    for (const UnsavedText& entry : unsaved_) keys += (keys.empty() ? "" : ", ") + quotedKey(entry.key);
    // No waiting set means that only quarantined texts are held up.
    if (keys.empty()) keys = "the quarantine";
    log_.error("preference store: cannot save key " + keys + " now: " + reason +
               "; the change is kept and saved as soon as the store lets it (the previous value stays on disk)");
    refusalLogged_ = true;
  }
  return false;
}

// Runs inside the transaction of writeUnsaved(), so the old value enters the history together with
// the new one or not at all. For kHistoryKey with "A" stored, setting "B" adds "A" to the history;
// setting "B" again adds nothing.
bool PreferenceStore::writeInTransaction(std::string_view key, std::string_view text) {
  if (key == kHistoryKey) {
    int code = select_.reset().bind(1, key).step();
    // A key without a row is no failure: it is the first save and has nothing to put in the
    // history.
    if (code != SQLITE_ROW && code != SQLITE_DONE) return false;
    // Saving the same text again keeps the history for values that differ.
    if (code == SQLITE_ROW && select_.columnText(0) != text) {
      // Copied before the reset, which ends access to the row.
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
  // The history copy and the deletion share one transaction, so a removed profile cannot vanish
  // without its copy in the history.
  bool done = execute("BEGIN IMMEDIATE");
  if (done && key == kHistoryKey) {
    done = addHistory_.reset().bind(1, key).bind(2, *previous).bind(3, nowText()).run() &&
           trimHistory_.reset().bind(1, key).bind(2, std::int64_t{kHistoryDepth}).run();
  }
  if (done) {
    // Deleting a key that has no row also succeeds, which covers a text that was only waiting and
    // never reached the table.
    SqliteStatement remove(database_, "DELETE FROM prefs WHERE key = ?1");
    done = remove.valid() && remove.bind(1, key).run() && execute("COMMIT");
  }
  if (done) {
    // A set still waiting for the store would bring the key back.
    std::erase_if(unsaved_, [&](const UnsavedText& waiting) { return waiting.key == key; });
    return true;
  }
  std::string reason = databaseError();
  // SQLite ends some transactions by itself after an error, and a failed BEGIN opened none, so the
  // rollback runs only if one is still open. A set waiting for this key stays on the list.
  if (!sqlite3_get_autocommit(database_)) execute("ROLLBACK");
  log_.error("preference store: cannot delete key " + quotedKey(key) + ": " + reason + "; it is kept");
  return false;
}

bool PreferenceStore::writeQuarantined(const QuarantinedText& entry) {
  int code = findQuarantined_.reset().bind(1, entry.key).bind(2, entry.text).step();
  findQuarantined_.reset();
  // The same text under the same key is already there, which counts as written: a bad text met at
  // every start leaves one row and not one for each start.
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) return false;
  return addQuarantined_.reset().bind(1, entry.key).bind(2, entry.text).bind(3, entry.reason).bind(4, entry.time).run();
}

// The entry carries the time of this call even if it is written much later. The result covers
// everything waiting, so it is also false when a waiting set is refused.
bool PreferenceStore::quarantine(std::string_view key, std::string_view text, std::string_view reason) {
  bool waiting = std::any_of(unsavedQuarantine_.begin(), unsavedQuarantine_.end(),
                             [&](const QuarantinedText& e) { return e.key == key && e.text == text; });
  if (!waiting) unsavedQuarantine_.push_back({std::string(key), std::string(text), std::string(reason), nowText()});
  return writeUnsaved();
}

std::vector<PreferenceStore::QuarantinedText> PreferenceStore::quarantined() const {
  std::vector<QuarantinedText> entries;
  readQuarantined_.reset();
  while (readQuarantined_.step() == SQLITE_ROW) {
    entries.push_back({readQuarantined_.columnText(0), readQuarantined_.columnText(1),
                       readQuarantined_.columnText(2), readQuarantined_.columnText(3)});
  }
  readQuarantined_.reset();
  // Stored entries come first, oldest to newest, then those not yet written, so a caller sees a
  // quarantined text even while the store refuses it.
  entries.insert(entries.end(), unsavedQuarantine_.begin(), unsavedQuarantine_.end());
  return entries;
}

void PreferenceStore::saveBeforeClosing() {
  // Without a connection the opening failed and there is nowhere to write.
  if (!database_ || !hasUnsavedChanges()) return;
  // The game is closing: waiting the opening time for the lock holds no frame up now.
  useBusyTimeout(options_.busyTimeoutMilliseconds);
  // Success ends here in silence; the line below is the last word on changes that are lost with
  // the object.
  if (writeUnsaved()) return;
  log_.error("preference store: the waiting changes could not be saved before closing; " + file_.string() +
             " keeps the values saved before them");
}

// Gives the replaced values newest first, without the current one. Rows are added for kHistoryKey
// alone, so any other key gives an empty list.
std::vector<std::string> PreferenceStore::history(std::string_view key) const {
  std::vector<std::string> values;
  readHistory_.reset().bind(1, key);
  while (readHistory_.step() == SQLITE_ROW) values.push_back(readHistory_.columnText(0));
  readHistory_.reset();
  return values;
}

}  // namespace bs
