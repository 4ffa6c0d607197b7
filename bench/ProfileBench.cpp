// Profile save timing: the game loads, changes and saves the whole profile on every
// purchase, so one round trip through the store (synchronous=FULL) must stay well under a frame.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "Percentiles.h"
#include "app/Application.h"
#include "localization/LanguageLoader.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/LeaderboardDatabase.h"
#include "platform/services/LocalGameServices.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"
#include "profile/Profile.h"
#include "profile/ProfileText.h"
#include "support/StoreWriteLock.h"

namespace {

namespace fs = std::filesystem;

// A throwaway folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "broadside-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A preference store in a scratch folder, logging quietly. Null store: `error` says why.
struct ScratchStore {
  ScratchStore() {
    log.setEcho(false);
    auto opened = bs::PreferenceStore::open(folder.path(), log);
    store = std::move(opened.store);
    error = opened.error;
  }
  ScratchFolder folder;  // first: outlives the store
  bs::Log log;
  std::unique_ptr<bs::PreferenceStore> store;
  std::string error;
};

// A profile some way into the game, so the text has its usual length.
bs::PlResObj playedProfile() {
  bs::PlResObj record;
  record.plControlSpeed = 11;
  record.plControlRotate = 5.3f;
  record.plControlReload = 17;
  record.plObjCurrentTeam = 3;
  record.plObjGameLavel = 4;
  record.plObjGameLavelCur = 5;
  record.plSumDayAll = 137;
  record.plVolMusic = -12.5f;
  record.plLastSession = "2026-01-01T00:00:00Z";
  record.plObjResGold = 4210;
  record.plObjResSamwill = 815;
  return record;
}

using bs::reportPercentiles;

// Times load, change and save rounds, as the game's purchases do; `locked` holds the store's
// write lock from another connection meanwhile, with the game's wait during play.
void timeSaves(benchmark::State& state, bool locked) {
  ScratchStore scratch;
  if (!scratch.store) {
    state.SkipWithError(scratch.error.c_str());
    return;
  }
  bs::Profile::connect(scratch.store.get(), &scratch.log);
  bs::Profile::record() = playedProfile();
  bs::Profile::SaveProfile();
  scratch.store->setWait(bs::Application::kPlayStoreWaitMilliseconds);
  std::unique_ptr<bs::test::StoreWriteLock> other;
  if (locked) other = std::make_unique<bs::test::StoreWriteLock>(scratch.folder.path());

  std::vector<double> milliseconds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bs::Profile::LoadProfile();
    bs::Profile::record().plObjResGold += 5;
    bool saved = bs::Profile::SaveProfile();
    auto end = std::chrono::steady_clock::now();
    if (saved == locked) {
      state.SkipWithError(locked ? "the save went through the lock" : "the save failed");
      break;
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  reportPercentiles(state, milliseconds);
  // Locked, the one refusal line is expected.
  if (scratch.log.errorCount() > (locked ? 1u : 0u)) state.SkipWithError(scratch.log.text().c_str());
  other.reset();
  bs::Profile::connect(nullptr, nullptr);
}

void BM_ProfileSave(benchmark::State& state) { timeSaves(state, false); }
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A save during play while another program holds the store's write lock: the game waits
// the play wait (4 ms) at most, keeps the change and goes on. What one such save costs the frame.
void BM_ProfileSaveWhileLocked(benchmark::State& state) { timeSaves(state, true); }
BENCHMARK(BM_ProfileSaveWhileLocked)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A score reported during play while another program holds the leaderboard's table: the
// report waits the play wait (4 ms) at most and keeps the score. What one such report and
// the frame's update cost.
void BM_LeaderboardReportWhileLocked(benchmark::State& state) {
  ScratchFolder folder;
  bs::Log log;
  log.setEcho(false);
  bs::Clock clock;
  bs::LocalGameServices services(log, clock, "board", folder.path());
  services.activate();
  services.signIn([](bool) {});
  services.update();
  bs::test::StoreWriteLock other(folder.path(), bs::LeaderboardDatabase::kFileName);
  if (!other.held()) {
    state.SkipWithError("the lock could not be taken");
    return;
  }
  std::vector<double> milliseconds;
  long long score = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    services.reportScore(++score, "board", bs::ScoreKind::Days);
    services.update();
    auto end = std::chrono::steady_clock::now();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  reportPercentiles(state, milliseconds);
}
BENCHMARK(BM_LeaderboardReportWhileLocked)->Unit(benchmark::kMillisecond)->Iterations(200);

// The floor under BM_ProfileSave: one upsert of the same text straight through SQLite with
// the store's settings (WAL, synchronous=FULL), no load, history or checks. The ratio of the
// two medians is what our layer costs on top of the disk's flush.
void BM_RawSqliteUpsert(benchmark::State& state) {
  ScratchFolder folder;
  sqlite3* database = nullptr;
  if (sqlite3_open((folder.path() / "raw.sqlite3").c_str(), &database) != SQLITE_OK) {
    state.SkipWithError("cannot open the raw database");
    sqlite3_close(database);
    return;
  }
  sqlite3_exec(database,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(database,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2)"
                     " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  bs::PlResObj record = playedProfile();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    record.plObjResGold += 5;
    std::string text = bs::ProfileText::write(record);
    auto start = std::chrono::steady_clock::now();
    sqlite3_bind_text(upsert, 1, "ResourceOne", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    int code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    auto end = std::chrono::steady_clock::now();
    if (code != SQLITE_DONE) {
      state.SkipWithError(sqlite3_errmsg(database));
      break;
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  reportPercentiles(state, milliseconds);
  sqlite3_finalize(upsert);
  sqlite3_close(database);
}
BENCHMARK(BM_RawSqliteUpsert)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Loading a language file into the class-wide table, as a language switch does.
void BM_LanguageFileLoad(benchmark::State& state) {
  ScratchStore scratch;
  if (!scratch.store) {
    state.SkipWithError(scratch.error.c_str());
    return;
  }
  bs::AssetFolder assets(BROADSIDE_BENCH_ASSETS);
  bs::LanguageLoader loader(*scratch.store, assets, scratch.log);
  loader.chooseOnFirstStart("ru_RU");
  for (auto _ : state) {
    bool loaded = loader.LangLoad();
    benchmark::DoNotOptimize(loaded);
  }
  if (scratch.log.errorCount() > 0) state.SkipWithError(scratch.log.text().c_str());
}
BENCHMARK(BM_LanguageFileLoad)->Unit(benchmark::kMicrosecond);

// The text part alone, without the store.
void BM_ProfileTextRoundTrip(benchmark::State& state) {
  bs::PlResObj record = playedProfile();
  for (auto _ : state) {
    std::string text = bs::ProfileText::write(record);
    auto parsed = bs::ProfileText::parse(text);
    benchmark::DoNotOptimize(parsed.record.plObjResGold);
  }
}
BENCHMARK(BM_ProfileTextRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
