#pragma once

#include <cstdint>
#include <deque>

#include "platform/core/Vector3.h"

namespace bs {

// The game's one source of random numbers. Seedable for repeatable runs; tests and
// scripts can queue forced results that later draws return in order.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1);

  void seed(std::uint64_t value);
  // Uniform integer in [lo, hi). When hi <= lo the result is lo.
  int range(int lo, int hi);
  // Uniform float in [lo, hi] (both ends included).
  float range(float lo, float hi);
  // Uniform point on the unit sphere.
  Vector3 onUnitSphere();

  // Queues a forced result. An integer draw takes one value (truncated toward zero, and
  // held to int's range), a float draw one value (held to float's range), a point on the
  // sphere three (x, y, z, returned as given).
  void force(double value);
  std::size_t forcedCount() const { return forced_.size(); }
  void clearForced() { forced_.clear(); }

 private:
  std::uint64_t next();
  double unit();  // [0, 1]
  bool takeForced(double& out);

  std::uint64_t state_[4] = {};
  std::deque<double> forced_;
};

}  // namespace bs
