#include <gtest/gtest.h>

#include <string>

#include "contributing/LampKeeper.h"
#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "player/MovePlayerController.h"
#include "profile/PlResObj.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

// docs/contributing.md's two walkthroughs, kept as they are written there: the tiny level
// (tests/contributing/tiny-level.json) is what every level needs and no more, and the lamp
// keeper is a component added to it.
class ContributingGuide : public LevelFixture {
 protected:
  ContributingGuide() {
    LampKeeper::registerType(engine.types());
    writeTinyLevel("3");
  }
  void start(PlResObj record) {
    record.plObjGameLavelCur = 2;
    store(record);
    load("3");
    component<MovePlayerController>("/Player").healthcheckCurrent = 1e9f;  // nothing can sink it meanwhile
  }
};

TEST_F(ContributingGuide, TheTinyLevelLoadsAndPlays) {
  start(PlResObj());
  EXPECT_EQ(component<Label>("/Screen/Controls/Repair/Text").text, "Repair") << "the texts are real texts";
  EXPECT_EQ(component<Label>("/Screen/TopBar/DayCount").text, "0");
  EXPECT_FALSE(shown("/Screen/IslandMenu/OpenButton"));
  // Sailed to the island, its button comes up.
  object("/Player").transform().setPosition(object("/IslandApproach").transform().position());
  frames(3);
  EXPECT_TRUE(shown("/Screen/IslandMenu/OpenButton"));
}

TEST_F(ContributingGuide, TheLampKeeperCountsTheNightsTheLampBurned) {
  PlResObj record;
  record.plObjBildungMayakLavel = 1;  // the lighthouse stands: its lamp follows the day
  record.statusLavelParam = 1;
  start(record);
  SceneObject& placed = scene().createObject("Keeper");
  LampKeeper& lampKeeper = placed.addComponent<LampKeeper>();
  lampKeeper.lamp = Handle<SceneObject>(&object("/Island/Mayak/Lamp"));
  frames(1);
  GameManager& level = component<GameManager>("/Level");
  level.TimeOfDay = 0.25f;  // morning: the lamp is out, a whole night lies ahead
  run(level.DayDuration);
  EXPECT_EQ(lampKeeper.nights(), 1) << "one night in a day";
}

}  // namespace
}  // namespace bs::test
