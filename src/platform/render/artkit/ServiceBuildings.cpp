/*
 * These buildings come from boxes, prisms, cylinders and rods added to a local MeshBuilder, and
 * each function returns its own finished mesh. Wall heights, widths and deck levels are named
 * constants where many parts hang on them, and the rest are plain positions to be kept in step by
 * hand. Scoped transforms let a wall, a roof or a flag be built around its own origin and then
 * placed. The order of move and turn inside a scope matters: turning first swings a part round the
 * building, moving first turns it on the spot.
 */
#include "platform/render/artkit/ServiceBuildings.h"

#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/render/artkit/FlagPatterns.h"
#include "platform/render/artkit/MeshBuilder.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

// Battlements along x on a wall top: merlons with gaps, centred on the origin.
void merlons(MeshBuilder& b, float length, float y, float thickness, int count) {
  // A merlon fills 0.55 of its step and the rest is gap, half at each side. The fort walls pass
  // 8.4 and 7, so the step is 1.2 and the merlons 0.66 wide. No colour is set here: the caller's
  // stays in use.
  float step = length / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    float x = -length * 0.5f + step * (static_cast<float>(i) + 0.5f);
    b.box({x, y + 0.3f, 0}, {step * 0.55f, 0.6f, thickness});
  }
}

void tower(MeshBuilder& b, Vector3 base, float radius, float height) {
  b.setColor(Palette::stone);
  b.cylinder(base, radius * 1.08f, radius, height, 10);
  b.setColor(Palette::lightStone);
  b.cylinder(base + Vector3{0, height, 0}, radius + 0.15f, radius + 0.15f, 0.3f, 10);
  const int count = 8;
  for (int i = 0; i < count; ++i) {
    float angle = 2.0f * kPi * static_cast<float>(i) / count;
    // The blocks are spread evenly round the top, the first toward +z, and stand on the ledge,
    // which is 0.3 thick. They are placed but not turned, so all keep their sides along x and z.
    Vector3 at = base + Vector3{std::sin(angle) * radius, height + 0.3f, std::cos(angle) * radius};
    b.box(at + Vector3{0, 0.3f, 0}, {0.5f, 0.6f, 0.5f});
  }
  b.setColor(Palette::opening);
  // The slit is on the +z side only, whichever corner the tower stands at.
  b.box(base + Vector3{0, height * 0.6f, radius * 0.98f}, {0.3f, 0.7f, 0.1f});
}

void window(MeshBuilder& b, Vector3 at, Vector3 size) {
  b.setColor(Palette::darkWood);
  // The frame is 0.08 larger on each edge and as deep as the pane, so the pane is pushed 0.03
  // forward to stand clear of it. This works only for walls that face +z.
  b.box(at, size + Vector3{0.16f, 0.16f, 0.0f});
  b.setColor(Palette::windowLight);
  b.box(at + Vector3{0, 0, 0.03f}, size);
}

}  // namespace

MeshData ServiceBuildings::tavern() {
  MeshBuilder b("building_tavern");
  const float width = 7.0f, depth = 5.6f, ground = 3.0f, upper = 2.5f;
  b.setColor(Palette::stone);
  b.box({0, ground * 0.5f, 0}, {width, ground, depth});
  b.setColor(Palette::plaster);
  // The upper storey juts out 0.2 on every side, so anything fixed to it needs a different z from
  // the parts on the ground floor.
  b.box({0, ground + upper * 0.5f, 0}, {width + 0.4f, upper, depth + 0.4f});
  // Dark timbers on the upper storey: posts, a sill and cross braces on the front.
  b.setColor(Palette::darkWood);
  // This is the plane of the timbers, 0.03 outside the upper wall. The upper windows are placed
  // from it too.
  float front = (depth + 0.4f) * 0.5f + 0.03f;
  for (int i = 0; i < 5; ++i) {
    // Five posts divide the width into four. Their centres run from -3.6 to 3.6, so the outer
    // posts end flush with the wall's corners at 3.7.
    float x = -(width + 0.4f) * 0.5f + 0.1f + static_cast<float>(i) * (width + 0.2f) / 4.0f;
    b.box({x, ground + upper * 0.5f, front}, {0.2f, upper, 0.08f});
  }
  b.box({0, ground + 0.1f, front}, {width + 0.4f, 0.2f, 0.1f});
  for (float side : {-1.0f, 1.0f}) {
    auto brace = b.scope();
    b.translate({side * 2.7f, ground + upper * 0.5f, front});
    // The sign of the side mirrors the lean, so the two braces form a symmetrical pair.
    b.rotate(0, 0, side * 40.0f);
    b.box({}, {0.16f, upper * 1.2f, 0.06f});
  }
  for (float x : {-2.6f, 2.6f}) {
    for (float z : {-front, front}) b.box({x, ground + upper * 0.5f, z}, {0.2f, upper, 0.08f});
  }
  b.setColor(Palette::roofRed);
  b.prism({0, ground + upper, 0}, {width + 1.0f, 3.0f, depth + 1.2f});
  b.setColor(Palette::darkStone);
  b.box({2.2f, ground + upper + 2.6f, -1.0f}, {0.8f, 2.2f, 0.8f});
  // Door, lit windows and the sign on its bracket.
  b.setColor(Palette::darkWood);
  b.box({0, 1.1f, depth * 0.5f + 0.04f}, {1.3f, 2.2f, 0.1f});
  for (float x : {-2.4f, 2.4f}) window(b, {x, 1.6f, depth * 0.5f + 0.04f}, {1.0f, 0.9f, 0.08f});
  for (float x : {-1.4f, 1.4f}) window(b, {x, ground + 1.2f, front + 0.04f}, {0.9f, 0.8f, 0.08f});
  b.setColor(Palette::darkWood);
  b.box({-width * 0.5f - 0.2f, 3.0f, depth * 0.5f + 0.6f}, {1.8f, 0.14f, 0.14f});
  b.setColor(Palette::rope);
  for (float x : {-4.2f, -3.4f}) b.box({x, 2.75f, depth * 0.5f + 0.6f}, {0.05f, 0.4f, 0.05f});
  b.setColor(Palette::gold);
  b.box({-3.8f, 2.1f, depth * 0.5f + 0.6f}, {1.3f, 1.0f, 0.1f});
  b.setColor(Palette::darkWood);
  b.box({-3.8f, 2.1f, depth * 0.5f + 0.67f}, {0.5f, 0.55f, 0.05f});
  // Barrels and a bench by the door.
  b.setColor(Palette::wood);
  b.cylinder({2.0f, 0, depth * 0.5f + 1.0f}, 0.42f, 0.42f, 0.95f, 8);
  b.cylinder({2.9f, 0, depth * 0.5f + 0.8f}, 0.42f, 0.42f, 0.95f, 8);
  b.box({-1.8f, 0.45f, depth * 0.5f + 0.7f}, {1.6f, 0.12f, 0.5f});
  return b.finish();
}

MeshData ServiceBuildings::forge() {
  MeshBuilder b("building_forge");
  b.setColor(Palette::darkStone);
  b.box({-1.0f, 1.5f, -0.8f}, {6.0f, 3.0f, 4.4f});
  b.setColor(Palette::roofSlate);
  b.prism({-1.0f, 3.0f, -0.8f}, {6.6f, 1.8f, 5.0f});
  // The tall chimney at the back corner: the forge's mark from the sea.
  b.setColor({0.55f, 0.30f, 0.24f});
  b.taperedBox({-3.0f, 0, -2.2f}, {1.5f, 1.5f}, {1.1f, 1.1f}, 7.5f);
  b.setColor(Palette::ember);
  // The glowing slab lies on the chimney's top at 7.5 and is narrower than it, so a rim of brick
  // stays visible round the fire.
  b.box({-3.0f, 7.55f, -2.2f}, {0.7f, 0.1f, 0.7f});
  // The open front under a lean-to roof: hearth, anvil and quench tub.
  b.setColor(Palette::darkWood);
  for (float x : {-3.7f, 1.7f}) b.box({x, 1.25f, 3.2f}, {0.22f, 2.5f, 0.22f});
  {
    auto roof = b.scope();
    b.translate({-1.0f, 2.7f, 2.2f});
    // The roof falls toward the front by 12 degrees. One unit out, at the posts, that is about
    // 0.21, which brings it to 2.49 and so onto the post tops at 2.5.
    b.rotate(12, 0, 0);
    b.setColor(Palette::roofSlate);
    b.box({}, {6.2f, 0.16f, 2.6f});
  }
  b.setColor(Palette::stone);
  b.box({-2.5f, 0.5f, 1.9f}, {1.8f, 1.0f, 1.2f});
  b.setColor(Palette::ember);
  // The embers stand 0.06 above the hearth's top, since an equal height would put both surfaces in
  // one plane.
  b.box({-2.5f, 1.02f, 1.9f}, {1.3f, 0.08f, 0.8f});
  b.setColor(Palette::darkWood);
  b.box({0.3f, 0.3f, 2.4f}, {0.6f, 0.6f, 0.6f});
  b.setColor(Palette::iron);
  b.taperedBox({0.3f, 0.6f, 2.4f}, {0.4f, 0.35f}, {0.3f, 0.25f}, 0.3f);
  b.box({0.3f, 1.0f, 2.4f}, {0.4f, 0.22f, 0.9f});
  // The horn starts at z = 2.85, where the anvil's block ends, and narrows to a point.
  b.rod({0.3f, 1.0f, 2.85f}, {0.3f, 1.0f, 3.3f}, 0.1f, 6, 0.0f);
  b.setColor(Palette::wood);
  b.cylinder({1.6f, 0, 1.6f}, 0.5f, 0.5f, 0.7f, 8);
  // Iron bars stacked by the wall and a grindstone.
  b.setColor(Palette::iron);
  for (int i = 0; i < 4; ++i) b.box({3.0f, 0.1f + 0.14f * static_cast<float>(i), -1.5f}, {0.5f, 0.12f, 2.2f});
  b.setColor(Palette::lightStone);
  b.rod({2.9f, 0.7f, 1.0f}, {3.2f, 0.7f, 1.0f}, 0.6f, 10);
  b.setColor(Palette::darkWood);
  b.box({3.05f, 0.35f, 1.0f}, {0.6f, 0.7f, 0.3f});
  return b.finish();
}

MeshData ServiceBuildings::fort() {
  MeshBuilder b("building_fort");
  const float half = 5.2f, wallHeight = 3.2f, thickness = 1.1f;
  b.setColor(Palette::grass);
  b.box({0, 0.05f, 0}, {2 * half, 0.1f, 2 * half});
  for (int side = 0; side < 4; ++side) {
    auto wall = b.scope();
    // The turn comes before the move, so the outward step follows the turned direction. The same
    // wall, built along x, lands on each of the four sides in turn, with side 0 at +z.
    b.rotate(0, 90.0f * static_cast<float>(side), 0);
    b.translate({0, 0, half});
    b.setColor(Palette::stone);
    if (side == 0) {
      // The gate side: two wall pieces either side of an arch.
      for (float x : {-3.0f, 3.0f}) b.box({x, wallHeight * 0.5f, 0}, {4.4f, wallHeight, thickness});
      // The wall pieces leave a gate 1.6 wide. The lintel is 1.8 wide to bite 0.1 into each of
      // them, and its underside at 2.2 meets the door's top.
      b.box({0, wallHeight - 0.5f, 0}, {1.8f, 1.0f, thickness});
      b.setColor(Palette::darkWood);
      // Thinner than the wall but moved forward by 0.1, the door ends 0.05 in front of the stone.
      b.box({0, 1.1f, 0.1f}, {1.6f, 2.2f, thickness - 0.1f});
    } else {
      b.box({0, wallHeight * 0.5f, 0}, {2 * half, wallHeight, thickness});
    }
    b.setColor(Palette::lightStone);
    // Called while the wall's transform is in force, so battlements centred on the origin end up
    // on this wall. Taking 2 off the length leaves 1 unit at each end for the corner towers.
    merlons(b, 2 * half - 2.0f, wallHeight, thickness * 0.5f, 7);
  }
  for (float x : {-half, half}) {
    for (float z : {-half, half}) tower(b, {x, 0, z}, 1.5f, 4.6f);
  }
  // A keep in the yard with the flag above it, and a gun looking out over the front wall.
  b.setColor(Palette::lightStone);
  b.box({0, 1.6f, -1.2f}, {3.2f, 3.2f, 3.2f});
  b.setColor(Palette::stone);
  {
    // The outer scope moves the origin to the keep's roof, and the inner one turns each edge about
    // it. An offset of 1.45 plus half the thickness of 0.15 gives 1.6, flush with the keep's
    // walls.
    auto keepTop = b.scope();
    b.translate({0, 3.2f, -1.2f});
    for (int i = 0; i < 4; ++i) {
      auto edge = b.scope();
      b.rotate(0, 90.0f * static_cast<float>(i), 0);
      b.translate({0, 0, 1.45f});
      merlons(b, 3.0f, 0, 0.3f, 3);
    }
  }
  b.setColor(Palette::darkWood);
  b.rod({0, 3.2f, -1.2f}, {0, 8.8f, -1.2f}, 0.1f, 6);
  {
    auto flag = b.scope();
    b.translate({0, 7.4f, -1.2f});
    b.rotate(0, 90, 0);
    b.flag(2.1f, 1.4f, 9, 6, FlagPatterns::saltire());
  }
  b.setColor(Palette::blackIron);
  // The barrel rises by 0.1 over its length and reaches 1.1 past the wall's centre line, beyond
  // its outer face at 0.55.
  b.rod({2.6f, wallHeight + 0.45f, half - 0.3f}, {2.6f, wallHeight + 0.55f, half + 1.1f}, 0.2f, 8, 0.15f);
  return b.finish();
}

MeshData ServiceBuildings::port() {
  MeshBuilder b("building_port");
  // The warehouse at the back of the plot.
  b.setColor(Palette::wood);
  b.box({0, 1.8f, -4.2f}, {8.6f, 3.6f, 4.4f});
  b.setColor(Palette::roofRed);
  b.prism({0, 3.6f, -4.2f}, {9.2f, 1.8f, 5.0f});
  b.setColor(Palette::darkWood);
  b.box({-1.8f, 1.3f, -1.95f}, {2.2f, 2.6f, 0.1f});
  b.box({2.2f, 1.3f, -1.95f}, {2.2f, 2.6f, 0.1f});
  b.setColor(Palette::lightWood);
  b.box({2.2f, 1.3f, -1.88f}, {0.12f, 2.4f, 0.05f});
  // The pier: a plank deck on piles that reach down to the sea bed.
  const float deckY = 0.3f, pierStart = -1.6f, pierEnd = 7.6f, pierHalf = 1.6f;
  b.setColor(Palette::deck);
  // The slab's centre is half its thickness below deckY, which makes deckY the walking surface
  // that everything on the pier is measured from.
  b.box({0, deckY - 0.1f, (pierStart + pierEnd) * 0.5f}, {2 * pierHalf, 0.2f, pierEnd - pierStart});
  b.setColor(Palette::darkWood);
  // Pairs of piles stand at z -0.4, 1.8, 4.0 and 6.2. The next step, 8.4, is past the end, so a
  // longer pier gains piles by itself.
  for (float z = pierStart + 1.2f; z <= pierEnd; z += 2.2f) {
    // The piles go 0.45 above the deck, so their tops double as posts along both edges.
    for (float x : {-pierHalf, pierHalf}) b.rod({x, -3.0f, z}, {x, deckY + 0.45f, z}, 0.17f, 6);
    b.box({0, deckY + 0.02f, z}, {2 * pierHalf, 0.06f, 0.2f});
  }
  // The crane at the pier head: post, jib, rope and a crate on the hook.
  b.setColor(Palette::darkWood);
  b.box({1.0f, deckY + 0.2f, pierEnd - 1.2f}, {1.0f, 0.4f, 1.0f});
  b.rod({1.0f, deckY + 0.4f, pierEnd - 1.2f}, {1.0f, deckY + 5.8f, pierEnd - 1.2f}, 0.2f, 6);
  // The jib, the stay from the post's top and the rope all meet at {-1.6, deckY + 6.2, pierEnd +
  // 0.2}, written out three times. Moving the jib's tip means changing every copy and the crate
  // below.
  b.rod({1.0f, deckY + 2.4f, pierEnd - 1.2f}, {-1.6f, deckY + 6.2f, pierEnd + 0.2f}, 0.14f, 6);
  b.rod({1.0f, deckY + 5.8f, pierEnd - 1.2f}, {-1.6f, deckY + 6.2f, pierEnd + 0.2f}, 0.06f, 4);
  b.setColor(Palette::rope);
  b.rod({-1.6f, deckY + 6.2f, pierEnd + 0.2f}, {-1.6f, deckY + 2.7f, pierEnd + 0.2f}, 0.04f, 4);
  b.setColor(Palette::lightWood);
  // The crate's top at deckY + 2.7 is exactly where the rope ends.
  b.box({-1.6f, deckY + 2.3f, pierEnd + 0.2f}, {0.8f, 0.8f, 0.8f});
  // Cargo on the pier and bollards along its edge.
  b.setColor(Palette::wood);
  b.cylinder({-0.8f, deckY, 1.0f}, 0.4f, 0.4f, 0.9f, 8);
  b.cylinder({-0.8f, deckY, 2.0f}, 0.4f, 0.4f, 0.9f, 8);
  b.setColor(Palette::lightWood);
  b.box({0.7f, deckY + 0.4f, 1.6f}, {0.8f, 0.8f, 0.8f});
  b.setColor(Palette::blackIron);
  for (float z : {3.0f, 5.2f}) b.cylinder({-pierHalf + 0.3f, deckY, z}, 0.18f, 0.14f, 0.45f, 6);
  b.setColor(Palette::darkWood);
  b.rod({-3.8f, 0, -1.4f}, {-3.8f, 4.8f, -1.4f}, 0.08f, 5);
  {
    auto flag = b.scope();
    b.translate({-3.8f, 3.7f, -1.4f});
    b.flag(1.5f, 1.0f, 6, 6, FlagPatterns::tricolour());
  }
  return b.finish();
}

MeshData ServiceBuildings::lighthouse() {
  MeshBuilder b("building_lighthouse");
  const float plinth = 1.0f, towerTop = 15.6f, bottomRadius = 2.1f, topRadius = 1.3f;
  b.setColor(Palette::darkStone);
  b.cylinder({}, 3.0f, 2.8f, plinth, 8);
  // The tower in red and white bands.
  const int bands = 6;
  for (int i = 0; i < bands; ++i) {
    // Both ends of a band come from one straight taper, 2.1 at the plinth to 1.3 at the top, so
    // neighbouring bands meet without a step. Each is about 2.43 high.
    float t0 = static_cast<float>(i) / bands, t1 = static_cast<float>(i + 1) / bands;
    float y0 = plinth + (towerTop - plinth) * t0, y1 = plinth + (towerTop - plinth) * t1;
    b.setColor(i % 2 == 0 ? Palette::white : Palette::flagRed);
    b.cylinder({0, y0, 0}, bottomRadius + (topRadius - bottomRadius) * t0,
               bottomRadius + (topRadius - bottomRadius) * t1, y1 - y0, 12);
  }
  b.setColor(Palette::darkWood);
  b.box({0, plinth + 1.0f, bottomRadius - 0.05f}, {0.9f, 2.0f, 0.3f});
  for (float y : {5.5f, 10.5f}) {
    b.setColor(Palette::opening);
    // The same taper worked out at the window's height, about 1.85 at y = 5.5, keeps the opening
    // in the surface of the narrowing tower.
    float r = bottomRadius + (topRadius - bottomRadius) * (y - plinth) / (towerTop - plinth);
    b.box({0, y, r - 0.05f}, {0.4f, 0.7f, 0.2f});
  }
  // Gallery with its rail, the open lamp room and the roof.
  b.setColor(Palette::darkStone);
  b.cylinder({0, towerTop, 0}, 1.7f, 2.1f, 0.3f, 12);
  b.setColor(Palette::iron);
  const int posts = 12;
  for (int i = 0; i < posts; ++i) {
    float angle = 2.0f * kPi * static_cast<float>(i) / posts;
    Vector3 at{std::sin(angle) * 1.95f, towerTop + 0.3f, std::cos(angle) * 1.95f};
    b.rod(at, at + Vector3{0, 0.8f, 0}, 0.04f, 3);
  }
  // The rail is a thin full disc centred at 1.05, where the posts end at 1.1, so it covers their
  // tops.
  b.cylinder({0, towerTop + 1.05f, 0}, 2.0f, 2.0f, 0.06f, 12);
  const float roomBottom = towerTop + 0.3f, roomTop = towerTop + 2.6f;
  b.setColor(Palette::blackIron);
  for (int i = 0; i < 8; ++i) {
    // The half step turns the ring by 22.5 degrees, so a gap between posts, and not a post, faces
    // straight ahead along +z.
    float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 8.0f;
    Vector3 at{std::sin(angle) * 1.1f, roomBottom, std::cos(angle) * 1.1f};
    b.rod(at, at + Vector3{0, roomTop - roomBottom, 0}, 0.06f, 4);
  }
  b.setColor(Palette::flagRed);
  b.cylinder({0, roomTop, 0}, 1.35f, 1.35f, 0.15f, 8);
  b.cone({0, roomTop + 0.15f, 0}, 1.35f, 1.5f, 8);
  b.setColor(Palette::iron);
  // The rod starts 0.05 below the tip of the roof, so no gap shows where the cone narrows to
  // nothing.
  b.rod({0, roomTop + 1.6f, 0}, {0, roomTop + 2.3f, 0}, 0.05f, 4);
  b.icosphere({0, roomTop + 1.7f, 0}, 0.18f, 0);
  // The lamp height is a separate constant and does not follow towerTop. When the tower's height
  // changes, it has to stay between roomBottom (15.9) and roomTop (18.2).
  b.anchor("lamp", {0, kLampHeight, 0});
  return b.finish();
}

// The lamp is a mesh of its own, built round the origin, from -0.75 to 0.85 in height. Its
// farthest parts reach 0.8 from the axis, inside the ring of lamp room posts at 1.1, so it can
// turn there without touching them.
MeshData ServiceBuildings::lighthouseLamp() {
  MeshBuilder b("lighthouse_lamp");
  b.setColor(Palette::brass);
  b.cylinder({0, -0.75f, 0}, 0.45f, 0.35f, 0.25f, 8);
  b.setColor(Palette::lampLight);
  b.cylinder({0, -0.5f, 0}, 0.6f, 0.6f, 1.0f, 8);
  b.setColor(Palette::white);
  // Multiplying by z mirrors the lens to both ends, each narrowing from 0.38 to 0.3 as it points
  // outward.
  for (float z : {-1.0f, 1.0f}) b.rod({0, 0, z * 0.55f}, {0, 0, z * 0.8f}, 0.38f, 10, 0.3f);
  b.setColor(Palette::brass);
  b.cone({0, 0.5f, 0}, 0.6f, 0.35f, 8);
  return b.finish();
}

}  // namespace bs
