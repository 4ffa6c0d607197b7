#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "platform/render/ViewProjection.h"
#include "platform/render/artkit/MeshBuilder.h"
#include "platform/scene/Engine.h"

namespace bs {
namespace {

constexpr Vector2 kWindow{1280, 720};

ViewProjection lookingNorthFromOrigin() {
  return ViewProjection::fromPose({0, 0, 0}, Quaternion::identity(), 60.0f, kWindow.x / kWindow.y, 0.5f, 1000.0f);
}

TEST(ViewProjection, WorldDirectionsLandOnTheRightSideOfTheScreen) {
  ViewProjection view = lookingNorthFromOrigin();
  auto ahead = view.toWindow({0, 0, 10}, kWindow);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->pixel.x, 640, 0.01);
  EXPECT_NEAR(ahead->pixel.y, 360, 0.01);
  EXPECT_NEAR(ahead->depth, 10, 1e-3);
  // x is right and y is up in the world, so the picture is not mirrored.
  EXPECT_GT(view.toWindow({3, 0, 10}, kWindow)->pixel.x, 640);
  EXPECT_LT(view.toWindow({0, 3, 10}, kWindow)->pixel.y, 360);
  EXPECT_FALSE(view.toWindow({0, 0, -10}, kWindow));
  // A camera turned 90 degrees (clockwise from above) looks along +x.
  ViewProjection east = ViewProjection::fromPose({0, 0, 0}, Quaternion::euler(0, 90, 0), 60, 16.0f / 9, 0.5f, 1000);
  auto point = east.toWindow({10, 0, 0}, kWindow);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->pixel.x, 640, 0.01);
  EXPECT_GT(east.toWindow({10, 0, -3}, kWindow)->pixel.x, 640);  // -z is on the right looking east
}

// Meshes whose bounding sphere lies wholly outside the view are not drawn at all.
TEST(ViewProjection, ASphereMayShowUnlessWhollyOutsideOnePlane) {
  ViewProjection view = lookingNorthFromOrigin();  // 60 degrees high, 16:9, 0.5 to 1000 ahead
  // At 10 ahead the view reaches about 5.77 up and 10.26 to each side.
  struct Case {
    const char* what;
    Vector3 center;
    float radius;
    bool shows;
  } cases[] = {
      {"ahead", {0, 0, 10}, 1, true},
      {"behind", {0, 0, -10}, 1, false},
      {"behind but reaching past the camera", {0, 0, -0.5f}, 2, true},
      {"off to the left", {-14, 0, 10}, 2, false},
      {"across the left edge", {-11, 0, 10}, 2, true},
      {"above", {0, 9, 10}, 2, false},
      {"past the far plane", {0, 0, 1005}, 3, false},
      {"across the far plane", {0, 0, 1002}, 3, true},
  };
  for (const Case& c : cases) EXPECT_EQ(view.mayShow(c.center, c.radius), c.shows) << c.what;
}

TEST(ViewProjection, OneUnitCoversThePixelsTheFieldOfViewGives) {
  ViewProjection view = lookingNorthFromOrigin();
  float perUnit = view.pixelsPerUnit(20, kWindow.y);
  float top = view.toWindow({0, 1, 20}, kWindow)->pixel.y;
  EXPECT_NEAR(360 - top, perUnit, 0.01);
}

TEST(ViewProjection, ModelMatrixPlacesPointsAsTheTransformDoes) {
  Engine engine;
  SceneObject& parent = engine.scene().createObject("Parent");
  parent.transform().setLocalPosition({5, 1, -2});
  parent.transform().setLocalEulerAngles({10, 35, 5});
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& child = engine.scene().createObject("Child", &parent);
  child.transform().setLocalPosition({1, 2, 3});
  child.transform().setLocalEulerAngles({-20, 100, 0});
  glm::mat4 model = ViewProjection::modelMatrix(child.transform());
  for (Vector3 local : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.5f, -2, 4}}) {
    glm::vec4 placed = model * glm::vec4(local.x, local.y, local.z, 1);
    Vector3 expected = child.transform().transformPoint(local);
    EXPECT_NEAR(placed.x, expected.x, 1e-4);
    EXPECT_NEAR(placed.y, expected.y, 1e-4);
    EXPECT_NEAR(placed.z, expected.z, 1e-4);
  }
}

// The renderer culls with GL_CW as the front: every face of a closed art-kit solid that
// faces the camera must come out clockwise on the screen (y up in GL's window space).
TEST(ViewProjection, FacesTowardTheCameraAreClockwiseOnScreen) {
  MeshBuilder builder("box");
  builder.box({0, 0, 0}, {2, 2, 2});
  MeshData box = builder.finish();
  for (Quaternion pose : {Quaternion::identity(), Quaternion::euler(25, 40, 0), Quaternion::euler(-30, 200, 10)}) {
    Vector3 eye = pose * Vector3{0, 0, -8};
    ViewProjection view = ViewProjection::fromPose(eye, pose, 50, 1.0f, 0.1f, 100);
    int facing = 0;
    for (std::size_t i = 0; i + 2 < box.indices.size(); i += 3) {
      const MeshVertex& a = box.vertices[box.indices[i]];
      bool towardCamera = Vector3::dot(a.normal, eye - a.position) > 0;
      auto screen = [&](std::uint32_t index) {
        const Vector3& p = box.vertices[index].position;
        glm::vec4 clip = view.viewProjection * glm::vec4(p.x, p.y, p.z, 1);
        return Vector2{clip.x / clip.w, clip.y / clip.w};
      };
      Vector2 p0 = screen(box.indices[i]), p1 = screen(box.indices[i + 1]), p2 = screen(box.indices[i + 2]);
      float signedArea = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
      if (std::fabs(signedArea) < 1e-6f) continue;  // edge-on
      EXPECT_EQ(signedArea < 0, towardCamera) << "triangle " << i / 3;
      facing += towardCamera ? 1 : 0;
    }
    EXPECT_GT(facing, 0);
  }
}

}  // namespace
}  // namespace bs
