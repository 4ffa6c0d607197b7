#pragma once

#include "profile/PlResObj.h"

namespace bs {

// The port's escort ship on a profile record: its price, its commissioning and its standing
// order. At most one escort is in service (plFlagShipUnitDie 1); the count of escorts
// commissioned runs 0 to 49 and each wrap at 50 counts a block.
class Port {
 public:
  static constexpr int kCommissionBlock = 50;
  enum Order { kHome = 0, kFollow = 1, kPatrol = 2 };

  static bool inService(const PlResObj& record) { return record.plFlagShipUnitDie > 0; }
  // The port stands and every stock covers its part of the price (a stock equal to its
  // cost is enough).
  static bool canCommission(const PlResObj& record);
  // Pays the price, counts the escort (wrapping at 50), puts it in service and gives it the
  // follow order. False, with the record unchanged, when it cannot be afforded.
  static bool commission(PlResObj& record);
  static void order(PlResObj& record, Order order) { record.plSumShipUnitRegim = order; }
};

}  // namespace bs
