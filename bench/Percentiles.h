/*
 * Sorts a copy of the samples for each requested rank, leaving the caller's order untouched.
 */
#pragma once
// Median, p99 and maximum of timed samples, reported as benchmark counters.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace bs {

inline double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Adding 0.5 rounds to the nearest rank: with 100 samples, 0.99 gives 98.51 and so index 98, the
  // second largest.
  auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(index, samples.size() - 1)];
}

inline void reportPercentiles(benchmark::State& state, const std::vector<double>& milliseconds) {
  state.counters["median_ms"] = percentile(milliseconds, 0.5);
  state.counters["p99_ms"] = percentile(milliseconds, 0.99);
  state.counters["max_ms"] = percentile(milliseconds, 1.0);
}

}  // namespace bs
