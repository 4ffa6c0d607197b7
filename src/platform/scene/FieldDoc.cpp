/*
 * Tests numbers against a field's bounds and words the outcome. The range checks in the header
 * call contains, and on a miss throwOutOfRange builds its message from describe, the same text
 * summary shows, so errors and documentation agree on the limits. Nothing here changes a value or
 * converts units.
 */
#include "platform/scene/FieldDoc.h"

#include <algorithm>
#include <cmath>

#include "platform/core/NumberFormat.h"

namespace bs {

bool FieldRange::contains(double value) const {
  // NaN is refused even when neither bound is set.
  if (std::isnan(value)) return false;
  if (min && (minOpen ? !(value > *min) : !(value >= *min))) return false;
  if (max && (maxOpen ? !(value < *max) : !(value <= *max))) return false;
  return true;
}

bool FieldRange::contains(float value) const {
  if (std::isnan(value)) return false;
  // Widened to double, the float 0.01 is about 0.0099999998 and would fail a minimum of 0.01, so
  // the bound is narrowed instead.
  if (min && (minOpen ? !(value > static_cast<float>(*min)) : !(value >= static_cast<float>(*min)))) return false;
  if (max && (maxOpen ? !(value < static_cast<float>(*max)) : !(value <= static_cast<float>(*max)))) return false;
  return true;
}

namespace {
// Bounds in plain decimals: "100000", not "1e+05".
std::string bound(double value) {
  // The 1e15 limit keeps the cast within long long; infinity equals its own floor but fails this
  // test.
  if (std::floor(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  return formatNumber(value);
}
}  // namespace

std::string FieldRange::describe() const {
  if (min && max) {
    std::string low = bound(*min), high = bound(*max);
    if (!minOpen && !maxOpen) return low + " to " + high;
    // One open end is enough to spell out both: above 0 up to a closed 1 gives "above 0 and at
    // most 1".
    return std::string(minOpen ? "above " : "at least ") + low + " and " + (maxOpen ? "below " : "at most ") + high;
  }
  if (min) return (minOpen ? "above " : "at least ") + bound(*min);
  if (max) return (maxOpen ? "below " : "at most ") + bound(*max);
  return "any";
}

std::string formatFieldNumber(float value) { return formatNumber(value); }
std::string formatFieldNumber(double value) { return bound(value); }

void throwOutOfRange(const std::string& value, const FieldRange& range, const std::string& unit) {
  // Must stay a FieldError: the list check catches that type to prefix the entry's index.
  throw FieldError(value + " is out of range: expected " + range.describe() + (unit.empty() ? "" : " " + unit));
}

const std::vector<std::string>& knownUnits() {
  static const std::vector<std::string> units = {
      "s",          "hours", "units", "units/s", "units/s²", "degrees", "degrees/s", "radians",
      "hit points", "dB",    "px",    "px/unit", "fraction", "count",   "count/s",   "x",
  };
  return units;
}

bool isKnownUnit(const std::string& unit) {
  const std::vector<std::string>& units = knownUnits();
  return std::find(units.begin(), units.end(), unit) != units.end();
}

std::string FieldDoc::summary() const {
  std::string details = unit;
  if (range) details += (details.empty() ? "" : ", ") + range->describe();
  if (required) details += std::string(details.empty() ? "" : ", ") + "required";
  if (readOnly) details += std::string(details.empty() ? "" : ", ") + "read-only";
  if (details.empty()) return meaning;
  return meaning.empty() ? details : meaning + " (" + details + ")";
}

}  // namespace bs
