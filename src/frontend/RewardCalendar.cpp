/*
 * Keeps the reward cycle in seven profile flags: the claimable day is an unset flag right after a
 * set one, and each claim moves that gap on by a day. The methods change only the record passed
 * in; saving it is the caller's part.
 */
#include "frontend/RewardCalendar.h"

#include <array>
#include <climits>
#include <limits>

namespace bs {

namespace {

constexpr std::array<int PlResObj::*, RewardCalendar::kDays> kFlags = {
    &PlResObj::plPremiaDay1, &PlResObj::plPremiaDay2, &PlResObj::plPremiaDay3, &PlResObj::plPremiaDay4,
    &PlResObj::plPremiaDay5, &PlResObj::plPremiaDay6, &PlResObj::plPremiaDay7,
};

// Day 1 gives slot 0 and day 7 slot 6. Adding kDays first keeps the remainder from going negative:
// day 0 gives 6, not -1.
std::size_t slot(int day) { return static_cast<std::size_t>((day - 1 + RewardCalendar::kDays) % RewardCalendar::kDays); }

// Day 7 comes before day 1 and day 1 after day 7.
int previousDay(int day) { return day == 1 ? RewardCalendar::kDays : day - 1; }
int nextDay(int day) { return day == RewardCalendar::kDays ? 1 : day + 1; }

}  // namespace

double RewardCalendar::hoursSince(std::string_view lastSession, Clock::TimePoint now) {
  std::optional<Clock::TimePoint> last = Clock::parse(lastSession);
  if (!last) return std::numeric_limits<double>::infinity();
  return Clock::hoursBetween(*last, now);
}

int& RewardCalendar::flag(PlResObj& profile, int day) { return profile.*kFlags[slot(day)]; }
int RewardCalendar::flag(const PlResObj& profile, int day) { return profile.*kFlags[slot(day)]; }

std::optional<int> RewardCalendar::claimableDay(const PlResObj& profile) {
  for (int day = 1; day <= kDays; ++day) {
    if (flag(profile, day) != 1 && flag(profile, previousDay(day)) == 1) return day;
  }
  return std::nullopt;
}

void RewardCalendar::restart(PlResObj& profile) {
  for (int day = 1; day < kDays; ++day) flag(profile, day) = 0;
  flag(profile, kDays) = 1;
}

int RewardCalendar::claim(PlResObj& profile, int day, Clock::TimePoint now) {
  flag(profile, day) = 1;
  // After day 7 is claimed this clears day 1, and the set day 7 before it makes day 1 claimable
  // again.
  flag(profile, nextDay(day)) = 0;
  int gold = goldFor(day);
  // A stock at the top of its range stays there.
  long long sum = static_cast<long long>(profile.plObjResGold) + gold;
  // The sum is narrowed only after the test, since overflow in int is undefined.
  profile.plObjResGold = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
  profile.plLastSession = timeText(now);
  return gold;
}

}  // namespace bs
