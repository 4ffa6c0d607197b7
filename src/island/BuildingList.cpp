/*
 * Holds the price table of the ten buildings and applies it to a profile record. check tests a
 * raise without changing anything, raise carries it out, and the queries at the end read the same
 * flags and table for the forecast. raise repeats none of check's tests, so check must have
 * answered Raise on the same record first.
 */
#include "island/BuildingList.h"

#include <array>

#include "island/LevelProgress.h"
#include "level/Stock.h"

namespace bs {

namespace {

using P = PlResObj;
using R = Resource;
// Rows stand in the order of the Index enum and costs in the order of Resources::index; a row out
// of place would give a building another's price and turn.
const std::array<Building, BuildingList::kCount> kBuildings = {{
    //  name       flag                   snapshot                    Ferm Samwill Quarry Mine Gold
    {"Ferm", &P::plObjBildungFerm, &P::plObjBildungFermLavel, {3, 5, 0, 0, 3}, R::Ferm},
    {"Samwill", &P::plObjBildungSamwill, &P::plObjBildungSamwillLavel, {5, 10, 0, 0, 10}, R::Samwill},
    {"Market", &P::plObjBildungMarket, &P::plObjBildungMarketLavel, {10, 20, 0, 0, 20}, R::Gold},
    {"Quarry", &P::plObjBildungQuarry, &P::plObjBildungQuarryLavel, {0, 15, 0, 10, 10}, R::Quarry},
    {"Taverna", &P::plObjBildungTaverna, &P::plObjBildungTavernaLavel, {15, 0, 20, 0, 30}, std::nullopt},
    {"Mine", &P::plObjBildungMine, &P::plObjBildungMineLavel, {0, 25, 0, 20, 40}, R::Mine},
    {"Forge", &P::plObjBildungForge, &P::plObjBildungForgeLavel, {0, 0, 30, 30, 45}, std::nullopt},
    {"Fort", &P::plObjBildungFort, &P::plObjBildungFortLavel, {0, 0, 60, 45, 50}, std::nullopt},
    {"Port", &P::plObjBildungPort, &P::plObjBildungPortLavel, {0, 50, 45, 0, 60}, std::nullopt},
    {"Mayak", &P::plObjBildungMayak, &P::plObjBildungMayakLavel, {0, 0, 70, 60, 90}, std::nullopt},
}};

}  // namespace

// An index outside 0 to 9 throws std::out_of_range; a negative one becomes a huge unsigned value
// and is caught the same way.
const Building& BuildingList::at(int index) { return kBuildings.at(static_cast<std::size_t>(index)); }

BuildingList::Verdict BuildingList::check(const PlResObj& record, int index, bool portSiteOccupied) {
  // The port's own warning wins over every other reason while a ship is on its site.
  if (index == kPort && portSiteOccupied) return Verdict::PortSiteOccupied;
  const Building& building = at(index);
  if (record.*building.flag != 0) return Verdict::NotAvailable;
  for (int before = 0; before < index; ++before) {
    if (!stands(record, before)) return Verdict::NotAvailable;
  }
  for (Resource resource : Resources::kAll) {
    // A stock equal to the cost is enough: the farm can be raised with exactly 3 Ferm, 5 Samwill
    // and 3 Gold.
    if (building.cost[Resources::index(resource)] > Resources::stockIn(record, resource)) return Verdict::NotAvailable;
  }
  return Verdict::Raise;
}

void BuildingList::raise(PlResObj& record, int index) {
  const Building& building = at(index);
  for (Resource resource : Resources::kAll) Resources::stockIn(record, resource) -= building.cost[Resources::index(resource)];
  record.*building.flag = 1;
  if (index == kFerm) record.statusLavelParam = 1;
  // Winning moves the level counter on by one and clears the status that the farm's raise had set.
  if (index == kMayak) {
    record.plObjGameLavel = Stock::add(record.plObjGameLavel, 1);
    record.statusLavelParam = 0;
  }
  // Tested after the raise's own effects: the farm's raise, which begins the level, is kept;
  // the lighthouse's, which wins it, is not needed.
  if (LevelProgress::inProgress(record)) record.*building.snapshot = 1;
}

int BuildingList::nextToRaise(const PlResObj& record) {
  // With only Ferm and Samwill standing the answer is 2, Market; a later building standing out of
  // turn does not change it.
  for (int index = 0; index < kCount; ++index) {
    if (!stands(record, index)) return index;
  }
  return -1;
}

ResourceAmounts BuildingList::dailyProduction(const PlResObj& record) {
  ResourceAmounts made{};
  for (int index = 0; index < kCount; ++index) {
    const Building& building = at(index);
    if (building.product && stands(record, index)) made[Resources::index(*building.product)] += kDailyMake;
  }
  return made;
}

}  // namespace bs
