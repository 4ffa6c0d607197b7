#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "level/LevelFixture.h"
#include "level/MapMark.h"
#include "platform/core/MathConstants.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/artkit/ArtKit.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "sea/Landmass.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

// An island off the centre, turned, in a sea with its navigation mesh baked as the game
// bakes it: land's footprints come from its colliders.
class LandmassTest : public LevelFixture {
 protected:
  LandmassTest() {
    navigation.setObstacleShapes([this](const SceneObject& shape, std::vector<std::vector<Vector3>>& out) {
      ColliderFootprint::append(shape, &world, out);
    });
    navigation.attach(engine);
  }
  ~LandmassTest() override { engine.unloadScene(); }

  void loadIsland(const std::string& landmass) {
    writeScene("isle", R"({"objects": [
      {"name": "Sea", "components": [{"type": "NavigationArea", "size": [500, 500], "agentRadius": 2}]},
      {"name": "Island", "tag": "Grund", "position": [60, 0, -40], "rotation": [0, 30, 0],
       "components": [)" + landmass +
                           R"(], "children": [{"name": "Hut"}, {"name": "Mill"}]}
    ]})");
    load("isle");
  }
  Landmass& land() { return component<Landmass>("/Island"); }

  // The top of the drawn model over a point of the land's own axes, if any.
  static std::optional<float> drawnTop(const MeshData& mesh, float x, float z) {
    std::optional<float> top;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
              c = mesh.vertices[mesh.indices[i + 2]].position;
      float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
      if (std::fabs(d) < 1e-9f) continue;
      float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
      float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
      if (u < 0 || v < 0 || u + v > 1) continue;
      float y = u * a.y + v * b.y + (1 - u - v) * c.y;
      if (!top || y > *top) top = y;
    }
    return top;
  }

  NavigationWorld navigation;
};

constexpr const char* kIsland = R"({"type": "Landmass", "halfSize": [50, 36.5],
    "wobble": [[3, 0.07, 0.8], [5, 0.05, 2.3], [8, 0.03, 0.5]], "hills": [[-2, 23, 13, 7]],
    "sites": [[-14, 14, 7.5], [0, 2, 7.5]], "builtOn": ["/Island/Hut", "/Island/Mill"], "hazardScale": 1})";

// What is drawn, what a ball or a ship meets and what the navigation mesh leaves out are
// the same land: a point well inside the shore is land for all three, one well outside is
// water for all three, all round the island.
TEST_F(LandmassTest, TheDrawnLandItsColliderAndTheNavigationMeshFollowOneOutline) {
  loadIsland(kIsland);
  ASSERT_TRUE(navigation.hasMesh());
  MeshResult model = ArtKit::build(component<MeshRenderer>("/Island").mesh);
  ASSERT_TRUE(model.ok()) << model.error;
  const Transform& at = object("/Island").transform();
  LandOutline shore = land().outline();
  for (int step = 0; step < 24; ++step) {
    float angle = kTwoPi * static_cast<float>(step) / 24.0f;
    struct Point {
      float reach;
      bool land;
    };
    for (Point p : {Point{0.8f, true}, Point{1.35f, false}}) {
      SCOPED_TRACE("angle " + std::to_string(step * 15) + ", reach " + std::to_string(p.reach));
      Vector2 local = shore.shorePoint(angle, p.reach);
      std::optional<float> top = drawnTop(model.mesh, local.x, local.y);
      EXPECT_EQ(top && *top > 0.0f, p.land) << "drawn";
      Vector3 world = at.transformPoint({local.x, 0.0f, local.y});
      auto hit =
          this->world.raycast(world + Vector3{0, 50, 0}, Vector3::down(), 100.0f, PhysicsWorld::Triggers::Ignore);
      EXPECT_EQ(hit && hit->object == &object("/Island"), p.land) << "collider";
      std::optional<Vector3> water = navigation.nearestWater(world);
      ASSERT_TRUE(water);
      float off = std::hypot(water->x - world.x, water->z - world.z);
      EXPECT_EQ(off > 1.0f, p.land) << "navigation, moved " << off;
    }
  }
}

TEST_F(LandmassTest, ItGivesItsObjectTheModelTheCollidersTheMapOutlineAndItsBuildingsPlaces) {
  loadIsland(kIsland);
  SceneObject& island = object("/Island");
  std::vector<MeshCollider*> colliders = island.getComponents<MeshCollider>();
  ASSERT_EQ(colliders.size(), 2u) << "a solid one and the hazard zone";
  EXPECT_FALSE(colliders[0]->isTrigger);
  EXPECT_TRUE(colliders[1]->isTrigger);
  EXPECT_THAT(component<MeshRenderer>("/Island").mesh, ::testing::StartsWith("land_"));
  const MapMark& mark = component<MapMark>("/Island");
  EXPECT_EQ(mark.kind, MapMark::Kind::Land);
  EXPECT_EQ(mark.outline.size(), static_cast<std::size_t>(land().outlinePoints));
  // The buildings stand on their sites, at the ground's height, facing out to sea.
  Vector3 hut = object("/Island/Hut").transform().localPosition();
  EXPECT_FLOAT_EQ(hut.x, -14.0f);
  EXPECT_FLOAT_EQ(hut.z, 14.0f);
  EXPECT_NEAR(hut.y, land().form().base(-14, 14), 1e-4f);
  EXPECT_NEAR(object("/Island/Hut").transform().localRotation().eulerAngles().y, 315.0f, 0.01f);
  // The same form always has the same model; another form another one.
  std::string name = land().meshName();
  land().halfSize.x = 51.0f;
  EXPECT_NE(land().meshName(), name);
}

// Land that cannot be made fails the scene's load, naming the object and what is wrong.
TEST_F(LandmassTest, LandThatCannotBeMadeFailsTheLoadNamingIt) {
  struct Case {
    const char* landmass;
    const char* named;
  };
  const Case cases[] = {
      {R"({"type": "Landmass", "wobble": [[3, 0.5, 0], [5, 0.45, 0]]})", "waves must add up to less than 0.9"},
      {R"({"type": "Landmass", "hills": [[0, 0, 5]]})", "hill 0 has 3 numbers"},
      {R"({"type": "Landmass", "builtOn": ["/Island/Hut"]})", "1 buildings for 0 sites"},
      {R"({"type": "Landmass", "halfSize": [0, 10]})", "halfSize must be positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    writeScene("bad", std::string(R"({"objects": [{"name": "Island", "components": [)") + c.landmass +
                          R"(], "children": [{"name": "Hut"}]}]})");
    auto failure = engine.loadSceneNow("bad");
    ASSERT_TRUE(failure);
    EXPECT_THAT(*failure, HasSubstr("/Island: Landmass: "));
    EXPECT_THAT(*failure, HasSubstr(c.named));
  }
}

}  // namespace
}  // namespace bs::test
