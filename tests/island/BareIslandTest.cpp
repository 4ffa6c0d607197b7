#include <gtest/gtest.h>

#include <string>

#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "level/LevelFixture.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"

namespace bs::test {
namespace {

// An island interface the scene gives nothing: no level controller, menu, buildings, panels,
// ship, boundary, escort ship or advert service. Each concern of the island must cope with
// its own parts missing, whatever another's hold.
const char* kBareScene = R"({
  "name": "Bare island",
  "objects": [{"name": "Island", "components": [{"type": "InterfaceOstrov"}]}]
})";

class BareIslandTest : public LevelFixture {
 protected:
  void SetUp() override {
    writeScene("bare", kBareScene);
    PlResObj record;
    record.plObjGameLavelCur = 1;
    record.plFlagShipUnitDie = 1;  // an escort in service, with no ship to show
    for (Resource resource : Resources::kAll) Resources::stockIn(record, resource) = 500;
    store(record);
    load("bare");
  }
  InterfaceOstrov& island() { return component<InterfaceOstrov>("/Island"); }
  void call(const std::string& name) {
    const OperationInfo* operation = island().typeInfo()->operation(name);
    ASSERT_NE(operation, nullptr) << name;
    if (operation->takesValue) {
      operation->invoke(&island(), {Json(3)});
    } else {
      operation->invoke(&island(), {});
    }
  }
  // How many kept log lines hold the text.
  int lines(const std::string& text) {
    int count = 0;
    for (const Log::Line& line : engine.log().lines()) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
};

TEST_F(BareIslandTest, EveryOperationGoesThroughAndEachMissingPartIsLoggedOnce) {
  run(3.5);  // the boundary checked three times
  for (int round = 0; round < 2; ++round) {
    for (const OperationInfo& operation : island().typeInfo()->operations) {
      // The two that end the visit are seen in the next test.
      if (operation.name == "GameOver" || operation.name == "PanelExitMenu") continue;
      call(operation.name);
    }
  }
  frames(2);
  EXPECT_EQ(engine.log().errorCount(), 0u) << engine.log().text();
  EXPECT_EQ(lines("no boundary or ship; the sea boundary is not checked"), 1);
  EXPECT_EQ(lines("no escort ship (StateUnitAtack) in the scene"), 1);
  EXPECT_EQ(lines("no player ship to repair"), 1);
  EXPECT_EQ(lines("no advert service; no rewarded video"), 1);
  EXPECT_EQ(lines("no enemy spawner; the spawn interval stays as it is"), 2) << "the market's raise and the fort's";
  // Nothing shows it, yet what was paid for is stored: the island's rules do not depend on
  // the scene's pictures of them.
  PlResObj now = stored();
  for (int index = 0; index < BuildingList::kCount; ++index) {
    EXPECT_EQ(now.*BuildingList::at(index).flag, 1) << BuildingList::at(index).name;
  }
  EXPECT_EQ(now.plSumShipUnitRegim, Port::kPatrol) << "the last order given";
}

TEST_F(BareIslandTest, AGameOverWithNothingToShowStillFreezesTheLevel) {
  call("GameOver");
  call("GameOver");
  EXPECT_EQ(island().gameOvers(), 2);
  EXPECT_EQ(engine.timeScale(), 0.0f);
  call("OffPanelPauseGame");
  call("OpenMenuOstrov");
  EXPECT_EQ(engine.timeScale(), 0.0f);
  EXPECT_EQ(lines("InterfaceOstrov: game over, the ship sank"), 1) << "the first loss only";
  EXPECT_EQ(engine.log().errorCount(), 0u) << engine.log().text();
}

}  // namespace
}  // namespace bs::test
