/*
 * Supplies the current time, from the system or from a stored override, and converts times to and
 * from fixed-width UTC text. Text carries whole seconds, so milliseconds are lost in a round trip
 * through toText and parse.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <cstdio>

namespace bs {

using namespace std::chrono;

Clock::TimePoint Clock::now() const {
  if (overridden_) return *overridden_;
  return time_point_cast<milliseconds>(system_clock::now());
}

void Clock::set(TimePoint time) { overridden_ = time; }

bool Clock::advanceHours(double hours) {
  // NaN and infinities are refused before the cast to an integer, where they would be undefined.
  if (!std::isfinite(hours) || std::fabs(hours) > kMostHours) return false;
  TimePoint base = now();
  // The cast truncates toward zero, so half a millisecond is added away from zero to round: -1.8
  // ms becomes -2.3, then -2. Storing the result also stops a clock that was following the system.
  overridden_ = base + milliseconds(static_cast<long long>(hours * 3600000.0 + (hours >= 0 ? 0.5 : -0.5)));
  return true;
}

std::string Clock::toText(TimePoint time) {
  // floor rounds toward the past, so times before 1970 work: one millisecond before the epoch
  // gives 1969-12-31T23:59:59Z.
  auto day = floor<days>(time);
  year_month_day date{day};
  hh_mm_ss clock{floor<seconds>(time - day)};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<Clock::TimePoint> Clock::parse(std::string_view text) {
  // Fixed-width digits only: sscanf would accept signs and spaces.
  auto digits = [&](std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int y, mo, d, h, mi, s;
  // The date and time without 'Z' take 19 characters, so the fixed positions read below exist.
  if (text.size() < 19) return std::nullopt;
  if (!digits(0, 4, y) || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' || !digits(8, 2, d)) {
    return std::nullopt;
  }
  if ((text[10] != 'T' && text[10] != ' ') || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) ||
      text[16] != ':' || !digits(17, 2, s)) {
    return std::nullopt;
  }
  std::string_view rest = text.substr(19);
  if (!(rest.empty() || rest == "Z")) return std::nullopt;
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Rejects dates such as 2026-02-30, as well as hour 24 and second 60.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return TimePoint{sys_days{date} + hours{h} + minutes{mi} + seconds{s}};
}

double Clock::hoursBetween(TimePoint from, TimePoint to) {
  return static_cast<double>((to - from).count()) / 3600000.0;
}

}  // namespace bs
