/*
 * Drives the port menu and the escort together in a running level, then compares what the screen
 * shows, what the escort component holds and what the stored profile says. A test builds a profile
 * record, hands it to start(), acts through the menu, an order or a hit, and reads the outcome
 * back with stored(). inService() gives a record with the escort already sailing, while withPort()
 * gives one where it has still to be commissioned. The record fixes the starting state, so one
 * test can call start() again for a further case.
 */
#include <gtest/gtest.h>

#include <string>

#include "escort/EscortFixture.h"
#include "escort/StateUnitAtack.h"
#include "island/InterfaceOstrov.h"
#include "island/Port.h"
#include "island/Resource.h"
#include "level/GameManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "shared/Tags.h"

namespace bs::test {
namespace {

// The port's side of the escort: commissioning, the orders and their marks, the escort
// display, and the start of a level with an escort in service.
class PortEscortTest : public EscortFixture {
 protected:
  // The quarry stock is 5 in each record, although the commission does not charge for it, so a
  // test can show that a stock outside the price is left alone.
  static PlResObj priced(int ferm, int samwill, int mine, int gold) {
    PlResObj record = withPort(0);
    record.plObjResFerm = ferm;
    record.plObjResSamwill = samwill;
    record.plObjResMine = mine;
    record.plObjResGold = gold;
    record.plObjResQuarry = 5;
    return record;
  }
  std::string topBar(const char* count) { return component<Label>(std::string("/Screen/TopBar/") + count).text; }
  std::string build() { return std::string(kList) + "/Escort/Build"; }
  std::string inServiceMark() { return std::string(kList) + "/Escort/InService"; }
};

TEST_F(PortEscortTest, ACommissionWithExactStocksPutsANewEscortAtItsBerthFollowingThePlayer) {
  // These are exactly the four amounts charged: 45, 80, 40 and 60 leave four zeros on the top bar.
  // The check for enough stock must therefore accept equality.
  start(priced(45, 80, 40, 60));
  EXPECT_FALSE(shown(kEscort));
  EXPECT_FALSE(shown("/Screen/EscortPanel"));
  island().OpenMenuOstrov();
  ASSERT_TRUE(shown(build()));
  EXPECT_FALSE(shown(inServiceMark()));
  press(build());

  EXPECT_TRUE(shown(kEscort));
  // Exact equality holds only while the escort has not yet left the berth, so keep this check
  // ahead of anything that runs frames.
  EXPECT_EQ(at(kEscort), at("/EscortBerth"));
  EXPECT_TRUE(escort().statusActiveShipUnit);
  EXPECT_FALSE(escort()._fireEffect->activeSelf());
  EXPECT_FALSE(escort()._explosivEffect->activeSelf());
  EXPECT_EQ(escort().target(), &object("/Player/PosFollowShipUnit"));
  EXPECT_TRUE(marked("Follow"));
  EXPECT_FALSE(marked("Home"));
  EXPECT_FALSE(marked("Patrol"));
  EXPECT_TRUE(shown("/Screen/EscortPanel"));
  EXPECT_FALSE(shown(build()));
  EXPECT_TRUE(shown(inServiceMark()));
  for (const char* paid : {"FermCount", "SamwillCount", "MineCount", "GoldCount"}) EXPECT_EQ(topBar(paid), "0") << paid;
  EXPECT_EQ(topBar("QuarryCount"), "5");
  PlResObj after = stored();
  EXPECT_EQ(after.plFlagShipUnitDie, 1);
  // The commission stores the follow order by itself; the test gives no order.
  EXPECT_EQ(after.plSumShipUnitRegim, Port::kFollow);
  EXPECT_EQ(after.plSumShipUnit, 1);
  EXPECT_EQ(after.plObjResGold, 0);
}

TEST_F(PortEscortTest, OneShortOfAnyPartOfThePriceIsRefusedAndChangesNothing) {
  // Each record is one unit short in a different stock, such as 44 of the 45 needed in the first,
  // so a check that left out one stock would let its case through.
  const PlResObj cases[] = {priced(44, 80, 40, 60), priced(45, 79, 40, 60), priced(45, 80, 39, 60),
                            priced(45, 80, 40, 59)};
  for (const PlResObj& record : cases) {
    start(record);
    island().OpenMenuOstrov();
    // Taken after the menu is open, so anything the opening writes is not counted against the
    // button. Comparing the whole text covers the fields this test does not name.
    std::string before = storedText();
    press(build());
    EXPECT_TRUE(shown("/Screen/IslandNotices/NotEnough"));
    EXPECT_FALSE(shown(kEscort));
    EXPECT_TRUE(shown(build()));
    EXPECT_EQ(storedText(), before);
  }
}

TEST_F(PortEscortTest, AfterASinkingTheEscortIsParkedHiddenAndTheMenuOffersTheCommissionAgain) {
  start(inService(Port::kFollow));
  quietSea();
  frames(2);
  // A fresh escort has 120 hit points, so 500 takes it far below zero in a single call. The
  // sending home and the sinking both happen inside that call, and no frame has to run before the
  // checks.
  escort().TakeDamage(500.0f);
  EXPECT_FALSE(shown(kEscort));
  EXPECT_FALSE(escort().statusActiveShipUnit);
  // A sunk escort is parked at the start point, not at the berth; the next commission is what puts
  // it at the berth.
  EXPECT_EQ(at(kEscort), at("/EscortStart"));
  EXPECT_FALSE(shown("/Screen/EscortPanel"));
  EXPECT_EQ(wrecks(), 1);
  EXPECT_EQ(stored().plFlagShipUnitDie, 0);
  EXPECT_EQ(stored().plSumShipUnitRegim, Port::kHome) << "sent home in the call that sank it";
  island().OpenMenuOstrov();
  EXPECT_TRUE(shown(build()));
  EXPECT_FALSE(shown(inServiceMark()));
}

TEST_F(PortEscortTest, ALevelStartedWithPatrolStoredSailsFromTheStartForThePatrolPoint) {
  start(inService(Port::kPatrol));
  quietSea();
  EXPECT_TRUE(shown(kEscort));
  // Half a unit of tolerance leaves room for an escort that is already under way.
  EXPECT_LT(distance(kEscort, "/EscortStart"), 0.5f);
  EXPECT_TRUE(escort().statusActiveShipUnit);
  EXPECT_EQ(escort().target(), &object("/PatrolCircle/PatrolPoint"));
  EXPECT_TRUE(marked("Patrol"));
  EXPECT_FALSE(marked("Home"));
  EXPECT_FALSE(marked("Follow"));
  EXPECT_TRUE(shown("/Screen/EscortPanel"));
  // The distance must shrink by more than 20 units during the run, so an escort that has the right
  // target but does not move fails here.
  float before = distance(kEscort, "/PatrolCircle/PatrolPoint");
  run(10);
  EXPECT_LT(distance(kEscort, "/PatrolCircle/PatrolPoint"), before - 20.0f) << "under way for it";
}

TEST_F(PortEscortTest, AnOrderIsStoredPassedToTheEscortAndMarkedAtOnce) {
  start(inService(Port::kFollow));
  quietSea();
  struct Case {
    const char* button;
    int code;
    const char* target;
  };
  // The level starts with the follow order, so patrol comes first and follow last: every order in
  // the list differs from the one in force before it.
  const Case orders[] = {{"Patrol", Port::kPatrol, "/PatrolCircle/PatrolPoint"},
                         {"Home", Port::kHome, "/EscortBerth"},
                         {"Follow", Port::kFollow, "/Player/PosFollowShipUnit"}};
  for (const Case& c : orders) {
    SCOPED_TRACE(c.button);
    order(c.button);
    EXPECT_EQ(stored().plSumShipUnitRegim, c.code);
    EXPECT_EQ(escort().target(), &object(c.target));
    // Looks at the three marks together, so the mark of the previous order must have gone out as
    // well.
    for (const char* mark : {"Home", "Follow", "Patrol"})
      EXPECT_EQ(marked(mark), std::string(mark) == c.button) << mark;
  }
}

TEST_F(PortEscortTest, AnOrderWithNoEscortInServiceIsStoredAndTakenButNothingSails) {
  start(withPort());
  quietSea();
  Vector3 parked = at(kEscort);
  // Called directly because the escort panel with its order buttons is not shown while no escort
  // is in service.
  island().SelectTargetShipUnitPATROL();
  EXPECT_EQ(stored().plSumShipUnitRegim, Port::kPatrol);
  EXPECT_EQ(escort().target(), &object("/PatrolCircle/PatrolPoint"));
  EXPECT_FALSE(marked("Patrol")) << "no escort, no mark";
  EXPECT_FALSE(escort().statusActiveShipUnit);
  run(2);
  // Having a target is not enough to move the escort; while statusActiveShipUnit is false it stays
  // exactly where it was parked.
  EXPECT_EQ(at(kEscort), parked);
}

// The escort keeps the hit points it sank with, so the home berth of every level lies in a
// repair zone: a commissioned escort is whole after its first step.
TEST_F(PortEscortTest, AnEscortCommissionedAgainAfterSinkingIsWholeAfterItsFirstStep) {
  start(inService(Port::kFollow, 500));
  quietSea();
  frames(2);
  // 130 from 120 hit points leaves -10, which gives the negative value that the later repair has
  // to overcome.
  escort().TakeDamage(130.0f);
  ASSERT_FALSE(shown(kEscort));
  ASSERT_LT(escort().healthShipUnit, 0.0f);
  commission();
  // The commission alone does not restore the hit points. The zone does, and it needs physics
  // steps to notice the escort.
  frames(2);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, escort().startHealth());
  EXPECT_FLOAT_EQ(escort().healthBarShipUnit->fill, 1.0f);
  escort().TakeDamage(10.0f);
  EXPECT_FLOAT_EQ(escort().healthShipUnit, escort().startHealth() - 10.0f) << "afloat again, it takes hits again";

  bool berthInZone = false;
  for (SceneObject* zone : scene().findAllWithTag(Tags::kHelthPoint)) {
    auto* sphere = zone->getComponent<SphereCollider>();
    // Measures from the centre of the zone to the berth against the collider's own radius, and
    // passes over zones without a sphere. Moving the berth or the zone in the level breaks the
    // repair tested above.
    if (sphere && Vector3::distance(zone->transform().position(), at("/EscortBerth")) < sphere->radius)
      berthInZone = true;
  }
  EXPECT_TRUE(berthInZone);
}

}  // namespace
}  // namespace bs::test
