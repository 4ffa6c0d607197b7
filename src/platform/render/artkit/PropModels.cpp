/*
 * These props are built from primitives around an origin chosen for how each is placed: the
 * waterline for the crate and buoy, the middle of the body for the rocket, and the turning axis
 * for the gun. The battery exists as two separate meshes and as a joined one. The joined version
 * calls the other two functions and places the gun by a named anchor, so a change to either part
 * carries over.
 */
#include "platform/render/artkit/PropModels.h"

#include <cmath>

#include "platform/render/artkit/MeshBuilder.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

constexpr float kPlatformHeight = 0.8f;    // battery platform above the ground, units, 0.3 to 2
constexpr float kPlatformRadius = 3.4f;    // units, 2.5 to 4.5
constexpr float kTurntableHeight = 0.15f;  // units, 0.05 to 0.5
// The barrel, its cross pin, the height of the carriage sides and the muzzle anchor all follow
// this value. With the platform and the turntable it puts the barrel 2.1 above the ground.
constexpr float kBarrelAxis = 1.15f;       // barrel above the turntable, units, 0.9 to 1.6

// Four balls touch in a square and a fifth rests in the hollow. Exact contact would put its centre
// about 2.41 radii up, so 2.4 closes the pile. The base is the point on the floor under the
// middle.
void stackedBalls(MeshBuilder& b, Vector3 base, float radius) {
  b.setColor(Palette::blackIron);
  for (float x : {-radius, radius}) {
    for (float z : {-radius, radius}) b.icosphere(base + Vector3{x, radius, z}, radius, 0);
  }
  b.icosphere(base + Vector3{0, radius * 2.4f, 0}, radius, 0);
}

}  // namespace

MeshData PropModels::crate() {
  MeshBuilder b("crate");
  // The origin is the waterline: the box runs from -0.45 to 0.95.
  const float size = 1.4f, bottom = -0.45f;
  Vector3 center{0, bottom + size * 0.5f, 0};
  b.setColor(Palette::lightWood);
  b.box(center, {size, size, size});
  // Battens around each face and iron corners, standing a little proud of the boards.
  b.setColor(Palette::wood);
  // A single slightly larger box, running through the crate, makes a whole ring of battens that
  // stands 0.03 out from each side.
  for (float y : {bottom + 0.12f, bottom + size - 0.12f})
    b.box({0, y, 0}, {size + 0.06f, 0.16f, size + 0.06f});
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      b.setColor(Palette::iron);
      b.box({x * size * 0.5f, center.y, z * size * 0.5f}, {0.14f, size + 0.04f, 0.14f});
    }
  }
  b.setColor(Palette::wood);
  b.box({0, bottom + size + 0.02f, 0}, {0.16f, 0.06f, size});
  b.box({0, bottom + size + 0.02f, 0}, {size, 0.06f, 0.16f});
  b.setColor(Palette::rope);
  b.box({0, center.y, 0}, {size + 0.1f, 0.07f, 0.07f});
  return b.finish();
}

MeshData PropModels::seaBoundaryBuoy() {
  MeshBuilder b("sea_boundary_buoy");
  b.setColor(Palette::flagRed);
  // The two float sections cover y -0.7 to 0.3, so the waterline crosses the upper, straight one.
  b.cylinder({0, -0.7f, 0}, 0.55f, 0.75f, 0.5f, 10);
  b.cylinder({0, -0.2f, 0}, 0.75f, 0.75f, 0.5f, 10);
  // A tapering body in red and white bands.
  const int bands = 4;
  for (int i = 0; i < bands; ++i) {
    // The fractions at both ends of a band give its height and its radii, so each band begins with
    // the radius where the last one ended. Band 1 runs from y 0.85 to 1.4 and narrows from 0.5 to
    // 0.4.
    float t0 = static_cast<float>(i) / bands, t1 = static_cast<float>(i + 1) / bands;
    b.setColor(i % 2 == 0 ? Palette::white : Palette::flagRed);
    b.cylinder({0, 0.3f + 2.2f * t0, 0}, 0.6f - 0.4f * t0, 0.6f - 0.4f * t1, 2.2f * (t1 - t0), 10);
  }
  b.setColor(Palette::iron);
  b.rod({0, 2.5f, 0}, {0, 3.0f, 0}, 0.05f, 4);
  b.setColor(Palette::flagRed);
  b.cone({0, 3.0f, 0}, 0.3f, 0.45f, 8);
  b.setColor(Palette::lampLight);
  b.box({0, 3.55f, 0}, {0.18f, 0.2f, 0.18f});
  return b.finish();
}

MeshData PropModels::fireworkShell() {
  MeshBuilder b("firework_shell");
  const float length = 0.8f, radius = 0.13f;
  const int bands = 4;
  for (int i = 0; i < bands; ++i) {
    float z0 = -length * 0.5f + length * static_cast<float>(i) / bands;
    b.setColor(i % 2 == 0 ? Palette::flagRed : Palette::gold);
    b.rod({0, 0, z0}, {0, 0, z0 + length / bands}, radius, 8);
  }
  b.setColor(Palette::white);
  // The end radius of 0 draws the rod out to a point, which makes the nose.
  b.rod({0, 0, length * 0.5f}, {0, 0, length * 0.5f + 0.32f}, radius, 8, 0.0f);
  b.setColor(Palette::flagBlue);
  for (int fin = 0; fin < 4; ++fin) {
    auto part = b.scope();
    b.rotate(0, 0, 45.0f + 90.0f * static_cast<float>(fin));
    // The fin is a single flat triangle, so it needs both sides to be visible from behind. Its tip
    // trails 0.08 past the tail.
    b.doubleSidedTriangle({0, radius, -length * 0.5f + 0.25f}, {0, radius + 0.2f, -length * 0.5f - 0.08f},
                          {0, radius, -length * 0.5f});
  }
  b.setColor(Palette::darkWood);
  b.rod({0, 0, -length * 0.5f}, {0, 0, -length * 0.5f - 0.1f}, 0.06f, 6);
  return b.finish();
}

MeshData PropModels::batteryBase() {
  MeshBuilder b("battery_base");
  b.setColor(Palette::stone);
  b.cylinder({}, kPlatformRadius + 0.4f, kPlatformRadius, kPlatformHeight, 16);
  // A parapet of merlons all round: the gun turns, so it fires over the low wall.
  const int merlons = 14;
  for (int i = 0; i < merlons; ++i) {
    auto part = b.scope();
    b.rotate(0, 360.0f * static_cast<float>(i) / merlons, 0);
    b.setColor(i % 2 == 0 ? Palette::lightStone : Palette::stone);
    // The outer face is flush with the platform's top edge. The merlons end at 1.6 and the
    // barrel's underside is at 1.84 or higher, so the level gun clears them at every bearing.
    b.box({0, kPlatformHeight + 0.4f, kPlatformRadius - 0.3f}, {1.1f, 0.8f, 0.6f});
  }
  b.setColor(Palette::darkWood);
  b.cylinder({0, kPlatformHeight, 0}, 1.4f, 1.4f, kTurntableHeight, 12);
  b.setColor(Palette::iron);
  // Wider but lower than the turntable, this disc shows only as an iron rim round its foot.
  b.cylinder({0, kPlatformHeight, 0}, 1.55f, 1.55f, 0.05f, 12);
  stackedBalls(b, {-1.9f, kPlatformHeight, -1.2f}, 0.2f);
  b.setColor(Palette::wood);
  b.rod({1.6f, kPlatformHeight, -1.5f}, {1.6f, kPlatformHeight + 0.7f, -1.5f}, 0.3f, 8);
  b.rod({2.1f, kPlatformHeight, -0.9f}, {2.1f, kPlatformHeight + 0.7f, -0.9f}, 0.3f, 8);
  // battery() looks this name up to place the gun, so renaming it here alone would break that
  // link.
  b.anchor("gun_pivot", {0, kPlatformHeight + kTurntableHeight, 0});
  return b.finish();
}

MeshData PropModels::batteryGun() {
  MeshBuilder b("battery_gun");
  b.setColor(Palette::darkWood);
  b.box({0, 0.12f, -0.2f}, {1.5f, 0.24f, 2.2f});
  b.setColor(Palette::wood);
  // The sides rise to 1.29, above the barrel axis, so the cross pin, which reaches 0.5 each way,
  // passes through both of them.
  for (float x : {-0.45f, 0.45f})
    b.taperedBox({x, 0.24f, -0.25f}, {0.2f, 1.5f}, {0.2f, 0.7f}, kBarrelAxis - 0.1f);
  b.setColor(Palette::blackIron);
  b.rod({0, kBarrelAxis, -1.1f}, {0, kBarrelAxis, 1.6f}, 0.26f, 10, 0.18f);
  b.rod({0, kBarrelAxis, 1.45f}, {0, kBarrelAxis, 1.7f}, 0.23f, 10);
  b.rod({-0.5f, kBarrelAxis, 0}, {0.5f, kBarrelAxis, 0}, 0.08f, 6);
  b.icosphere({0, kBarrelAxis, -1.18f}, 0.14f, 0);
  // The anchor sits at z = 1.7, where the thickened mouth of the barrel ends. Lengthening the
  // barrel means moving both.
  b.anchor("muzzle", {0, kBarrelAxis, 1.7f}, Vector3::forward());
  return b.finish();
}

MeshData PropModels::battery() {
  MeshBuilder b("battery");
  MeshData base = batteryBase();
  b.append(base);
  auto pivot = base.anchor("gun_pivot");
  // The base is already in the mesh at this point, so the move to the pivot affects only the gun.
  auto part = b.scope();
  // Without the anchor the gun is placed at the origin, down at ground level, and no error is
  // raised.
  b.translate(pivot ? pivot->position : Vector3{});
  b.append(batteryGun());
  return b.finish();
}

}  // namespace bs
