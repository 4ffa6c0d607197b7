/*
 * Turns numbers into text with std::to_chars, which does not depend on the locale. NaN, the
 * infinities and zero are spelled out first, so to_chars only sees finite nonzero values.
 */
#include "platform/core/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace bs {

namespace {
template <typename T>
std::string shortest(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace

std::string formatNumber(float value) { return shortest(value); }
std::string formatNumber(double value) { return shortest(value); }
std::string formatNumber(int value) { return std::to_string(value); }

std::string formatRounded(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // std::round takes halves away from zero, so 2.5 gives "3" and -2.5 gives "-3". A value like
  // -0.4 rounds to -0, which the next test turns into "0".
  double rounded = std::round(static_cast<double>(value));
  if (rounded == 0) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 0);
  return std::string(buffer, result.ptr);
}

std::string formatPercent(float value) { return formatRounded(value) + "%"; }

}  // namespace bs
