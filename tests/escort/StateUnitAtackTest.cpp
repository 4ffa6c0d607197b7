#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escort/EscortFixture.h"
#include "escort/StateUnitAtack.h"
#include "island/InterfaceOstrov.h"
#include "island/Port.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Picture.h"
#include "shared/Tags.h"

namespace bs::test {
namespace {

// The escort's hit points in the battle sea: in service with the follow order, in open water with
// no enemy about, the player's ship lying still at its start.
class StateUnitAtackTest : public EscortFixture {
 protected:
  void SetUp() override {
    start(inService(Port::kFollow));
    quietSea();
    frames(2);
  }
  // Moves the escort into open water, well clear of the player's ship, and holds it there.
  void openWater(Vector3 position = {-200, 0, -330}) {
    island().SelectTargetShipUnitTOHOME();
    // Clearing this flag is what holds the escort; with it set, the home order just given would
    // sail it to the berth. The two frames afterwards let physics take up the new position.
    escort().statusActiveShipUnit = false;
    object(kEscort).transform().setPosition(position);
    frames(2);
  }
  bool fire() { return escort()._fireEffect->activeSelf(); }
};

TEST_F(StateUnitAtackTest, AHitToThirtySendsItHomeAndEveryFurtherHitThereDoesAgain) {
  // 120 - 90 = 30, and 30 / 120 fills a quarter of the bar. The escort is sent home at exactly 30,
  // so the limit itself counts as badly hit.
  escort().TakeDamage(90.0f);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, 30.0f);
  EXPECT_FLOAT_EQ(escort().healthBarShipUnit->fill, 0.25f);
  EXPECT_TRUE(fire());
  EXPECT_EQ(stored().plSumShipUnitRegim, Port::kHome);
  EXPECT_EQ(escort().target(), &object("/EscortBerth"));
  EXPECT_TRUE(marked("Home"));
  EXPECT_TRUE(shown(kEscort)) << "badly hit, it stays in service";

  order("Follow");
  EXPECT_EQ(escort().target(), &object("/Player/PosFollowShipUnit")) << "a later order takes effect as usual";
  // 30 - 5 = 25. The escort is sent home again although that already happened once, so the rule
  // must depend on the hit points left and not on a flag set by the first time.
  escort().TakeDamage(5.0f);
  EXPECT_EQ(stored().plSumShipUnitRegim, Port::kHome);
  EXPECT_EQ(escort().target(), &object("/EscortBerth"));
}

TEST_F(StateUnitAtackTest, AHitToZeroSendsItHomeAndSinksItInTheSameCall) {
  // Exactly the full 120, so zero already sinks it. The hit also passes the limit of 30, which is
  // why the home order is stored as well.
  escort().TakeDamage(120.0f);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, 0.0f);
  PlResObj after = stored();
  EXPECT_EQ(after.plSumShipUnitRegim, Port::kHome);
  EXPECT_EQ(after.plFlagShipUnitDie, 0);
  EXPECT_FALSE(escort().afloat());
  EXPECT_FALSE(escort().attackInTriggerBatary);
  EXPECT_EQ(wrecks(), 1);
}

TEST_F(StateUnitAtackTest, ATargetOperationOfAnotherOrderLeavesTheTarget) {
  SceneObject* following = escort().target();
  ASSERT_EQ(following, &object("/Player/PosFollowShipUnit"));
  // Both calls are for orders other than the follow order in force. Each must compare itself with
  // the current order before it touches the target.
  escort().TargetMoveShipUnitPATROL();
  escort().TargetMoveShipUnitTOHOME();
  EXPECT_EQ(escort().target(), following);
}

TEST_F(StateUnitAtackTest, ARepairZoneMakesItWholeAndAtFullHitPointsChangesNothing) {
  openWater();
  // 120 - 95 = 25 hit points, low enough to light the fire that the repair is later shown to leave
  // burning.
  escort().TakeDamage(95.0f);
  ASSERT_TRUE(fire());
  object(kEscort).transform().setPosition(at("/NorthRepair"));
  frames(3);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, escort().startHealth());
  EXPECT_FLOAT_EQ(escort().healthBarShipUnit->fill, 1.0f);
  EXPECT_TRUE(fire()) << "the repair leaves the fire as it is";

  // Takes the escort out of the zone before its hit points are raised, so the move below is a
  // fresh entry.
  openWater();
  escort().healthShipUnit = escort().startHealth() + 30.0f;  // above full: a zone does not lower it
  object(kEscort).transform().setPosition(at("/NorthRepair"));
  frames(3);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, escort().startHealth() + 30.0f);
}

// Ramming is felt from land, enemy ships, the player's ship and another escort; the sea
// itself costs nothing.
TEST_F(StateUnitAtackTest, CollisionsCostFiftyExceptWithTheSea) {
  struct Case {
    std::string_view tag;
    bool kinematic;
    float loss;
  };
  int placed = 0;
  for (Case c : {Case{Tags::kGrund, false, 50}, Case{Tags::kEnemy, true, 50}, Case{Tags::kPlayer, true, 50},
                 Case{Tags::kUnit, true, 50}, Case{Tags::kWater, false, 0}, Case{"", true, 0}}) {
    // Each case moves 40 units further along x, away from the place where the previous obstacle
    // stood.
    openWater({-200.0f + 40.0f * static_cast<float>(placed++), 0, -330});
    // Refilled for each case: three rams at 50 would otherwise use up the 120 hit points and sink
    // the escort midway.
    escort().healthShipUnit = escort().startHealth();
    SceneObject& rock = scene().createObject("Rock");
    rock.setTag(std::string(c.tag));
    // The box is 6 deep and centred 4 ahead, so its near face is 1 unit from the escort's origin
    // and the two touch without either having to move.
    rock.transform().setPosition(at(kEscort) + Vector3{0, 1, 4});
    auto& box = rock.addComponent<BoxCollider>();
    box.size = {6, 4, 6};
    if (c.kinematic) rock.addComponent<Rigidbody>().kind = Rigidbody::Kind::Kinematic;
    // Three frames pass in contact, yet the expected loss is 50 and not 150: the cost falls once
    // per collision, not once per step.
    frames(3);
    EXPECT_FLOAT_EQ(escort().startHealth() - escort().healthShipUnit, c.loss) << "tag \"" << c.tag << "\"";
    scene().remove(rock);
    frames(1);
  }
}

// Two balls landing in the same physics step: one sinking, one wreck, one save; a sunk
// escort takes no more damage until it is commissioned again.
TEST_F(StateUnitAtackTest, TwoHitsInOneStepSinkTheEscortOnce) {
  openWater();
  // Leaves exactly 5 hit points, so either ball can sink the escort. A ball takes 10, giving 5 -
  // 10 = -5; if the second also counted, the result would be -15.
  escort().TakeDamage(escort().healthShipUnit - 5.0f);
  SceneObject* ball = engine.templates().find("YadroNPC");
  ASSERT_NE(ball, nullptr);
  Vector3 hull = at(kEscort);
  std::vector<Handle<SceneObject>> balls;
  // The balls start at the same distance from the hull, one unit to either side of its middle,
  // with the same speed and no gravity, so they arrive in the same step.
  for (float offset : {-1.0f, 1.0f}) {
    SceneObject& copy = scene().spawn(*ball, hull + Vector3{4.65f, 0.5f, offset}, Quaternion::identity());
    copy.getComponent<Rigidbody>()->useGravity = false;
    copy.getComponent<Rigidbody>()->setVelocity({-40.0f, 0.0f, 0.0f});
    balls.push_back(copy.handle());
  }
  // At most 30 frames, so balls that miss end in the failed assertion below and not in an endless
  // loop.
  int steps = 0;
  while (escort().afloat() && steps++ < 30) frames(1);
  ASSERT_FALSE(escort().afloat());
  ASSERT_TRUE(balls[0] && balls[1]);
  EXPECT_FALSE(balls[0]->activeSelf()) << "both balls struck the hull in the same step";
  EXPECT_FALSE(balls[1]->activeSelf());
  EXPECT_FLOAT_EQ(escort().healthShipUnit, -5.0f) << "the second ball found it sunk";
  EXPECT_EQ(wrecks(), 1);
  escort().TakeDamage(50.0f);
  frames(2);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, -5.0f);
  EXPECT_EQ(wrecks(), 1);
  EXPECT_EQ(stored().plFlagShipUnitDie, 0);
}

}  // namespace
}  // namespace bs::test
