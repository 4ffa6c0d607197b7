#include <gtest/gtest.h>

#include "player/PlayerFixture.h"

namespace bs::test {
namespace {

// A lookout 1 unit above the sea looking 20 units along +z; a reef (a hazard volume) and
// a plain rock on its line, away from the ship.
class LookAheadWarningTest : public PlayerFixture {
 protected:
  LookAheadWarningTest() {
    loadShip(R"(
      {"name": "Lookout", "position": [50, 1, -100], "components": [{"type": "warningCollision", "distToDest": 20}]},
      {"name": "Reef", "position": [50, 0, 0], "components": [
        {"type": "BoxCollider", "size": [6, 4, 4], "isTrigger": true}, {"type": "collisionDamage"}]},
      {"name": "Rock", "position": [50, 0, 100], "components": [{"type": "BoxCollider", "size": [6, 4, 4]}]})");
    frames(2);
  }
  void lookFrom(float z) { object("/Lookout").transform().setPosition({50, 1, z}); }
};

TEST_F(LookAheadWarningTest, AHazardAheadLightsTheIndicatorOpenSeaClearsItAnythingElseLeavesIt) {
  EXPECT_FALSE(shown("/Screen/CollisionDetect"));
  lookFrom(-19);  // the reef's face is 17 ahead
  frames(2);
  EXPECT_TRUE(shown("/Screen/CollisionDetect"));
  lookFrom(83);  // only the rock, 15 ahead
  frames(2);
  EXPECT_TRUE(shown("/Screen/CollisionDetect")) << "a rock without a hazard leaves the light as it was";
  lookFrom(40);
  frames(2);
  EXPECT_FALSE(shown("/Screen/CollisionDetect"));
  lookFrom(-23);  // 21 short of the reef: beyond the look-ahead
  frames(2);
  EXPECT_FALSE(shown("/Screen/CollisionDetect"));
}

TEST_F(LookAheadWarningTest, ItLooksInPhysicsStepsAndAgainAfterTheShipWasHidden) {
  engine.setTimeScale(0.0f);
  lookFrom(-19);
  frames(5);
  EXPECT_FALSE(shown("/Screen/CollisionDetect")) << "no step, no look";
  engine.setTimeScale(1.0f);
  frames(2);
  EXPECT_TRUE(shown("/Screen/CollisionDetect"));
  object("/Lookout").setActive(false);
  frames(2);
  object("/Lookout").setActive(true);
  lookFrom(40);
  frames(2);
  EXPECT_FALSE(shown("/Screen/CollisionDetect"));
}

}  // namespace
}  // namespace bs::test
