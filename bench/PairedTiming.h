#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bs {

inline double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Runs our layer's step and the plain library's step in turn every iteration, so both
// see the same load of the machine, and reports their medians (microseconds) and ratio.
template <typename LayerStep, typename RawStep>
void timeInTurn(benchmark::State& state, LayerStep layerStep, RawStep rawStep) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> layerTimes;
  std::vector<double> rawTimes;
  for (auto _ : state) {
    auto started = Clock::now();
    layerStep();
    auto between = Clock::now();
    rawStep();
    auto ended = Clock::now();
    layerTimes.push_back(std::chrono::duration<double, std::micro>(between - started).count());
    rawTimes.push_back(std::chrono::duration<double, std::micro>(ended - between).count());
  }
  double layer = median(layerTimes);
  double raw = median(rawTimes);
  state.counters["layer_us"] = layer;
  state.counters["raw_us"] = raw;
  state.counters["ratio"] = raw > 0.0 ? layer / raw : 0.0;
}

}  // namespace bs
