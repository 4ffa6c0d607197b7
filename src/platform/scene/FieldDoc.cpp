#include "platform/scene/FieldDoc.h"

#include <cmath>

#include "platform/core/NumberFormat.h"

namespace bs {

bool FieldRange::contains(double value) const {
  if (std::isnan(value)) return false;
  if (min && (minOpen ? !(value > *min) : !(value >= *min))) return false;
  if (max && (maxOpen ? !(value < *max) : !(value <= *max))) return false;
  return true;
}

std::string FieldRange::describe() const {
  if (min && max) {
    std::string low = formatNumber(*min), high = formatNumber(*max);
    if (!minOpen && !maxOpen) return low + " to " + high;
    return std::string(minOpen ? "above " : "at least ") + low + " and " + (maxOpen ? "below " : "at most ") + high;
  }
  if (min) return (minOpen ? "above " : "at least ") + formatNumber(*min);
  if (max) return (maxOpen ? "below " : "at most ") + formatNumber(*max);
  return "any";
}

std::string formatFieldNumber(float value) { return formatNumber(value); }
std::string formatFieldNumber(double value) { return formatNumber(value); }

void throwOutOfRange(const std::string& value, const FieldRange& range, const std::string& unit) {
  throw FieldError(value + " is out of range: expected " + range.describe() +
                   (unit.empty() ? "" : " " + unit));
}

std::string FieldDoc::summary() const {
  std::string details = unit;
  if (range) details += (details.empty() ? "" : ", ") + range->describe();
  if (readOnly) details += std::string(details.empty() ? "" : ", ") + "read-only";
  if (details.empty()) return meaning;
  return meaning.empty() ? details : meaning + " (" + details + ")";
}

}  // namespace bs
