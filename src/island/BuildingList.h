#pragma once

#include <optional>

#include "island/Resource.h"
#include "profile/PlResObj.h"

namespace bs {

// One of the ten buildings of the home island.
struct Building {
  const char* name;                 // the scene object's name, and the part of field names: "Ferm"
  int PlResObj::*flag;              // 1 while it stands
  int PlResObj::*snapshot;          // its flag as saved for a level begun but not won
  ResourceAmounts cost;             // 0 for a resource it does not cost
  std::optional<Resource> product;  // what it produces each day, if anything
};

// The ten buildings in the island's list order, which is also the order they must be raised
// in: each needs every one before it standing. The rules of raising one on a profile record.
class BuildingList {
 public:
  static constexpr int kCount = 10;
  enum Index { kFerm, kSamwill, kMarket, kQuarry, kTaverna, kMine, kForge, kFort, kPort, kMayak };
  static constexpr int kDailyMake = 5;  // units a producing building adds each day
  // The escort ship of the port is priced like a building; the menu shows its price with theirs.
  static constexpr ResourceAmounts kEscortShipCost = {45, 80, 0, 40, 60};

  static const Building& at(int index);
  static bool stands(const PlResObj& record, int index) { return record.*at(index).flag == 1; }

  enum class Verdict {
    Raise,             // every test passed
    NotAvailable,      // standing already, a building before it missing, or a stock short
    PortSiteOccupied,  // the port, while a ship is on its building site (whatever else failed)
  };
  static Verdict check(const PlResObj& record, int index, bool portSiteOccupied);
  // Pays the costs, sets the flag and the profile's effects of the raise: the farm begins the
  // level, the lighthouse wins it. On a level begun but not won the building's snapshot flag
  // is set too, so the level shows it when it is entered again however it was left.
  static void raise(PlResObj& record, int index);

  // The first building not standing, or -1 when all ten stand.
  static int nextToRaise(const PlResObj& record);
  // Whole units of each resource the standing buildings add in a day.
  static ResourceAmounts dailyProduction(const PlResObj& record);
};

}  // namespace bs
