#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "profile/PlResObj.h"

namespace bs {

// The seven-day reward calendar's rules on the profile: day k pays 5 x k gold; a claim is
// offered from 24 hours after the last one up to 48 hours, and after that the cycle starts
// again at day 1. The last claim is stored in one fixed form, "2026-01-01T00:00:00Z" (UTC,
// to the second); a stored time that does not read in that form counts as longer ago than
// any window, so the cycle restarts instead of the screen failing.
class RewardCalendar {
 public:
  static constexpr int kDays = 7;
  static constexpr int kGoldPerDay = 5;  // gold per day number: day k pays 5 x k

  // Hours from the stored last claim to `now`; +infinity when the text does not read.
  static double hoursSince(std::string_view lastSession, Clock::TimePoint now);
  static std::string timeText(Clock::TimePoint time) { return Clock::toText(time); }

  // The flag of day 1 to 7 (plPremiaDay1 ... plPremiaDay7).
  static int& flag(PlResObj& profile, int day);
  static int flag(const PlResObj& profile, int day);
  // The first day, counting from 1, whose flag is not 1 while the day before it (day 7 before
  // day 1) has a flag of 1; none when no day is so.
  static std::optional<int> claimableDay(const PlResObj& profile);
  // Days 1 to 6 unclaimed and day 7 claimed, so day 1 is the claimable day.
  static void restart(PlResObj& profile);
  // Claims day 1 to 7: its flag set, the next day's cleared, the gold paid and the claim's
  // time stored. Gives the gold paid. The caller has checked that the day was offered.
  static int claim(PlResObj& profile, int day, Clock::TimePoint now);
  static int goldFor(int day) { return kGoldPerDay * day; }
};

}  // namespace bs
