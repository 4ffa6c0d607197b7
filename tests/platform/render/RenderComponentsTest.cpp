/*
 * Drives the render components through a real Engine and checks what comes out.
 * RenderComponentsTest registers the component types and an asset folder, so scene text written by
 * load can be turned into live objects. CameraTest builds on it with a ship and a camera made in
 * code, and the tests then change fields and step engine.frame, because the camera moves during a
 * frame and not when a field is set. The later tests judge what ends up on screen: the shipped
 * camera template through SceneRenderer's view, and a bare Camera's field of view for various
 * window shapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SeaSurface.h"
#include "platform/render/ViewProjection.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

class RenderComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    engine.addTag("MainCamera");
    registerRenderComponents(engine.types());
    // The folder member is filled before its address goes to the engine, which reads scenes and
    // templates through that pointer, so it has to be a member and not a local of SetUp.
    folder = AssetFolder(assets.root());
    engine.setAssets(&folder);
  }
  // Writes the text as the scene named "view" and loads it at once. An empty result means success,
  // otherwise it holds the error message. The same file is rewritten on each call, so one test can
  // try several scenes in turn.
  std::optional<std::string> load(const std::string& text) {
    assets.write("scenes/view.json", text);
    return engine.loadSceneNow("view");
  }
  Engine engine;
  TestAssets assets;
  AssetFolder folder;
};

TEST_F(RenderComponentsTest, SceneFilesConfigureEveryRendererComponent) {
  auto failure = load(R"({"objects": [
    {"name": "Sun", "components": [{"type": "Light", "kind": "sun", "intensity": 0.5}]},
    {"name": "Lamp", "components": [{"type": "Light", "kind": "beam", "range": 80, "angle": 12, "color": "#ffe080"}]},
    {"name": "Sea", "components": [{"type": "SeaSurface", "size": 900, "deepColor": [0, 0.1, 0.3], "foamWidth": 5}]},
    {"name": "Ship", "components": [{"type": "MeshRenderer", "mesh": "ship_enemy", "tint": [1, 0.5, 0.5, 1], "visible": false}]},
    {"name": "Smoke", "components": [{"type": "ParticleEmitter", "kind": "muzzleFlash", "rate": 3, "burst": 9, "emitting": false}]},
    {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "target": "/Ship", "zoom": 1.5, "orbitSpeed": 4}]}
  ]})");
  // The message is dereferenced only when the assertion fails, which is exactly when there is one.
  ASSERT_FALSE(failure) << *failure;
  Scene& scene = engine.scene();
  auto* sun = scene.findPath("/Sun")->getComponent<Light>();
  EXPECT_EQ(sun->kind, Light::Kind::Sun);
  EXPECT_EQ(sun->intensity, 0.5f);
  auto* lamp = scene.findPath("/Lamp")->getComponent<Light>();
  EXPECT_EQ(lamp->kind, Light::Kind::Beam);
  EXPECT_EQ(lamp->range, 80.0f);
  EXPECT_EQ(scene.findPath("/Sea")->getComponent<SeaSurface>()->foamWidth, 5.0f);
  auto* mesh = scene.findPath("/Ship")->getComponent<MeshRenderer>();
  EXPECT_EQ(mesh->mesh, "ship_enemy");
  EXPECT_FALSE(mesh->visible);
  auto* emitter = scene.findPath("/Smoke")->getComponent<ParticleEmitter>();
  EXPECT_EQ(emitter->kind, ParticleEmitter::Kind::MuzzleFlash);
  EXPECT_EQ(emitter->burst, 9);
  auto* camera = scene.findPath("/Camera")->getComponent<Camera>();
  // The scene names the target by its path; loading has to turn "/Ship" into a handle to the
  // object itself.
  EXPECT_EQ(camera->target.get(), scene.findPath("/Ship"));
  EXPECT_EQ(camera->zoom, 1.5f);
  // Every field says what it holds; scripts and the inspector show the notes.
  for (const char* type : {"Light", "SeaSurface", "MeshRenderer", "ParticleEmitter", "Camera"}) {
    const TypeInfo* info = engine.types().find(type);
    ASSERT_NE(info, nullptr) << type;
    EXPECT_FALSE(info->fields.empty()) << type;
  }
}

TEST_F(RenderComponentsTest, BadValuesNameTheFieldAndWhatWasExpected) {
  // The expected error path counts from zero: first object, first component, then the field. The
  // message must also list the accepted words, so the author of a scene can correct it without
  // reading code.
  auto failure = load(R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleEmitter", "kind": "lava"}]}]})");
  ASSERT_TRUE(failure);
  EXPECT_THAT(*failure, HasSubstr("/objects/0/components/0/kind"));
  EXPECT_THAT(*failure, HasSubstr("\"smoke\" \"fire\" \"splash\" \"muzzleFlash\" \"fireworks\" \"spray\""));
  failure = load(R"({"objects": [{"name": "Sun", "components": [{"type": "Light", "kind": "spot"}]}]})");
  ASSERT_TRUE(failure);
  EXPECT_THAT(*failure, HasSubstr("one of \"sun\" \"beam\""));
}

class CameraTest : public RenderComponentsTest {
 protected:
  // The base SetUp runs first. With the ship at (10, 0, 20) and the offset (0, 10, -20), the
  // camera belongs at (10, 10, 0), a sum the tests below rely on. The zero lookOffset makes it aim
  // at the ship's own position.
  void SetUp() override {
    RenderComponentsTest::SetUp();
    target = &engine.scene().createObject("Ship");
    target->transform().setPosition({10, 0, 20});
    SceneObject& object = engine.scene().createObject("Camera");
    camera = &object.addComponent<Camera>();
    camera->target = target->handle();
    camera->offset = {0, 10, -20};
    camera->lookOffset = {0, 0, 0};
  }
  Vector3 position() const { return camera->transform().position(); }
  SceneObject* target = nullptr;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, StartsAtItsOffsetAndLooksAtTheTarget) {
  // A single frame must be enough: the first placement goes straight to target plus offset instead
  // of easing in from where the object was created.
  engine.frame(1.0f / 60.0f);
  Vector3 at = position();
  EXPECT_NEAR(at.x, 10, 1e-3);
  EXPECT_NEAR(at.y, 10, 1e-3);
  EXPECT_NEAR(at.z, 0, 1e-3);
  Vector3 toTarget = (target->transform().position() - at).normalized();
  // Both vectors have length one, so a dot product of 1 means they point the same way.
  EXPECT_NEAR(Vector3::dot(camera->transform().forward(), toTarget), 1.0f, 1e-4);
}

TEST_F(CameraTest, FollowsAMovingTargetSmoothlyAndCatchesUp) {
  camera->smoothing = 0.5f;
  // This frame places the camera at x = 10 before the ship moves. Without it the next frame would
  // be the first placement, and nothing of the smoothing would be measured.
  engine.frame(1.0f / 60.0f);
  target->transform().setPosition({40, 0, 20});
  engine.frame(1.0f / 60.0f);
  float afterOneFrame = position().x;
  EXPECT_GT(afterOneFrame, 10.0f);
  EXPECT_LT(afterOneFrame, 40.0f);  // not there at once
  // Three seconds of frames, enough at this smoothing to close a gap of up to 30 units to within a
  // hundredth.
  for (int i = 0; i < 180; ++i) engine.frame(1.0f / 60.0f);
  EXPECT_NEAR(position().x, 40.0f, 0.01f);
  // Smoothing runs on real time, so a paused game still lets the camera settle.
  engine.setTimeScale(0);
  target->transform().setPosition({0, 0, 20});
  for (int i = 0; i < 180; ++i) engine.frame(1.0f / 60.0f);
  EXPECT_NEAR(position().x, 0.0f, 0.01f);
}

TEST_F(CameraTest, ZoomStaysWithinItsLimitsAndScalesTheOffset) {
  camera->minZoom = 0.5f;
  camera->maxZoom = 2.0f;
  // Fifty steps go well past the limit, and the exact comparison shows that zoom stops on the
  // limit itself.
  for (int i = 0; i < 50; ++i) camera->zoomOut();
  EXPECT_EQ(camera->zoom, 2.0f);
  for (int i = 0; i < 50; ++i) camera->zoomIn();
  EXPECT_EQ(camera->zoom, 0.5f);
  // An infinite step must neither throw zoom to the other limit, 2, nor leave it infinite or NaN.
  camera->zoomBy(std::numeric_limits<float>::infinity());
  EXPECT_EQ(camera->zoom, 0.5f);
  engine.frame(1.0f / 60.0f);
  EXPECT_NEAR(position().y, 5.0f, 1e-3);  // half the offset
  // Through the registry, as a button or the window's wheel reaches it.
  const OperationInfo* zoomOut = engine.types().find("Camera")->operation("ZoomOut");
  ASSERT_NE(zoomOut, nullptr);
  zoomOut->call(*camera, 0);
  EXPECT_GT(camera->zoom, 0.5f);
}

TEST_F(CameraTest, OrbitsAroundTheTargetAtItsSpeed) {
  camera->orbitSpeed = 90.0f;  // degrees per second
  camera->smoothing = 0.0f;
  // A frame of no length places the camera without turning it, so the 60 frames that follow make
  // up exactly one second, 90 degrees. Smoothing is zero so that the position does not lag behind
  // the angle.
  engine.frame(0.0f);
  for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60.0f);
  // A quarter turn clockwise from above: the offset (0, 10, -20) swings to (-20, 10, 0).
  Vector3 at = position();
  // The ship at (10, 0, 20) plus the swung offset (-20, 10, 0) gives (-10, 10, 20).
  EXPECT_NEAR(at.x, -10, 0.05);
  EXPECT_NEAR(at.z, 20, 0.05);
  EXPECT_NEAR(camera->orbitAngle(), 90.0f, 0.01f);
}

TEST_F(CameraTest, FollowsTheHeadingWhenAsked) {
  camera->followHeading = true;
  // Turning the ship by 90 degrees carries the offset (0, 10, -20) round to (-20, 10, 0), so the
  // camera lands at x = 10 - 20 = -10 and z = 20.
  target->transform().setEulerAngles({0, 90, 0});
  engine.frame(1.0f / 60.0f);
  EXPECT_NEAR(position().x, -10, 1e-3);  // behind a ship heading east
  EXPECT_NEAR(position().z, 20, 1e-3);
  // Without a target the camera stays where the scene put it.
  camera->target = nullptr;
  camera->transform().setPosition({1, 2, 3});
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(position(), (Vector3{1, 2, 3}));
}

// The level's follow camera (its template as shipped) behind a ship at eight headings: once
// settled, the ship sits at the same place on screen, a point ahead of it too, and the
// camera's pitch does not change.
TEST_F(RenderComponentsTest, TheFollowCameraShowsTheShipAndTheWayAheadAlikeOnEveryHeading) {
  // The template is copied into the test's own asset folder before the load, since the scene
  // refers to it by name.
  std::ifstream in(repositoryAssets() / "templates" / "FollowCamera.json");
  std::stringstream shipped;
  shipped << in.rdbuf();
  assets.write("templates/FollowCamera.json", shipped.str());
  ASSERT_EQ(load(R"({"objects": [{"name": "Player", "position": [30, 0, -50]},
                                                  {"name": "Camera", "template": "FollowCamera"}]})"),
            std::nullopt);
  SceneObject* ship = engine.scene().findPath("/Player");
  ASSERT_NE(ship, nullptr);
  const Vector2 window{1280, 720};
  struct Seen {
    Vector2 ship, ahead;
    float pitch;
  };
  std::optional<Seen> first;
  for (int heading = 0; heading < 360; heading += 45) {
    SCOPED_TRACE(heading);
    ship->transform().setEulerAngles({0, static_cast<float>(heading), 0});
    // Ten seconds at each heading, so that what is compared is the settled view and not the camera
    // still swinging round.
    for (int frame = 0; frame < 600; ++frame) engine.frame(1.0f / 60.0f);
    ViewProjection view = SceneRenderer::viewOf(engine.scene(), window);
    Vector3 position = ship->transform().position();
    auto onScreen = view.toWindow(position, window);
    auto aheadOnScreen = view.toWindow(position + ship->transform().forward() * 60.0f, window);
    // toWindow gives nothing for a point behind the camera, so both results are checked before
    // their pixels are read.
    ASSERT_TRUE(onScreen && aheadOnScreen);
    Camera* camera = SceneRenderer::mainCamera(engine.scene());
    ASSERT_NE(camera, nullptr);
    Vector3 forward = camera->transform().forward();
    // For a forward vector of length one, -y is the sine of the angle below the horizon: y = -0.5
    // means looking down by 30 degrees.
    float pitch = std::asin(-forward.y) * 180.0f / 3.14159265f;
    Seen seen{onScreen->pixel, aheadOnScreen->pixel, pitch};
    // Window y grows downward, so a smaller y is higher on screen.
    EXPECT_LT(seen.ahead.y, seen.ship.y - 50) << "the way ahead shows above the ship";
    EXPECT_GT(seen.ship.y, window.y * 0.5f) << "the ship sits in the lower half";
    // Heading 0 becomes the reference that the other seven headings are held against.
    if (!first) {
      first = seen;
      continue;
    }
    EXPECT_NEAR(seen.ship.x, first->ship.x, 1.0f);
    EXPECT_NEAR(seen.ship.y, first->ship.y, 1.0f);
    EXPECT_NEAR(seen.ahead.x, first->ahead.x, 1.0f);
    EXPECT_NEAR(seen.ahead.y, first->ahead.y, 1.0f);
    EXPECT_NEAR(seen.pitch, first->pitch, 0.05f);
  }
}

// Narrower windows keep the width a 16:9 one shows; wider ones keep the height.
TEST(CameraView, ANarrowWindowKeepsTheSidesOfAWideOne) {
  Camera camera;
  camera.fieldOfView = 50.0f;
  // Half the width seen at distance one. At 16:9 and 50 degrees it is tan(25) x 1.78, about 0.83;
  // a square window needs about 79 degrees of vertical view to show as much.
  auto halfWidth = [&](float aspect) {
    return std::tan(camera.verticalFieldOfView(aspect) * 0.5f * 3.14159265f / 180.0f) * aspect;
  };
  EXPECT_FLOAT_EQ(camera.verticalFieldOfView(16.0f / 9.0f), 50.0f);
  EXPECT_FLOAT_EQ(camera.verticalFieldOfView(21.0f / 9.0f), 50.0f);
  for (float aspect : {4.0f / 3.0f, 1.0f, 9.0f / 16.0f}) {
    EXPECT_NEAR(halfWidth(aspect), halfWidth(16.0f / 9.0f), 1e-4f) << aspect;
    EXPECT_GT(camera.verticalFieldOfView(aspect), 50.0f);
  }
  EXPECT_FLOAT_EQ(camera.verticalFieldOfView(0.0f), 50.0f) << "no window yet";
}

}  // namespace
}  // namespace bs::test
