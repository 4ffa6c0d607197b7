#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace bs {

// The UTC clock. Normally the system clock; when overridden (tests, scripts, --clock) it
// stands still and moves only when told, so runs repeat exactly.
class Clock {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  TimePoint now() const;
  void set(TimePoint time);
  // Moves an overridden (or the system) time by that many hours; false, leaving the time
  // alone, for a value that is not finite or more than kMostHours either way.
  bool advanceHours(double hours);
  static constexpr double kMostHours = 1'000'000.0;  // about 114 years
  void useSystemTime() { overridden_.reset(); }
  bool overridden() const { return overridden_.has_value(); }

  // "2026-01-01T00:00:00Z": the date, then the time to the second, in UTC.
  static std::string toText(TimePoint time);
  // Reads the form above; also accepts a space instead of 'T' and a missing 'Z'.
  // Anything else, or a date that does not exist, gives nothing.
  static std::optional<TimePoint> parse(std::string_view text);
  // to - from in hours, with fractions.
  static double hoursBetween(TimePoint from, TimePoint to);

 private:
  std::optional<TimePoint> overridden_;
};

}  // namespace bs
