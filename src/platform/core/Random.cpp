/*
 * Produces random integers, floats and directions from a seeded 64-bit generator. Each draw looks
 * in the queue of forced values first and returns from there without advancing the generator, so
 * forced draws do not shift the random sequence. The same seed and the same order of calls repeat
 * the same raw bits.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <numbers>

namespace bs {

namespace {
// Advances x on each call, so one seed yields four different state words. This matters for seed 0,
// because the generator would stay at zero forever with an all-zero state.
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(std::uint64_t seedValue) { seed(seedValue); }

// Replaces the generator state only; queued forced values remain.
void Random::seed(std::uint64_t value) {
  std::uint64_t x = value;
  for (auto& s : state_) s = splitMix(x);
}

// xoshiro256**: small, fast and the same on every platform, unlike std distributions.
std::uint64_t Random::next() {
  std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::unit() {
  // 53 random bits over 2^53 - 1 so that 1.0 itself can come out.
  return static_cast<double>(next() >> 11) / 9007199254740991.0;
}

// Leaves out untouched when the queue is empty.
bool Random::takeForced(double& out) {
  if (forced_.empty()) return false;
  out = forced_.front();
  forced_.pop_front();
  return true;
}

void Random::force(double value) { forced_.push_back(value); }

// A forced value is returned even when it lies outside lo and hi.
int Random::range(int lo, int hi) {
  double forcedValue;
  if (takeForced(forcedValue)) {
    // Converting a double outside int's range is undefined: values beyond it saturate.
    if (std::isnan(forcedValue)) return lo;
    if (forcedValue <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (forcedValue >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(forcedValue);
  }
  if (hi <= lo) return lo;
  // Widening to 64 bits first keeps the difference from overflowing, even from INT_MIN to INT_MAX.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection keeps the draw unbiased.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  // The limit is a multiple of span, so each remainder is equally likely. For a span of 10 only
  // the top six 64-bit values are drawn again.
  do {
    r = next();
  } while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::range(float lo, float hi) {
  double forcedValue;
  if (takeForced(forcedValue)) return static_cast<float>(std::clamp(forcedValue, -double(FLT_MAX), double(FLT_MAX)));
  if (hi <= lo) return lo;
  // Working in double keeps hi - lo finite even when the two ends are near opposite float limits.
  float result = static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit());
  return result > hi ? hi : result;
}

Vector3 Random::onUnitSphere() {
  if (!forced_.empty()) {
    // If fewer than three values are queued, the remaining coordinates are 0.
    double v[3] = {0, 0, 0};
    for (double& c : v) takeForced(c);
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
  }
  // Slices of equal height on a sphere have equal area, so an even z with an even angle spreads
  // points evenly, without crowding at the poles.
  double z = unit() * 2.0 - 1.0;
  double phi = unit() * (2.0 * std::numbers::pi);
  double r = std::sqrt(std::fmax(0.0, 1.0 - z * z));
  return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi)), static_cast<float>(z)};
}

}  // namespace bs
