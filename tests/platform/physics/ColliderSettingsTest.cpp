/*
 * Checks how collider settings become physical shapes, mostly by casting rays and comparing the
 * distance to the first surface. Settings come from code, from named meshes or from scene files,
 * and object scale applies to them all. Wrong settings must be logged once and leave no body, and
 * correcting them must build one. Several tests change a setting on a live object and step a frame
 * before measuring again, because that is when the change is picked up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

class ColliderSettingsTest : public PhysicsFixture {
 protected:
  // Distance from (0, 0, -20) along +z to the first collider.
  float distanceAhead() {
    // The ray starts 20 units before the origin, so a face at z = -1.5 reads as 18.5. A miss gives
    // -1, which no hit can return.
    std::optional<RaycastHit> hit = world.raycast({0, 0, -20}, {0, 0, 1}, 100);
    return hit ? hit->distance : -1.0f;
  }
  // A flat 20 x 20 square at y 0, as two triangles.
  static TriangleMesh floor() {
    // The two triangles share the diagonal from corner 0 to corner 2.
    return {{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 1, 2, 0, 2, 3}};
  }
};

TEST_F(ColliderSettingsTest, WorldScaleAndCenterPlaceTheShape) {
  SceneObject& parent = scene().createObject("island");
  parent.transform().setLocalScale({3, 3, 3});
  SceneObject& rock = box("rock", Vector3::zero(), {2, 2, 2}, false, &parent);
  rock.transform().setLocalScale({1, 1, 0.5f});
  EXPECT_NEAR(distanceAhead(), 20.0f - 1.5f, 1e-3f);  // half depth 2 x 3 x 0.5 / 2
  // The z scale in the world is 3 x 0.5 = 1.5, so an offset of -2 moves the box 3 units toward the
  // ray.
  rock.getComponent<BoxCollider>()->center = {0, 0, -2};
  frames(1);
  EXPECT_NEAR(distanceAhead(), 20.0f - 1.5f - 3.0f, 1e-3f) << "the center offset is scaled too";
  // Only the parent changes, yet the child's shape must follow. Its z scale drops to 0.5, which
  // halves the depth of 2 to a half depth of 0.5 and the offset to -1, so the ray travels 18.5.
  parent.transform().setLocalScale({1, 1, 1});
  frames(1);
  EXPECT_NEAR(distanceAhead(), 20.0f - 0.5f - 1.0f, 1e-3f) << "a scale change rebuilds the shape";
}

TEST_F(ColliderSettingsTest, SphereAndCapsuleShapes) {
  SceneObject& buoy = scene().createObject("buoy");
  buoy.addComponent<SphereCollider>().radius = 1.5f;
  EXPECT_NEAR(distanceAhead(), 18.5f, 1e-3f);
  // The buoy would otherwise stand in the same place as the mast and could take the hit.
  buoy.setActive(false);
  SceneObject& mast = scene().createObject("mast");
  auto& capsule = mast.addComponent<CapsuleCollider>();
  capsule.radius = 0.5f;
  capsule.height = 6.0f;
  capsule.direction = CapsuleCollider::Axis::Z;
  // The height of 6 runs from tip to tip, so the near end is at z = -3; were the round ends added
  // on top, the ray would stop at 16.5.
  EXPECT_NEAR(distanceAhead(), 17.0f, 1e-3f);
}

TEST_F(ColliderSettingsTest, MeshCollidersFromListsOrByName) {
  SceneObject& land = scene().createObject("land");
  auto& mesh = land.addComponent<MeshCollider>();
  mesh.vertices = floor().vertices;
  mesh.triangles = floor().triangles;
  std::optional<RaycastHit> hit = world.raycast({2, 5, 2}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);

  world.defineMesh("shelf", floor());
  SceneObject& shelf = scene().createObject("shelf");
  shelf.transform().setPosition({0, -3, 0});
  shelf.addComponent<MeshCollider>().shapeName = "shelf";
  // With the upper floor hidden the ray goes on to the shelf at y = -3, which is 8 below its
  // start.
  land.setActive(false);
  hit = world.raycast({2, 5, 2}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &shelf);
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);
}

TEST_F(ColliderSettingsTest, MeshLandGrowsWithItsObjectsScale) {
  TriangleMesh raised = floor();
  // A floor at y = 0 would stay there at whatever scale, so the vertices are lifted to let the
  // vertical scale show.
  for (Vector3& vertex : raised.vertices) vertex.y = 1.0f;
  world.defineMesh("raised", raised);
  SceneObject& land = scene().createObject("land");
  land.transform().setPosition({0, -3, 0});
  land.transform().setLocalScale({2, 3, 2});
  land.addComponent<MeshCollider>().shapeName = "raised";
  // The surface is at -3 + 1 x 3 = 0 and reaches out to x 20.
  std::optional<RaycastHit> hit = world.raycast({15, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
  // Scaled by 2, the floor ends at x = 20. This ray passes beside it, while the one at 15 hits
  // only because the unscaled edge at 10 has moved out.
  EXPECT_FALSE(world.raycast({25, 5, 0}, {0, -1, 0}, 10));
}

TEST_F(ColliderSettingsTest, ABallLandsOnMeshLand) {
  world.defineMesh("beach", floor());
  scene().createObject("beach").addComponent<MeshCollider>().shapeName = "beach";
  scene().findPath("/beach")->addComponent<ContactRecorder>();
  SceneObject& shot = ball("ball", {0, 2, 0}, 0.2f, Vector3::zero(), true);
  frames(60);
  // At rest the ball's center lies one radius above the floor.
  EXPECT_NEAR(shot.transform().position().y, 0.2f, 0.05f);
  // The whole list must match, so a second hit from settling or from the seam between the
  // triangles would fail the test.
  EXPECT_THAT(heard("ball"), testing::ElementsAre("hit beach"));
}

struct BadSetting {
  const char* name;
  // Gives the fresh object one collider with a single wrong setting; the test expects exactly one
  // error from it.
  std::function<void(SceneObject&)> configure;
  const char* message;
};

void PrintTo(const BadSetting& bad, std::ostream* out) { *out << bad.name; }

class BadSettingTest : public ColliderSettingsTest, public ::testing::WithParamInterface<BadSetting> {};

TEST_P(BadSettingTest, IsLoggedOnceWithTheObjectAndLeavesNoBody) {
  SceneObject& holder = scene().createObject("holder");
  // Nested so that the log has to give the object's full path and not just its name.
  SceneObject& object = scene().createObject("odd", &holder);
  GetParam().configure(object);
  // More than one frame, because an error repeated on later steps would show up in the count.
  frames(3);
  EXPECT_EQ(world.bodyCount(), 0u);
  EXPECT_EQ(engine.log().errorCount(), 1u);
  EXPECT_TRUE(engine.log().contains("'/holder/odd'")) << engine.log().text();
  EXPECT_TRUE(engine.log().contains(GetParam().message)) << engine.log().text();
}

// The cases cover sizes and scales that are not positive, a value that is not a number, an unknown
// mesh name, an index past the end and an enum value outside its range.
INSTANTIATE_TEST_SUITE_P(
    Settings, BadSettingTest,
    ::testing::Values(BadSetting{"NegativeBoxSize",
                                 [](SceneObject& o) {
                                   o.addComponent<BoxCollider>().size = {1, -1, 1};
                                 },
                                 "size times the object's scale must be positive"},
                      BadSetting{"ZeroScale",
                                 [](SceneObject& o) {
                                   o.addComponent<SphereCollider>();
                                   o.transform().setLocalScale(Vector3::zero());
                                 },
                                 "radius times the object's scale must be positive"},
                      // Not equal to itself: still logged once, not rebuilt and logged every step.
                      BadSetting{"RadiusNotANumber",
                                 [](SceneObject& o) {
                                   o.addComponent<SphereCollider>().radius = std::numeric_limits<float>::quiet_NaN();
                                 },
                                 "radius times the object's scale must be positive"},
                      BadSetting{"UnknownMeshName",
                                 [](SceneObject& o) { o.addComponent<MeshCollider>().shapeName = "atlantis"; },
                                 "no mesh named \"atlantis\""},
                      BadSetting{"TriangleIndexOutOfRange",
                                 [](SceneObject& o) {
                                   auto& mesh = o.addComponent<MeshCollider>();
                                   mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
                                   // With three vertices the valid indices are 0 to 2. The message
                                   // gives the position in the list as well as the value: entry 2
                                   // holds 3.
                                   mesh.triangles = {0, 1, 3};
                                 },
                                 "triangle index 2 is 3, outside the 3 vertices"},
                      BadSetting{"CapsuleAxis",
                                 [](SceneObject& o) {
                                   o.addComponent<CapsuleCollider>().direction = static_cast<CapsuleCollider::Axis>(7);
                                 },
                                 "direction must be 0 (x), 1 (y) or 2 (z)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderSettingsTest, AFixedSettingBuildsTheBody) {
  SceneObject& rock = scene().createObject("rock");
  auto& collider = rock.addComponent<BoxCollider>();
  // One zero side is enough to refuse the box, though the other two are valid.
  collider.size = {0, 2, 2};
  frames(2);
  EXPECT_EQ(world.bodyCount(), 0u);
  // Changing the setting is all it takes: the next frame tries again and builds the body. The
  // error count stays at 1, so the earlier failure is not reported a second time.
  collider.size = {2, 2, 2};
  frames(1);
  EXPECT_EQ(world.bodyCount(), 1u);
  EXPECT_EQ(engine.log().errorCount(), 1u);
}

TEST_F(ColliderSettingsTest, SceneFilesConfigureCollidersAndBodies) {
  TestAssets assets;
  assets.write("scenes/harbour.json", R"({"objects": [
    {"name": "rock", "position": [0, 0, 10], "scale": 2,
     "components": [{"type": "BoxCollider", "size": [2, 2, 1], "center": [0, 0, -1]}]},
    {"name": "shot", "position": [0, 0, -20],
     "components": [{"type": "SphereCollider", "radius": 0.25, "isTrigger": false},
                    {"type": "Rigidbody", "kind": 2, "mass": 2, "useGravity": false, "velocity": [0, 0, 40],
                     "continuousCollision": true},
                    {"type": "ContactRecorder"}]}
  ]})");
  AssetFolder folder(assets.root());
  engine.setAssets(&folder);
  std::optional<std::string> failure = engine.loadSceneNow("harbour");
  ASSERT_FALSE(failure) << *failure;
  // The ball starts at z = -20 and moves at 40 units a second, so it needs about 0.67 s for the
  // 26.75 units to where it touches the rock.
  frames(50);
  EXPECT_THAT(heard("shot"), testing::ElementsAre("hit rock"));
  // The rock's near face is at 10 - (1 + 0.5) x 2; the ball rests against it, slightly sunk in.
  EXPECT_NEAR(scene().findPath("/shot")->transform().position().z, 7.0f - 0.25f, 0.1f);
}

TEST_F(ColliderSettingsTest, ScenesWithAWrongValueTypeFailToLoadNamingTheField) {
  TestAssets assets;
  assets.write("scenes/bad.json",
               R"({"objects": [{"name": "rock", "components": [{"type": "BoxCollider", "size": "big"}]}]})");
  AssetFolder folder(assets.root());
  engine.setAssets(&folder);
  // A string where the box expects a list of numbers stops the load, instead of leaving the
  // default size in place unnoticed.
  std::optional<std::string> failure = engine.loadSceneNow("bad");
  ASSERT_TRUE(failure);
  EXPECT_THAT(*failure, HasSubstr("size"));
}

}  // namespace
}  // namespace bs::test
