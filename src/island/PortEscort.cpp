/*
 * Keeps the escort ship in the scene matched to the profile record. Port decides on the record
 * whether an escort can be paid for and which order stands; the code here moves and shows the
 * ship, passes the order to its StateUnitAtack and updates the marks. Commissioning and orders
 * change the record first and save it, while refresh goes the other way, from the stored profile
 * to the scene.
 */
#include "island/PortEscort.h"

#include "escort/StateUnitAtack.h"
#include "island/IslandScreen.h"
#include "island/Port.h"
#include "island/Resource.h"
#include "level/IslandInterface.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Button.h"
#include "profile/Profile.h"

namespace bs {

namespace {
void showCommissionButton(Button* button, bool shown) {
  if (button) button->object().setActive(shown);
}
}  // namespace

// Looks the component up on ShipUnit1 when the handle is unset and keeps it for later calls. The
// result may still be null, so callers check it.
StateUnitAtack* PortEscort::escort(const Scene& scene) {
  if (!_stateUnitAtack) {
    if (SceneObject* ship = ShipUnit1.get())
      _stateUnitAtack = Handle<StateUnitAtack>(ship->getComponent<StateUnitAtack>());
  }
  if (!_stateUnitAtack) noEscort_.write(scene.log(), "InterfaceOstrov: no escort ship (StateUnitAtack) in the scene");
  return _stateUnitAtack.get();
}

void PortEscort::place(const Scene& scene, const Handle<SceneObject>& at, bool inService) {
  SceneObject* ship = ShipUnit1.get();
  if (ship && at) ship->transform().setPosition(at->transform().position());
  if (ship) ship->setActive(inService);
  if (StateUnitAtack* unit = escort(scene)) unit->statusActiveShipUnit = inService;
}

void PortEscort::startUp(const Scene& scene, const IslandInterface& port) {
  if (Profile::record().plFlagShipUnitDie == 1) {
    show(infoShipUnit1Status, true);
    place(scene, port.posShipUnitStart, true);
  }
  // Refresh places the ship only when it is out of service, so an escort in service has to be put
  // at the start point before this call; refresh then gives it its order.
  refresh(scene, port);
}

void PortEscort::menuOpened(Button* commissionButton) {
  bool inService = Port::inService(Profile::record());
  showCommissionButton(commissionButton, !inService);
  show(xShipUnit1Status, inService);
}

void PortEscort::commission(const Scene& scene, IslandScreen& screen, const IslandInterface& port,
                            Button* commissionButton) {
  // A refusal leaves the record unchanged, so returning here needs no undo and no save.
  if (!Port::commission(Profile::record())) {
    screen.warnNotEnough();
    return;
  }
  place(scene, port.posShipUnit1, true);
  if (StateUnitAtack* unit = escort(scene)) {
    show(unit->_explosivEffect, false);
    show(unit->_fireEffect, false);
  }
  // Paid and placed together: a save the store refuses is kept and written later.
  Profile::SaveProfile();
  // This loads the profile again, so it has to follow the save; otherwise the payment and the new
  // escort could be replaced by the older stored state. It also passes the follow order to the
  // ship.
  refresh(scene, port);
  for (Resource paid : {Resource::Ferm, Resource::Samwill, Resource::Mine, Resource::Gold}) {
    screen.refreshStock(scene, paid);
  }
  showCommissionButton(commissionButton, false);
  show(infoShipUnit1Status, true);
  // The list shows the ship in service at once, not only when the menu opens next.
  show(xShipUnit1Status, true);
}

// The order is stored and passed on even with no escort in service; only the mark depends on
// service. Order 2, for example, is saved as 2, sends the ship on patrol and lights the PATROL
// mark.
void PortEscort::order(const Scene& scene, int order) {
  Port::order(Profile::record(), static_cast<Port::Order>(order));
  Profile::SaveProfile();
  target(scene, order);
  // The mark shows the order that stands, from the moment it is given.
  if (Port::inService(Profile::record())) showMark(order);
}

void PortEscort::refresh(const Scene& scene, const IslandInterface& port) {
  Profile::LoadProfile();
  const PlResObj& record = Profile::record();
  if (record.plFlagShipUnitDie < 1) {
    show(infoShipUnit1Status, false);
    place(scene, port.posShipUnitStart, false);
  }
  if (record.plFlagShipUnitDie > 0) {
    int standing = record.plSumShipUnitRegim;
    // A stored value outside 0 to 2, such as 3, leaves both the marks and the ship's present
    // target alone.
    if (standing < Port::kHome || standing > Port::kPatrol) return;  // no order known: nothing changes
    showMark(standing);
    target(scene, standing);
  }
}

// The three comparisons exclude one another, so showing one mark also hides the other two.
void PortEscort::showMark(int order) {
  show(butShipUnit1StatusTOHOME, order == Port::kHome);
  show(butShipUnit1StatusFOLLOW, order == Port::kFollow);
  show(butShipUnit1StatusPATROL, order == Port::kPatrol);
}

void PortEscort::target(const Scene& scene, int order) {
  StateUnitAtack* unit = escort(scene);
  if (!unit) return;
  switch (order) {
    case Port::kHome: unit->TargetMoveShipUnitTOHOME(); break;
    case Port::kFollow: unit->TargetMoveShipUnitFOLLOW(); break;
    case Port::kPatrol: unit->TargetMoveShipUnitPATROL(); break;
    default: break;
  }
}

}  // namespace bs
