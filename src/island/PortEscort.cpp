#include "island/PortEscort.h"

#include "escort/StateUnitAtack.h"
#include "island/InterfaceOstrov.h"
#include "island/Port.h"
#include "island/Resource.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Button.h"

namespace bs {

namespace {
constexpr std::size_t kCommissionButton = 10;  // the building list's entry after the ten buildings

void showCommissionButton(InterfaceOstrov& island, bool shown) {
  if (island.butBildungScroll.size() <= kCommissionButton) return;
  if (Button* button = island.butBildungScroll[kCommissionButton].get()) button->object().setActive(shown);
}
}  // namespace

StateUnitAtack* PortEscort::escort(InterfaceOstrov& island) {
  if (!island._stateUnitAtack) {
    if (SceneObject* ship = island.ShipUnit1.get()) {
      island._stateUnitAtack = Handle<StateUnitAtack>(ship->getComponent<StateUnitAtack>());
    }
  }
  if (!island._stateUnitAtack) {
    noEscort_.write(island.engine().log(), "InterfaceOstrov: no escort ship (StateUnitAtack) in the scene");
  }
  return island._stateUnitAtack.get();
}

void PortEscort::place(InterfaceOstrov& island, const Handle<SceneObject>& at, bool inService) {
  SceneObject* ship = island.ShipUnit1.get();
  if (ship && at) ship->transform().setPosition(at->transform().position());
  if (ship) ship->setActive(inService);
  if (StateUnitAtack* unit = escort(island)) unit->statusActiveShipUnit = inService;
}

void PortEscort::startUp(InterfaceOstrov& island) {
  if (island.plresobj.plFlagShipUnitDie == 1) {
    show(island.infoShipUnit1Status, true);
    place(island, island.posShipUnitStart, true);
  }
  refresh(island);
}

void PortEscort::menuOpened(InterfaceOstrov& island) {
  bool inService = Port::inService(island.plresobj);
  showCommissionButton(island, !inService);
  show(island.xShipUnit1Status, inService);
}

void PortEscort::commission(InterfaceOstrov& island) {
  if (!Port::commission(island.plresobj)) {
    show(island._WarningNotRes, true);
    return;
  }
  place(island, island.posShipUnit1, true);
  if (StateUnitAtack* unit = escort(island)) {
    show(unit->_explosivEffect, false);
    show(unit->_fireEffect, false);
  }
  // Paid and placed together: a save the store refuses is kept and written later.
  Profile::SaveProfile();
  refresh(island);
  for (Resource paid : {Resource::Ferm, Resource::Samwill, Resource::Mine, Resource::Gold}) island.refreshStock(paid);
  showCommissionButton(island, false);
  show(island.infoShipUnit1Status, true);
  // The list shows the ship in service at once, not only when the menu opens next.
  show(island.xShipUnit1Status, true);
}

void PortEscort::order(InterfaceOstrov& island, int order) {
  Port::order(island.plresobj, static_cast<Port::Order>(order));
  Profile::SaveProfile();
  target(island, order);
  // The mark shows the order that stands, from the moment it is given.
  if (Port::inService(island.plresobj)) showMark(island, order);
}

void PortEscort::refresh(InterfaceOstrov& island) {
  Profile::LoadProfile();
  const PlResObj& record = island.plresobj;
  if (record.plFlagShipUnitDie < 1) {
    show(island.infoShipUnit1Status, false);
    place(island, island.posShipUnitStart, false);
  }
  if (record.plFlagShipUnitDie > 0) {
    int standing = record.plSumShipUnitRegim;
    if (standing < Port::kHome || standing > Port::kPatrol) return;  // no order known: nothing changes
    showMark(island, standing);
    target(island, standing);
  }
}

void PortEscort::showMark(InterfaceOstrov& island, int order) {
  show(island.butShipUnit1StatusTOHOME, order == Port::kHome);
  show(island.butShipUnit1StatusFOLLOW, order == Port::kFollow);
  show(island.butShipUnit1StatusPATROL, order == Port::kPatrol);
}

void PortEscort::target(InterfaceOstrov& island, int order) {
  StateUnitAtack* unit = escort(island);
  if (!unit) return;
  switch (order) {
    case Port::kHome: unit->TargetMoveShipUnitTOHOME(); break;
    case Port::kFollow: unit->TargetMoveShipUnitFOLLOW(); break;
    case Port::kPatrol: unit->TargetMoveShipUnitPATROL(); break;
    default: break;
  }
}

}  // namespace bs
