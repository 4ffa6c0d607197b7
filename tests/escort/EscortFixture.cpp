/*
 * Sets up the battle sea for the escort tests, with a navigation world whose obstacles are the
 * footprints of the scene's colliders. A test starts from a record made here, may clear the sea of
 * other ships, then gives orders by pressing the island menu's buttons. Outcomes are read back
 * from the scene.
 */
#include "escort/EscortFixture.h"

#include "escort/StateUnitAtack.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/scene/Scene.h"

namespace bs::test {

EscortFixture::EscortFixture() {
  useBattleSea();
  navigation.setObstacleShapes([this](const SceneObject& shape, std::vector<std::vector<Vector3>>& out) {
    ColliderFootprint::append(shape, &world, out);
  });
  navigation.attach(engine);
}

// The navigation world goes before the base's engine: the scene's agents leave it first.
EscortFixture::~EscortFixture() { engine.unloadScene(); }

PlResObj EscortFixture::withPort(int stock) { return levelOne(stock, BuildingList::kPort + 1); }

PlResObj EscortFixture::inService(int order, int stock) {
  PlResObj record = withPort(stock);
  // 1 means in service, whatever the name suggests: the sinking tests expect 0 once the escort is
  // lost.
  record.plFlagShipUnitDie = 1;
  record.plSumShipUnitRegim = order;
  return record;
}

StateUnitAtack& EscortFixture::escort() { return component<StateUnitAtack>(kEscort); }

void EscortFixture::quietSea() {
  // Switched off and not removed, so a test can still find an enemy by its path and set it active
  // again.
  for (const char* path : {"/Enemy1", "/Enemy2", "/EnemySpawner", "/ResourceSpot5"}) object(path).setActive(false);
}

void EscortFixture::commission() {
  island().OpenMenuOstrov();
  press(std::string(kList) + "/Escort/Build");
  press(std::string(kMenu) + "/Panel/Close");
}

void EscortFixture::order(const std::string& button) {
  island().OpenMenuOstrov();
  press(std::string(kMenu) + "/Panel/PortButton");
  press(std::string(kOrders) + "/" + button);
  press(std::string(kMenu) + "/Panel/Close");
}

bool EscortFixture::marked(const std::string& button) {
  // Reads the mark's own flag, so a closed panel above it does not matter.
  return object(std::string(kOrders) + "/" + button + "/Mark").activeSelf();
}

int EscortFixture::wrecks() {
  int count = 0;
  scene().forEachObject([&](SceneObject& o) {
    if (o.name() == "EscortWreck") ++count;
    return true;
  });
  return count;
}

float EscortFixture::distance(const std::string& from, const std::string& to) {
  return Vector3::distance(at(from), at(to));
}

}  // namespace bs::test
