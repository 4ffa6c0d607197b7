/*
 * Compares the next building's costs with the record's stocks and turns each shortfall into days
 * of production, keeping the longest wait.
 */
#include "island/BuildForecast.h"

#include <algorithm>

#include "island/BuildingList.h"

namespace bs {

bool BuildForecast::ready() const {
  return building >= 0 && std::all_of(shortBy.begin(), shortBy.end(), [](int amount) { return amount == 0; });
}

BuildForecast BuildForecast::of(const PlResObj& record) {
  BuildForecast forecast;
  forecast.building = BuildingList::nextToRaise(record);
  if (forecast.building < 0) return forecast;
  const Building& next = BuildingList::at(forecast.building);
  ResourceAmounts made = BuildingList::dailyProduction(record);
  long long days = 0;
  for (Resource resource : Resources::kAll) {
    std::size_t at = static_cast<std::size_t>(Resources::index(resource));
    long long missing = static_cast<long long>(next.cost[at]) - Resources::stockIn(record, resource);
    if (missing <= 0) continue;
    forecast.shortBy[at] = static_cast<int>(missing);
    if (made[at] <= 0) {
      forecast.neverCovered.push_back(resource);
      continue;
    }
    // Rounds up to whole days: 12 missing at 5 a day gives (12 + 4) / 5 = 3. The resources come in
    // side by side, so the slowest one decides.
    days = std::max(days, (missing + made[at] - 1) / made[at]);
  }
  // The days stay unset when nothing is short or when some shortage is never covered.
  if (forecast.neverCovered.empty() && !forecast.ready()) forecast.days = static_cast<int>(days);
  return forecast;
}

}  // namespace bs
