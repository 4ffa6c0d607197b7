#include "automation/ScriptValue.h"

#include <charconv>
#include <cmath>

namespace bs {

ScriptValue ScriptValue::of(std::string text) {
  ScriptValue value{std::move(text), std::nullopt};
  const std::string& t = value.text;
  if (!t.empty()) {
    double d = 0;
    const char* begin = t.data();
    if (*begin == '+') ++begin;
    auto result = std::from_chars(begin, t.data() + t.size(), d);
    if (result.ec == std::errc() && result.ptr == t.data() + t.size() && std::isfinite(d)) value.number = d;
  }
  return value;
}

bool ScriptValue::equals(const ScriptValue& other) const {
  if (number && other.number) {
    double a = *number;
    double b = *other.number;
    // Values read from 32-bit floats may differ from their decimal text in the last bits.
    return a == b || std::fabs(a - b) <= 1e-6 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
  }
  return text == other.text;
}

}  // namespace bs
