#include <gtest/gtest.h>

#include <filesystem>

#include "enemy/StateNPCAtackPlayer.h"
#include "escort/StateUnitAtack.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "player/MovePlayerController.h"
#include "profile/PlResObj.h"
#include "window-pixels/DrawnWindow.h"

namespace bs::test {
namespace {

// Writes the pictures of the port, the escort in a fight, the game-over panel and the house
// advert in docs/screenshots (or BROADSIDE_SCREENSHOT_DIR):
//   build/<yours>/tests/broadside_window_tests --gtest_also_run_disabled_tests
//       --gtest_filter='EscortScreenshots.*'
TEST(EscortScreenshots, DISABLED_WritesThePortTheEscortInAFightTheGameOverPanelAndTheHouseAdvert) {
  std::filesystem::path folder = screenshotFolder();
  DrawnWindow window("2", 1280, 720, "en_US");
  ASSERT_EQ(window.error(), "");
  // Level 1 begun with the port standing and an escort in service, following.
  ASSERT_EQ(beginLevelOne(window, BuildingList::kPort + 1,
                          [](PlResObj& record) {
                            record.plObjResFerm = 52;
                            record.plObjResSamwill = 31;
                            record.plObjResQuarry = 18;
                            record.plObjResMine = 44;
                            record.plObjResGold = 75;
                            record.plFlagShipUnitDie = 1;
                            record.plSumShipUnitRegim = 1;
                          }),
            std::nullopt);
  Engine& engine = window.application().engine();
  for (const char* quiet : {"/Enemy1", "/EnemySpawner"}) window.object(quiet)->setActive(false);
  window.run(90);
  InterfaceOstrov* island = window.scene().findComponent<InterfaceOstrov>(true);
  ASSERT_NE(island, nullptr);

  island->OpenMenuOstrov();
  window.object("/Screen/IslandMenu/Menu/Panel/PortButton")->getComponent<Button>()->press();
  EXPECT_EQ(Screenshot::writePng(window.still(), (folder / "port-panel.png").string()), "");
  window.object("/Screen/IslandMenu/Menu/Panel/Close")->getComponent<Button>()->press();

  // The escort lying abeam of an enemy in open water ahead of the player's ship, south-west
  // of the island, both broadsides firing; the player heads north, through the helm.
  SceneObject* escort = window.object("/ShipUnit1");
  SceneObject* enemy = window.object("/Enemy1");
  SceneObject* player = window.object("/Player");
  const Vector3 abeam{-130, 0, -180};
  escort->getComponent<StateUnitAtack>()->statusActiveShipUnit = false;
  escort->getComponent<NavigationAgent>()->warp(abeam);
  escort->transform().setEulerAngles({0, 0, 0});
  player->transform().setPosition(abeam + Vector3{8, 0, -27});
  player->getComponent<MovePlayerController>()->xRotation = 0.0f;
  enemy->setActive(true);
  enemy->getComponent<NavigationAgent>()->warp(abeam + escort->transform().right() * 20.0f);
  enemy->transform().setEulerAngles({0, 0, 0});
  window.run(2);
  enemy->getComponent<NavigationAgent>()->isStopped = true;
  enemy->getComponent<StateNPCAtackPlayer>()->TakeDamage(85.0f);  // the first broadside sets it burning
  window.run(45);
  EXPECT_EQ(Screenshot::writePng(window.still(), (folder / "escort-fight.png").string()), "");

  player->getComponent<MovePlayerController>()->TakeDamagePlayerCol(300.0f);
  window.run(2);
  EXPECT_EQ(Screenshot::writePng(window.still(), (folder / "game-over.png").string()), "");

  // The house advert: the level again, the rewarded video from the island menu.
  ASSERT_EQ(engine.loadSceneNow("2"), std::nullopt);
  window.run(90);
  island = window.scene().findComponent<InterfaceOstrov>(true);
  island->OpenMenuOstrov();
  window.object("/Screen/IslandMenu/Menu/Panel/WatchVideo")->getComponent<Button>()->press();
  window.run(150);
  EXPECT_EQ(Screenshot::writePng(window.still(), (folder / "house-advert.png").string()), "");
}

}  // namespace
}  // namespace bs::test
