/*
 * Loads scenes of a single component whose value breaks its declared range, and checks that each
 * load fails with a message giving the place, the value and the range. The cases share one engine
 * with the game's components registered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ComponentRegistration.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs {
namespace {

using ::testing::HasSubstr;

// The ranges the game's own types declare are enforced on every scene, whatever folder
// the type comes from.
TEST(DeclaredRanges, AValueOutOfItsTypesRangeFailsTheLoadNamingFilePathValueAndRange) {
  struct Case {
    const char* component;
    const char* message;
  };
  // DayDuration 0 and AngleInDegress 90 sit exactly on limits that are themselves refused; the
  // other values lie beyond theirs.
  const Case cases[] = {
      {R"({"type": "GameManager", "DayDuration": 0})", "/DayDuration: 0 is out of range: expected above 0 s"},
      {R"({"type": "EnemySpawner", "spawnRate": -5})", "/spawnRate: -5 is out of range: expected above 0 s"},
      {R"({"type": "BattaryFireGun1", "AngleInDegress": 90})",
       "/AngleInDegress: 90 is out of range: expected at least 0 and below 90 degrees"},
      {R"({"type": "FirePlayerGunsController", "typeYadro": 3})", "/typeYadro: 3 is out of range: expected 0 to 2"},
      {R"({"type": "Camera", "zoom": 20})", "/zoom: 20 is out of range: expected 0.05 to 10 x"},
      {R"({"type": "Label", "fontSize": 4})", "/fontSize: 4 is out of range: expected 8 to 200 px"},
      {R"({"type": "AudioSource", "volume": 1.5})", "/volume: 1.5 is out of range: expected 0 to 1 fraction"},
      {R"({"type": "ParticleEmitter", "size": 0.001})", "/size: 0.001 is out of range: expected 0.01 to 50 units"},
  };
  Engine engine;
  engine.log().setEcho(false);
  registerAllComponents(engine);
  test::TestAssets assets;
  AssetFolder folder(assets.root());
  engine.setAssets(&folder);
  for (const Case& c : cases) {
    // Each case overwrites the same scene file, so a load must read the new text and not reuse the
    // scene before it.
    assets.write(
        "scenes/range.json",
        std::string(R"({"name": "Range", "objects": [{"name": "Holder", "components": [)") + c.component + "]}]}");
    auto failure = engine.loadSceneNow("range");
    // Ends the test if the load succeeded, since there would be no message to dereference below.
    ASSERT_TRUE(failure) << c.component;
    EXPECT_THAT(*failure, HasSubstr("assets/scenes/range.json: /objects/0/components/0")) << c.component;
    EXPECT_THAT(*failure, HasSubstr(c.message)) << c.component;
  }
}

}  // namespace
}  // namespace bs
