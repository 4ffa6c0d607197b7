#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "enemy/EnemySpawner.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "island/InterfaceOstrov.h"
#include "levels/EveryLevelFixture.h"
#include "levels/GroundOutlines.h"
#include "platform/core/NumberFormat.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/Boundary.h"
#include "shared/Scenes.h"
#include "shared/Tags.h"
#include "zones/OstrovMenu.h"
#include "zones/resDestroy.h"
#include "zones/resWreckage.h"

namespace bs::test {
namespace {

// An object a level places at sea, and what it is, for the failure.
struct Placed {
  const SceneObject* object;
  std::string what;
};

template <typename T>
void addEvery(const Scene& scene, const char* what, std::vector<Placed>& out) {
  for (const T* component : scene.findComponents<T>(true)) out.push_back({&component->object(), what});
}

// Everything that must start on open water inside the boundary: the ship, the enemies (the
// hidden ambushers too), the escort's places, the finds, the buoys and the spawner.
std::vector<Placed> placedAtSea(const Scene& scene) {
  std::vector<Placed> placed;
  if (const SceneObject* player = scene.findWithTag(Tags::kPlayer)) placed.push_back({player, "the player's ship"});
  addEvery<StateNPCAtackPlayer>(scene, "an enemy ship", placed);
  for (const InterfaceOstrov* island : scene.findComponents<InterfaceOstrov>(true)) {
    if (const SceneObject* start = island->posShipUnitStart.get()) placed.push_back({start, "the escort's start"});
    if (const SceneObject* berth = island->posShipUnit1.get()) placed.push_back({berth, "the escort's berth"});
  }
  addEvery<resDestroy>(scene, "a resource spot", placed);
  addEvery<resWreckage>(scene, "a wreck", placed);
  for (const Boundary* boundary : scene.findComponents<Boundary>(true)) {
    for (const auto& buoy : boundary->object().children()) placed.push_back({buoy.get(), "a buoy of the boundary"});
  }
  addEvery<EnemySpawner>(scene, "the spawner", placed);
  return placed;
}

// The largest trigger sphere on the object: how close a ship must come to set it off.
const SphereCollider* triggerOf(const SceneObject& object) {
  const SphereCollider* largest = nullptr;
  for (const SphereCollider* sphere : object.getComponents<SphereCollider>()) {
    if (sphere->isTrigger && (!largest || sphere->radius > largest->radius)) largest = sphere;
  }
  return largest;
}

float reachOf(const SphereCollider& sphere) {
  Vector3 scale = sphere.transform().lossyScale();
  return sphere.radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

std::string at(Vector3 p) { return "(" + formatNumber(p.x) + ", " + formatNumber(p.z) + ")"; }

// Every level, as the game ships it, against what every sea must offer: each
// find and the island can be sailed to from the start, nothing starts on land, a shoal or a
// rock, and the boundary holds it all.
class LevelLayoutTest : public EveryLevelFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    loadLevel(GetParam());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(navigation.hasMesh()) << where() << ": no navigation mesh was baked";
    player_ = scene().findWithTag(Tags::kPlayer);
    ASSERT_NE(player_, nullptr) << where() << ": no object tagged \"Player\"";
  }

  Vector3 start() const { return player_->transform().position(); }
  std::string fromTheStart() const { return "from " + player_->path() + "'s start at " + at(start()); }

  // Why the object does not stand on open water, or "" when it does: on the navigation mesh,
  // or off it only where no land is near (the mesh stops short of the sea's edge too).
  std::string offOpenWater(const SceneObject& object, const GroundOutlines& ground) {
    Vector3 p = object.transform().position();
    GroundOutlines::Nearest land = ground.nearest(p);
    if (land.object && land.distance == 0.0f) return "stands inside the footprint of " + land.object->path();
    std::optional<Vector3> water = navigation.nearestWater(p);
    bool onMesh = water && std::hypot(water->x - p.x, water->z - p.z) <= kOnMesh;
    float keepOff = scene().findComponent<NavigationArea>()->agentRadius;
    if (onMesh || !land.object || land.distance > keepOff) return {};
    return "stands " + formatNumber(land.distance) + " units off " + land.object->path() +
           ", closer than ships keep to land (" + formatNumber(keepOff) + "), off the navigation mesh";
  }

  static constexpr float kOnMesh = 0.01f;  // units between a point and the mesh it is taken to lie on

  const SceneObject* player_ = nullptr;
};

TEST_P(LevelLayoutTest, EveryFindAndTheIslandApproachCanBeSailedToFromTheStart) {
  std::vector<const SceneObject*> finds;
  for (const resDestroy* spot : scene().findComponents<resDestroy>(true)) finds.push_back(&spot->object());
  for (const resWreckage* wreck : scene().findComponents<resWreckage>(true)) finds.push_back(&wreck->object());
  for (const SceneObject* find : finds) {
    const SphereCollider* trigger = triggerOf(*find);
    ASSERT_NE(trigger, nullptr) << where(*find) << ": no trigger sphere to sail into";
    Vector3 p = trigger->transform().transformPoint(trigger->center);
    EXPECT_TRUE(navigation.reaches(start(), p, reachOf(*trigger)))
        << where(*find) << ": no water path " << fromTheStart() << " to within " << formatNumber(reachOf(*trigger))
        << " units of " << at(p);
  }
  std::vector<OstrovMenu*> approaches = scene().findComponents<OstrovMenu>(true);
  ASSERT_FALSE(approaches.empty()) << where() << ": no island approach (OstrovMenu)";
  for (const OstrovMenu* approach : approaches) {
    const SphereCollider* zone = triggerOf(approach->object());
    ASSERT_NE(zone, nullptr) << where(approach->object()) << ": the island approach has no trigger sphere";
    Vector3 p = zone->transform().transformPoint(zone->center);
    EXPECT_TRUE(navigation.reaches(start(), p, reachOf(*zone)))
        << where(approach->object()) << ": no water inside the island approach (" << formatNumber(reachOf(*zone))
        << " units round " << at(p) << ") can be sailed to " << fromTheStart();
  }
}

TEST_P(LevelLayoutTest, NothingStartsOnLandOrOnAShoalOrARock) {
  GroundOutlines ground(scene(), world);
  const NavigationArea& sea = *scene().findComponent<NavigationArea>();
  ASSERT_EQ(ground.pieces().size(), navigation.bakeInput(scene(), sea).obstacles.size())
      << where() << ": the ground looked at here is not the ground the navigation mesh was cut around";
  for (const Placed& placed : placedAtSea(scene())) {
    std::string problem = offOpenWater(*placed.object, ground);
    EXPECT_EQ(problem, "") << where(*placed.object) << " (" << placed.what << " at "
                           << at(placed.object->transform().position()) << ")";
  }
}

TEST_P(LevelLayoutTest, TheBoundaryHoldsEveryPlacedObjectAndAllTheGround) {
  std::vector<Boundary*> boundaries = scene().findComponents<Boundary>(true);
  ASSERT_EQ(boundaries.size(), 1u) << where() << ": a level has one boundary";
  const Boundary& boundary = *boundaries.front();
  Vector3 centre = boundary.transform().position();
  auto beyond = [&](Vector3 p) {
    p.y = centre.y;  // the ring is on the sea: ground is measured from above
    // The buoys lie on the ring itself, to a float's rounding.
    return boundary.distanceTo(p) > boundary.warningRadius + 0.01f;
  };
  auto outside = [&](Vector3 p) {
    return "lies " + formatNumber(std::hypot(p.x - centre.x, p.z - centre.z)) + " units from " +
           boundary.object().path() + ", beyond its warning radius " + formatNumber(boundary.warningRadius);
  };
  for (const Placed& placed : placedAtSea(scene())) {
    Vector3 p = placed.object->transform().position();
    EXPECT_FALSE(beyond(p)) << where(*placed.object) << " (" << placed.what << " at " << at(p) << ") " << outside(p);
  }
  // The farthest point of each ground object's footprint, in scene order.
  std::vector<std::pair<const SceneObject*, Vector3>> farthest;
  auto distance = [&](Vector3 p) { return std::hypot(p.x - centre.x, p.z - centre.z); };
  GroundOutlines ground(scene(), world);
  for (const GroundOutlines::Piece& piece : ground.pieces()) {
    if (farthest.empty() || farthest.back().first != piece.object) farthest.push_back({piece.object, centre});
    for (Vector3 p : piece.points) {
      if (distance(p) > distance(farthest.back().second)) farthest.back().second = p;
    }
  }
  for (const auto& [land, p] : farthest) {
    EXPECT_FALSE(beyond(p)) << where(*land) << ": its footprint reaches " << at(p) << ", which " << outside(p);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayoutTest, ::testing::Range(1, Scenes::kLevels + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace bs::test
