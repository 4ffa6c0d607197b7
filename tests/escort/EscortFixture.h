#pragma once

#include <string>

#include "island/IslandFixture.h"
#include "platform/navigation/NavigationWorld.h"

namespace bs {
class StateUnitAtack;
}  // namespace bs

namespace bs::test {

// The battle sea, with its navigation so ships sail, for the escort ship: its berth and
// repair zone, start, patrol circle and the follow point on the player's ship. The battle sea
// and not the tiny level, since the escort is tried against enemy ships, batteries and cargo,
// the company it keeps in play.
class EscortFixture : public IslandFixture {
 protected:
  EscortFixture();
  ~EscortFixture() override;

  static constexpr const char* kEscort = "/ShipUnit1";
  static constexpr const char* kOrders = "/Screen/IslandMenu/Menu/Port/Orders";

  // Level 1 with the first nine buildings standing (the port the last of them) and every
  // stock at `stock`.
  static PlResObj withPort(int stock = 0);
  // The same with an escort in service under that order (0 home, 1 follow, 2 patrol).
  static PlResObj inService(int order, int stock = 0);

  StateUnitAtack& escort();
  // The enemy ships placed in the level, the spawner and the cargo just ahead of the start
  // (whose find would stop time) out of the way.
  void quietSea();
  // Opens the island menu, presses the commission button and closes the menu again.
  void commission();
  // Opens the port panel, presses an order button ("Home", "Follow", "Patrol") and
  // closes the menu.
  void order(const std::string& button);
  // Whether the mark of an order is shown within the port panel, open or not.
  bool marked(const std::string& button);
  int wrecks();
  Vector3 at(const std::string& path) { return object(path).transform().position(); }
  float distance(const std::string& from, const std::string& to);

  NavigationWorld navigation;
};

}  // namespace bs::test
