/*
 * Every building is put together from simple solids in a local MeshBuilder and returned as the
 * finished mesh, so the functions share no state. A colour set on the builder applies to the
 * solids added after it, and a helper such as the log pile or the stall leaves its own last colour
 * behind, so callers set theirs again. Scope guards keep a part's moves, turns and scales from
 * reaching the parts that follow. Dimensions are written in place, so parts that touch repeat each
 * other's numbers and have to be changed together.
 */
#include "platform/render/artkit/ProducerBuildings.h"

#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/render/artkit/FlagPatterns.h"
#include "platform/render/artkit/MeshBuilder.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

// Logs along x stacked in a pyramid, bottom row first.
void logPile(MeshBuilder& b, Vector3 base, int bottomRow, float length, float radius) {
  // Each row has one log fewer than the row under it, so a bottom row of 4 gives 4 + 3 + 2 + 1 =
  // 10 logs. Zero or less adds nothing.
  for (int row = 0; row < bottomRow; ++row) {
    int count = bottomRow - row;
    for (int i = 0; i < count; ++i) {
      // Centring on (count - 1) / 2 puts 4 logs at -1.5, -0.5, 0.5 and 1.5 spacings and the next 3
      // at -1, 0 and 1, so each upper log lies over a gap. The spacing of 2.05 radii keeps
      // neighbours just apart.
      float z = base.z + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * radius * 2.05f;
      // The lowest centres are one radius up, so the logs rest on the base. With rows 1.75 radii
      // apart, logs in neighbouring rows are about 2.03 radii from centre to centre and do not cut
      // into each other.
      float y = base.y + radius + static_cast<float>(row) * radius * 1.75f;
      b.setColor(Palette::bark);
      b.rod({base.x - length * 0.5f, y, z}, {base.x + length * 0.5f, y, z}, radius, 7);
      b.setColor(Palette::cutWood);
      // A thin disc closes only the +x end, and its smaller radius leaves a ring of bark showing
      // round the cut.
      b.rod({base.x + length * 0.5f, y, z}, {base.x + length * 0.5f + 0.02f, y, z}, radius * 0.86f, 7);
    }
  }
}

// A market stall: counter, corner posts and a sloping awning in stripes, open toward +z.
void stall(MeshBuilder& b, Color stripe, Color goods) {
  const float width = 3.0f, depth = 2.0f, front = 2.3f, back = 2.9f;
  b.setColor(Palette::wood);
  b.box({0, 0.5f, 0.4f}, {width, 1.0f, 0.8f});
  b.setColor(Palette::darkWood);
  for (float x : {-width * 0.5f, width * 0.5f}) {
    b.box({x, front * 0.5f, depth * 0.5f}, {0.14f, front, 0.14f});
    b.box({x, back * 0.5f, -depth * 0.5f}, {0.14f, back, 0.14f});
  }
  const int stripes = 6;
  // The awning drops from 2.9 at the back to 2.3 at the front over a depth of 2, about 16.7
  // degrees. A positive turn about x lowers the +z side.
  float slope = std::atan2(back - front, depth) * kDegreesPerRadian;
  for (int i = 0; i < stripes; ++i) {
    // The awning is 3.3 wide, 0.15 past the counter on each side, so six stripes of 0.55 have
    // their centres from -1.375 to 1.375.
    float x = -width * 0.5f - 0.15f + (width + 0.3f) * (static_cast<float>(i) + 0.5f) / stripes;
    // The guard ends with the loop body, so each stripe starts again from the stall's own
    // placement instead of adding to the previous stripe's move and turn.
    auto part = b.scope();
    b.translate({x, (front + back) * 0.5f + 0.05f, 0});
    b.rotate(slope, 0, 0);
    b.setColor(i % 2 == 0 ? stripe : Palette::white);
    b.box({}, {(width + 0.3f) / stripes, 0.08f, depth + 0.6f});
    // The hanging flap sits in the same tilted space as its stripe, so it stays joined to the
    // front edge at half the awning's depth and follows any change of slope.
    b.box({0, -0.25f, (depth + 0.6f) * 0.5f}, {(width + 0.3f) / stripes, 0.5f, 0.06f});
  }
  b.setColor(goods);
  for (int i = 0; i < 3; ++i) b.icosphere({-0.9f + 0.9f * static_cast<float>(i), 1.2f, 0.4f}, 0.22f, 0);
  b.setColor(Palette::lightWood);
  b.box({0.9f, 1.15f, 0.3f}, {0.5f, 0.3f, 0.4f});
}

}  // namespace

MeshData ProducerBuildings::farm() {
  MeshBuilder b("building_farm");
  // The field: tilled soil in rows of ripe and green crop.
  b.setColor(Palette::soil);
  // The field spans x -6.5 to 0.9 and the barn walls start at 1.7, which keeps a strip of ground
  // between them.
  b.box({-2.8f, 0.05f, 0}, {7.4f, 0.1f, 11.6f});
  for (int row = 0; row < 6; ++row) {
    float x = -6.0f + 1.25f * static_cast<float>(row) + 0.35f;
    // Rows 2 and 5 are green and the other four are ripe.
    b.setColor(row % 3 == 2 ? Color{0.55f, 0.70f, 0.30f} : Palette::wheat);
    b.box({x, 0.32f, 0}, {0.8f, 0.45f, 11.0f});
  }
  b.setColor(Palette::darkWood);
  for (int i = 0; i < 7; ++i) {
    // Seven posts have six gaps between them, hence the division by 6: they run from -5.8 to 5.8,
    // the ends of the rail.
    float z = -5.8f + static_cast<float>(i) * (11.6f / 6.0f);
    b.box({-6.6f, 0.5f, z}, {0.14f, 1.0f, 0.14f});
  }
  b.box({-6.6f, 0.75f, 0}, {0.08f, 0.1f, 11.6f});
  // The barn with its gable roof and a white-framed door toward the front.
  b.setColor(Palette::barnRed);
  b.box({3.8f, 1.4f, 1.0f}, {4.2f, 2.8f, 5.6f});
  b.setColor(Palette::roofSlate);
  b.prism({3.8f, 2.8f, 1.0f}, {4.9f, 2.0f, 6.2f});
  b.setColor(Palette::barnRed);
  b.prism({3.8f, 2.8f, 1.0f}, {4.2f, 1.7f, 5.6f});
  b.setColor(Palette::white);
  // The barn front is at z = 3.8. Frame, door and braces end at 3.85, 3.9 and about 3.96, so each
  // layer stands in front of the one before and no two faces share a plane.
  b.box({3.8f, 1.1f, 3.82f}, {2.2f, 2.2f, 0.06f});
  b.setColor(Palette::darkWood);
  b.box({3.8f, 1.05f, 3.87f}, {1.9f, 1.95f, 0.06f});
  b.setColor(Palette::white);
  for (float turn : {-42.0f, 42.0f}) {
    auto part = b.scope();
    b.translate({3.8f, 1.05f, 3.93f});
    b.rotate(0, 0, turn);
    // A bar 2.6 long turned by 42 degrees rises about 1.93, which just fits the door's height of
    // 1.95.
    b.box({}, {0.16f, 2.6f, 0.05f});
  }
  b.box({3.8f, 3.45f, 3.83f}, {0.8f, 0.8f, 0.06f});
  // Haystacks behind the barn.
  b.setColor(Palette::hay);
  b.cylinder({3.2f, 0, -3.8f}, 1.2f, 1.1f, 0.9f, 9);
  // The cone starts at the height and radius where the cylinder under it ends, so the stack has no
  // step. The smaller stack is matched the same way.
  b.cone({3.2f, 0.9f, -3.8f}, 1.1f, 1.3f, 9);
  b.cylinder({5.4f, 0, -4.4f}, 0.8f, 0.75f, 0.6f, 8);
  b.cone({5.4f, 0.6f, -4.4f}, 0.75f, 0.9f, 8);
  return b.finish();
}

MeshData ProducerBuildings::sawmill() {
  MeshBuilder b("building_sawmill");
  b.setColor(Palette::darkWood);
  b.box({-0.5f, 0.08f, 0}, {7.0f, 0.16f, 5.6f});
  // The open shed: posts and a roof sloping back.
  for (float x : {-3.6f, 2.6f}) {
    for (float z : {-2.4f, 2.4f}) b.box({x, 1.75f, z}, {0.24f, 3.5f, 0.24f});
  }
  {
    auto roof = b.scope();
    b.translate({-0.5f, 3.55f, 0});
    // The negative turn lowers the back edge, the opposite of the stall awnings.
    b.rotate(-10, 0, 0);
    b.setColor(Palette::thatch);
    b.box({}, {7.4f, 0.22f, 6.2f});
  }
  // Saw bench with the blade standing through it.
  b.setColor(Palette::wood);
  b.box({-0.5f, 0.6f, 0}, {1.2f, 1.0f, 4.0f});
  b.setColor(Palette::lightStone);
  // A short, wide rod makes the disc of the blade. Its centre at 1.55 and radius of 0.85 take it
  // down to 0.7, well into the bench, whose top is at 1.1.
  b.rod({-0.55f, 1.55f, 0}, {-0.45f, 1.55f, 0}, 0.85f, 14);
  b.setColor(Palette::cutWood);
  b.box({-0.5f, 1.25f, -1.2f}, {0.6f, 0.5f, 1.6f});
  // The water wheel on the open side.
  const float wheelX = 4.3f, axle = 2.4f, radius = 2.2f;
  const int paddles = 10;
  b.setColor(Palette::iron);
  b.rod({2.6f, axle, 0}, {wheelX + 0.8f, axle, 0}, 0.12f, 6);
  // One spoke pair, one rim piece and one paddle are built pointing along +z from the axle, then
  // repeated every 36 degrees. The guard stops the turns from adding up.
  for (int i = 0; i < paddles; ++i) {
    auto spoke = b.scope();
    b.translate({wheelX, axle, 0});
    b.rotate(360.0f * static_cast<float>(i) / paddles, 0, 0);
    b.setColor(Palette::darkWood);
    for (float x : {-0.45f, 0.45f}) b.box({x, 0, radius * 0.5f}, {0.1f, 0.14f, radius});
    // The rim piece covers 0.56 of its tenth of the circumference, about 0.77 units, so its length
    // follows the radius and the number of paddles.
    b.box({0, 0, radius - 0.05f}, {0.14f, 0.56f * radius * 2 * kPi / paddles, 0.12f});
    b.setColor(Palette::wood);
    b.box({0, 0.0f, radius + 0.15f}, {1.1f, 0.1f, 0.5f});
  }
  b.setColor(Palette::wood);
  b.box({wheelX, 4.8f, -2.6f}, {1.0f, 0.4f, 3.2f});
  b.box({wheelX, 2.4f, -3.9f}, {0.2f, 4.8f, 0.2f});
  // Log piles, one of trunks and one of sawn planks.
  logPile(b, {-1.5f, 0, -4.6f}, 4, 5.0f, 0.32f);
  logPile(b, {-5.0f, 0, 2.0f}, 3, 3.2f, 0.28f);
  b.setColor(Palette::cutWood);
  // Planks 0.12 thick at steps of 0.16 leave gaps of 0.04, so the stack reads as separate boards.
  for (int i = 0; i < 4; ++i)
    b.box({-5.2f, 0.1f + 0.16f * static_cast<float>(i), -1.6f}, {2.6f, 0.12f, 1.4f});
  return b.finish();
}

MeshData ProducerBuildings::market() {
  MeshBuilder b("building_market");
  b.setColor(Palette::lightStone);
  b.box({0, 0.06f, 0}, {11.0f, 0.12f, 10.0f});
  struct Place {
    Vector3 at;
    float turn;
    Color stripe;
    Color goods;
  };
  // The height 0.12 is the top of the paving. A stall opens toward its own +z, and these turns
  // point every opening at the pole: 20 degrees at the back left, 160 at the front left.
  const Place places[] = {{{-3.2f, 0.12f, -2.8f}, 20, Palette::flagRed, {0.95f, 0.55f, 0.15f}},
                          {{3.2f, 0.12f, -2.8f}, -20, Palette::flagBlue, {0.40f, 0.70f, 0.25f}},
                          {{-3.2f, 0.12f, 2.8f}, 160, {0.95f, 0.75f, 0.15f}, {0.80f, 0.20f, 0.25f}},
                          {{3.2f, 0.12f, 2.8f}, 200, {0.25f, 0.60f, 0.30f}, {0.95f, 0.85f, 0.35f}}};
  for (const Place& p : places) {
    auto part = b.scope();
    // Moving before turning makes each stall turn about its own centre. The other way round, the
    // stall would swing about the middle of the market.
    b.translate(p.at);
    b.rotate(0, p.turn, 0);
    stall(b, p.stripe, p.goods);
  }
  // The pole in the middle, its pennant flying over the stalls.
  b.setColor(Palette::darkWood);
  b.rod({0, 0.1f, 0}, {0, 6.5f, 0}, 0.1f, 6);
  {
    auto part = b.scope();
    b.translate({0, 5.5f, 0});
    b.flag(1.8f, 0.9f, 4, 2, FlagPatterns::pennant(Palette::flagRed, Palette::gold));
  }
  b.setColor(Palette::lightWood);
  b.box({-0.9f, 0.45f, 0.8f}, {0.7f, 0.7f, 0.7f});
  b.rod({1.0f, 0.12f, -0.6f}, {1.0f, 1.0f, -0.6f}, 0.35f, 8);
  return b.finish();
}

MeshData ProducerBuildings::quarry() {
  MeshBuilder b("building_quarry");
  // Cut steps rising toward the back, each course in alternating blocks.
  struct Step {
    float z, depth, top, width;
  };
  // Neighbouring courses overlap in z, for instance -2.5 to 0.5 and -4.25 to -1.75, so no gap
  // opens between them. A change of depth or z has to keep that overlap.
  const Step steps[] = {{-1.0f, 3.0f, 1.0f, 12.0f},
                        {-3.0f, 2.5f, 2.2f, 10.5f},
                        {-4.8f, 2.0f, 3.4f, 9.0f},
                        {-6.0f, 1.2f, 4.6f, 7.5f}};
  for (std::size_t s = 0; s < std::size(steps); ++s) {
    const Step& st = steps[s];
    const int blocks = 5;
    for (int i = 0; i < blocks; ++i) {
      float w = st.width / blocks;
      float x = -st.width * 0.5f + w * (static_cast<float>(i) + 0.5f);
      // Adding the course number shifts the pattern by one block, so shades alternate from course
      // to course as well as along each one.
      b.setColor((i + static_cast<int>(s)) % 2 == 0 ? Palette::lightStone : Palette::stone);
      // Blocks stand on the ground at their course's full height, centred at half of it, and the
      // 0.04 taken off the width leaves a dark joint.
      b.box({x, st.top * 0.5f, st.z}, {w - 0.04f, st.top, st.depth});
    }
  }
  // Loose blocks ready to go, and a heap of rubble.
  b.setColor(Palette::lightStone);
  const Vector3 loose[] = {{-4.0f, 0.4f, 3.0f}, {-2.9f, 0.4f, 3.4f}, {-3.5f, 1.2f, 3.2f}, {3.8f, 0.4f, 4.0f}};
  for (const Vector3& p : loose) {
    auto part = b.scope();
    b.translate(p);
    // Deriving the turn from x gives the blocks different angles that are the same on every build:
    // x = -4 gives -28 degrees.
    b.rotate(0, p.x * 7.0f, 0);
    b.box({}, {1.0f, 0.8f, 0.8f});
  }
  b.setColor(Palette::stone);
  for (int i = 0; i < 5; ++i) {
    // The remainder and the whole quotient of i by 3 lay the lumps out as a row of three and a row
    // of two. The last argument, 20 to 24, differs for each lump but is fixed between builds.
    b.icosphere({4.6f + 0.45f * static_cast<float>(i % 3), 0.25f, 1.6f + 0.5f * static_cast<float>(i / 3)},
                0.4f, 0, 0.3f, static_cast<std::uint64_t>(20 + i));
  }
  // A derrick: mast, raking jib, rope and a block on the hook.
  b.setColor(Palette::darkWood);
  b.rod({1.5f, 1.0f, -1.2f}, {1.5f, 6.0f, -1.2f}, 0.16f, 6);
  // The jib's upper end is also where the rope starts, and the block hangs under the rope's lower
  // end, so these points have to move together.
  b.rod({1.5f, 1.4f, -1.0f}, {1.5f, 5.6f, 2.6f}, 0.12f, 6);
  b.rod({1.5f, 6.0f, -1.2f}, {1.5f, 1.0f, -4.0f}, 0.05f, 4);
  b.setColor(Palette::rope);
  b.rod({1.5f, 5.6f, 2.6f}, {1.5f, 2.6f, 2.6f}, 0.04f, 4);
  b.setColor(Palette::lightStone);
  b.box({1.5f, 2.2f, 2.6f}, {0.9f, 0.7f, 0.9f});
  return b.finish();
}

MeshData ProducerBuildings::mine() {
  MeshBuilder b("building_mine");
  // The hill the tunnel runs into.
  {
    auto hill = b.scope();
    b.translate({0, -0.1f, -2.2f});
    // The scale stretches a dome of radius 1 to 5.8 across, 3.8 up and 4.4 deep from its centre.
    // It must stay inside this scope or it would stretch the tunnel and the cart too.
    b.scale({5.8f, 3.8f, 4.4f});
    b.setColor(Palette::rock);
    b.dome({}, 1.0f, 1, 0.12f, 31);
  }
  {
    auto cap = b.scope();
    b.translate({-0.8f, 2.4f, -3.0f});
    b.scale({3.6f, 1.6f, 2.8f});
    b.setColor(Palette::darkGrass);
    b.icosphere({}, 1.0f, 1, 0.1f, 32);
  }
  // The entrance: a dark mouth framed in timber.
  b.setColor(Palette::opening);
  b.box({0, 1.1f, 1.6f}, {2.0f, 2.2f, 1.2f});
  b.setColor(Palette::darkWood);
  for (float x : {-1.15f, 1.15f}) b.box({x, 1.25f, 2.15f}, {0.3f, 2.5f, 0.3f});
  b.box({0, 2.55f, 2.15f}, {2.8f, 0.32f, 0.4f});
  // Rails and sleepers out of the tunnel.
  for (int i = 0; i < 9; ++i) b.box({0, 0.05f, 1.6f + 0.62f * static_cast<float>(i)}, {1.6f, 0.1f, 0.24f});
  b.setColor(Palette::iron);
  // The rails lie from 0.1 to 0.2 in height, right on top of the sleepers.
  for (float x : {-0.5f, 0.5f}) b.box({x, 0.15f, 4.0f}, {0.1f, 0.1f, 5.0f});
  // The ore cart on the rails.
  b.setColor(Palette::iron);
  b.taperedBox({0, 0.45f, 4.6f}, {1.2f, 1.6f}, {1.5f, 1.9f}, 0.8f);
  b.setColor(Palette::blackIron);
  for (float x : {-0.62f, 0.62f}) {
    for (float z : {4.0f, 5.2f}) b.rod({x - 0.08f, 0.42f, z}, {x + 0.08f, 0.42f, z}, 0.27f, 8);
  }
  b.setColor(Palette::ore);
  for (int i = 0; i < 4; ++i) {
    // The cart's rim is at 1.25, so lumps centred at 1.3 sit about half sunk in it and no filling
    // is needed below.
    b.icosphere({-0.35f + 0.25f * static_cast<float>(i), 1.3f, 4.5f + 0.15f * static_cast<float>(i % 2)},
                0.3f, 0, 0.25f, static_cast<std::uint64_t>(40 + i));
  }
  // A lamp post by the mouth.
  b.setColor(Palette::darkWood);
  b.rod({2.0f, 0, 2.6f}, {2.0f, 2.6f, 2.6f}, 0.08f, 5);
  b.setColor(Palette::lampLight);
  b.box({2.0f, 2.75f, 2.6f}, {0.3f, 0.35f, 0.3f});
  return b.finish();
}

}  // namespace bs
