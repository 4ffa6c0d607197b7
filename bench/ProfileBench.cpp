// Profile save timing: the game loads, changes and saves the whole profile on every
// purchase, so one round trip through the store (synchronous=FULL) must stay well under a frame.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "profile/Profile.h"
#include "profile/ProfileText.h"

namespace {

namespace fs = std::filesystem;

fs::path makeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "broadside-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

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

double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(index, samples.size() - 1)];
}

void BM_ProfileSave(benchmark::State& state) {
  fs::path folder = makeTempFolder();
  bs::Log log;
  log.setEcho(false);
  auto opened = bs::PreferenceStore::open(folder, log);
  if (!opened.ok()) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  bs::Profile::connect(opened.store.get(), &log);
  bs::Profile::record() = playedProfile();
  bs::Profile::SaveProfile();

  std::vector<double> milliseconds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bs::Profile::LoadProfile();
    bs::Profile::record().plObjResGold += 5;
    bool saved = bs::Profile::SaveProfile();
    auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(saved);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  state.counters["median_ms"] = percentile(milliseconds, 0.5);
  state.counters["p99_ms"] = percentile(milliseconds, 0.99);
  state.counters["max_ms"] = percentile(milliseconds, 1.0);
  if (log.errorCount() > 0) state.SkipWithError(log.text().c_str());

  bs::Profile::connect(nullptr, nullptr);
  opened.store.reset();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMillisecond)->MinTime(3.0);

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
