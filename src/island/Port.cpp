/*
 * Tests the whole price before taking any of it, so a refused commission leaves every stock as it
 * was and a paid one takes none below zero.
 */
#include "island/Port.h"

#include "island/BuildingList.h"
#include "island/Resource.h"
#include "level/Stock.h"

namespace bs {

bool Port::canCommission(const PlResObj& record) {
  if (!BuildingList::stands(record, BuildingList::kPort)) return false;
  for (Resource resource : Resources::kAll) {
    // The resource's index picks its price, so the cost table must keep the order of
    // Resources::kAll.
    if (BuildingList::kEscortShipCost[static_cast<std::size_t>(Resources::index(resource))] >
        Resources::stockIn(record, resource)) {
      return false;
    }
  }
  return true;
}

bool Port::commission(PlResObj& record) {
  if (!canCommission(record)) return false;
  for (Resource resource : Resources::kAll) {
    Resources::stockIn(record, resource) -=
        BuildingList::kEscortShipCost[static_cast<std::size_t>(Resources::index(resource))];
  }
  record.plSumShipUnit = Stock::add(record.plSumShipUnit, 1);
  record.plFlagShipUnitDie = 1;
  record.plSumShipUnitRegim = kFollow;
  // With 49 counted, the next escort makes 50: the block count goes up by one and this count
  // returns to 0.
  if (record.plSumShipUnit % kCommissionBlock == 0) {
    record.plSumShipUnit50 = Stock::add(record.plSumShipUnit50, 1);
    record.plSumShipUnit %= kCommissionBlock;
  }
  return true;
}

}  // namespace bs
