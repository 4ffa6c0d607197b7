/*
 * Builds the meshes of the sailing ships, a loose gun, a cannonball and a wreck from a ShipStyle.
 * HullLines turns the style into curves along the hull, and the helpers for planking, decks, guns
 * and masts ask it for heights and widths, so a change to a curve moves the parts that stand on
 * it. The hull and its side fittings are modelled for starboard (+x) and drawn a second time with
 * x mirrored. A ship starts with hull and decks; then masts() works out the sail plan as plain
 * data, which the mast, rigging, spanker and flag steps read. That plan runs from stern to bow,
 * because its first entry is taken as the aftmost mast and its last as the foremost.
 */
#include "platform/render/artkit/ShipModels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/render/artkit/FlagPatterns.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

namespace {

constexpr float kBulwark = 0.5f;     // rail height above the deck, units, 0.2 to 1
constexpr float kRailInset = 0.14f;  // bulwark thickness, units, 0.05 to 0.3
constexpr float kBowRake = 0.8f;     // how far the stem leans forward at the rail, units, 0 to 2
constexpr float kSternRake = 0.45f;  // how far the transom leans aft at the rail, units, 0 to 1
// With 19 stations there are 18 strips, and station 9 falls on s = 0.5, where the width and deck
// curves change formula. An even count would cut across the widest section.
constexpr int kStations = 19;        // hull sections from stern to stem, 5 to 40

float square(float v) { return v * v; }

// The hull's lines along its length: s = 0 at the transom, 1 at the stem.
class HullLines {
 public:
  explicit HullLines(const ShipStyle& style) : style_(style) {}

  float z(float s) const { return (s - 0.5f) * style_.hullLength; }
  // Aft of the middle a sine widens the hull from 0.72 of the half beam at the transom to all of
  // it at s = 0.5; forward of that a cosine closes it to nothing at the stem. With a half beam of
  // 2 that is 1.44, 2 and 0.
  float halfWidth(float s) const {
    if (s < 0.5f) return style_.halfBeam * (0.72f + 0.28f * std::sin(kPi * 0.5f * s / 0.5f));
    // In float the cosine of a quarter turn can come out a hair below zero, and pow of a negative
    // base with the exponent 0.7 is NaN, so it is held at zero.
    float c = std::max(0.0f, std::cos(kPi * 0.5f * (s - 0.5f) / 0.5f));
    return style_.halfBeam * std::pow(c, 0.7f);
  }
  // The keel is level up to s = 0.72 and then curves up, losing 0.65 of the draft by the stem: a
  // draft of 1.2 ends at -0.42.
  float keel(float s) const {
    float rise = s < 0.72f ? 0.0f : 0.65f * square((s - 0.72f) / 0.28f);
    return -style_.draft * (1.0f - rise);
  }
  // The deck is lowest amidships, at the freeboard, and rises by the full sheer at the stern but
  // 0.45 of it at the stem. Freeboard 1.6 and sheer 0.7 give 2.3 aft and 1.915 forward.
  float deck(float s) const {
    float rise = s < 0.5f ? square((0.5f - s) / 0.5f) : 0.45f * square((s - 0.5f) / 0.5f);
    return style_.freeboard + style_.sheer * rise;
  }
  float rail(float s) const { return deck(s) + kBulwark; }
  // A point on the section at s, with the stem's and the transom's rake applied by height.
  Vector3 at(float s, float x, float y) const {
    // Lift is 0 at the keel and 1 at the rail, so the keel stays put while the rail takes the
    // whole rake. The clamp keeps a point above the rail from leaning further. Since rake grows
    // evenly with height, the points of one section stay in one plane, which lets hullEnd close
    // them with a flat polygon.
    float lift = std::clamp((y - keel(s)) / (rail(s) - keel(s)), 0.0f, 1.0f);
    float rake = 0.0f;
    // The bow's rake eases in over the last 0.14 of the length, while the stern's fades out evenly
    // over the first 0.08; the two ranges do not overlap.
    if (s > 0.86f) rake = kBowRake * square((s - 0.86f) / 0.14f) * lift;
    if (s < 0.08f) rake = -kSternRake * (1.0f - s / 0.08f) * lift;
    return {x, y, z(s) + rake};
  }
  // Starboard half of the section from the keel up the side, over the rail and across the
  // deck to the centre line.
  std::array<Vector3, 11> section(float s) const {
    float w = halfWidth(s), k = keel(s), f = style_.freeboard, d = deck(s);
    // Near the stem the hull is narrower than the bulwark is thick; without the floor at zero the
    // inner rail would cross to the port side.
    float inner = std::max(0.0f, 0.9f * w - kRailInset);
    return {at(s, 0, k),
            at(s, 0.55f * w, 0.8f * k),
            at(s, 0.88f * w, 0.35f * k),
            at(s, 0.97f * w, 0),
            at(s, w, 0.3f * f),
            at(s, 0.99f * w, 0.62f * f),
            at(s, 0.92f * w, d),
            at(s, 0.9f * w, d + kBulwark),
            at(s, inner, d + kBulwark),
            at(s, inner, d),
            at(s, 0, d)};
  }
  // 0.46 is midway between the section points at 0.3 and 0.62 of the freeboard, and sideX takes
  // the mean of their widths (1 and 0.99). The guns therefore sit on the planking in the middle of
  // the trim band; move those section points and both numbers must follow.
  float gunDeckY() const { return 0.46f * style_.freeboard; }
  float sideX(float s) const { return 0.995f * halfWidth(s); }

 private:
  // A reference, not a copy: the style must outlive these lines, and later changes to it show up
  // in them.
  const ShipStyle& style_;
};

// Entry k colours the strip between section points k and k + 1, so the ten entries must keep step
// with the eleven points. Entries 0 to 2 lie below the waterline, 3 to 6 climb the outside, 7 is
// the top of the rail, 8 the inside of the bulwark and 9 the deck.
std::array<Color, 10> bandColors(const ShipStyle& style) {
  return {style.bottom,  style.bottom,  style.bottom, style.hull,        style.trim,
          style.topside, style.topside, style.trim,   Palette::darkWood, Palette::deck};
}

float station(int i) { return static_cast<float>(i) / static_cast<float>(kStations - 1); }

// One side's planking between two places along the hull; the caller mirrors it for the other.
void hullSide(MeshBuilder& b, const HullLines& lines, const std::array<Color, 10>& colors, float from,
              float to) {
  for (int i = 0; i + 1 < kStations; ++i) {
    // Each strip is trimmed to the wanted range, so a cut need not fall on a station. For to =
    // 0.42 the last strip runs from station 7 (0.389) to 0.42 instead of 0.444, and strips wholly
    // outside come out empty and are skipped.
    float s0 = std::max(from, station(i)), s1 = std::min(to, station(i + 1));
    if (s1 <= s0) continue;
    auto a = lines.section(s0), c = lines.section(s1);
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
      b.setColor(colors[k]);
      b.quad(a[k], a[k + 1], c[k + 1], c[k]);
    }
  }
}

// Closes the hull across a section: the transom at the stern, a broken end on a wreck.
void hullEnd(MeshBuilder& b, const HullLines& lines, float s, Vector3 outward, Color color) {
  auto p = lines.section(s);
  // The first eight points run from the keel up to the outer edge of the rail; the added point
  // brings the loop back to the centre line at rail height. This covers one half, and the mirrored
  // pass covers the other.
  std::vector<Vector3> loop(p.begin(), p.begin() + 8);
  loop.push_back({0.0f, p[7].y, p[7].z});
  // The first three points give the face's direction; if it points away from outward the loop is
  // turned round, so one routine serves ends facing aft and ends facing forward.
  if (Vector3::dot(Vector3::cross(loop[1] - loop[0], loop[2] - loop[0]), outward) < 0.0f) {
    std::reverse(loop.begin(), loop.end());
  }
  b.setColor(color);
  b.convexPolygon(loop);
}

// Deck outline between two places, the starboard inner rail forward then the port side back.
std::vector<Vector2> deckOutline(const HullLines& lines, float from, float to) {
  std::vector<Vector2> outline;
  const int steps = 5;
  for (int i = 0; i <= steps; ++i) {
    float s = from + (to - from) * static_cast<float>(i) / steps;
    // The same formula as the inner rail in section(), so a raised deck fits inside the bulwarks.
    // The floor of 0.05 keeps the two sides apart where the hull narrows, so the outline does not
    // fold onto itself.
    outline.push_back({std::max(0.05f, 0.9f * lines.halfWidth(s) - kRailInset), lines.z(s)});
  }
  for (int i = steps; i >= 0; --i) {
    float s = from + (to - from) * static_cast<float>(i) / steps;
    outline.push_back({-std::max(0.05f, 0.9f * lines.halfWidth(s) - kRailInset), lines.z(s)});
  }
  return outline;
}

void raisedDeck(MeshBuilder& b, const HullLines& lines, float from, float to, float top,
                const ShipStyle& style) {
  auto outline = deckOutline(lines, from, to);
  b.setColor(style.topside);
  // The deck is lowest at s = 0.5, so walls that start 0.2 below that height begin under the main
  // deck wherever they stand and leave no gap along its curve.
  b.extrude(outline, lines.deck(0.5f) - 0.2f, top);
  // The thin planked layer is drawn 6 percent narrower, which leaves a border in the topside
  // colour along both sides.
  for (Vector2& p : outline) p.x *= 0.94f;
  b.setColor(Palette::deck);
  b.extrude(outline, top, top + 0.04f);
}

// Gun ports, barrels and stern windows of the starboard side; the anchors take the side's name.
void sideFittings(MeshBuilder& b, const HullLines& lines, const ShipStyle& style, const char* side) {
  // Positions and anchor directions are given for starboard in both passes; the caller's mirroring
  // is what carries them to port, and only the side name differs.
  float y = lines.gunDeckY();
  for (int i = 0; i < style.gunsPerSide; ++i) {
    // Guns are spread evenly from s = 0.3 to 0.72: four stand at 0.3, 0.44, 0.58 and 0.72. A
    // single gun takes the middle, 0.51, since the general formula would divide by zero; with none
    // the loop does not run.
    float t =
        style.gunsPerSide == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(style.gunsPerSide - 1);
    float s = 0.3f + 0.42f * t;
    float x = lines.sideX(s), z = lines.z(s);
    b.setColor(Palette::opening);
    b.box({x + 0.02f, y, z}, {0.14f, 0.36f * style.freeboard / 1.6f, 0.42f});
    b.setColor(Palette::blackIron);
    b.rod({x - 0.05f, y, z}, {x + 0.55f, y, z}, 0.085f, 6, 0.075f);
    b.anchor(std::string("gun_") + side + "_" + std::to_string(i), {x + 0.55f, y, z}, Vector3::right());
  }
  float top = lines.deck(0.0f);
  for (float across : {0.25f, 0.58f}) {
    float x = across * lines.halfWidth(0.0f);
    // Going through at() sets the windows on the leaning transom, halfway between the trim band
    // and the deck.
    Vector3 p = lines.at(0.0f, x, 0.5f * (0.62f * style.freeboard + top));
    b.setColor(Palette::windowLight);
    b.box({p.x, p.y, p.z - 0.03f}, {0.42f, 0.42f, 0.1f});
  }
}

struct Tier {
  float yard;    // height of the yard
  float height;  // of the sail hanging from it
  float topWidth;
  float bottomWidth;
};

// Splits the height between bottom and top into one slot per sail, lowest first, with the yard at
// the top of its slot. The shares add up to 1, so the highest yard lands on top: from 2.9 to 12
// with three sails the yards stand at 6.54, 9.63 and 12. Each sail stops 0.3 short of the yard
// below, and widths step down 1, 0.8, 0.6.
std::vector<Tier> tiers(int count, float bottom, float top, float width) {
  static const std::vector<std::vector<float>> shares = {{1.0f}, {0.55f, 0.45f}, {0.40f, 0.34f, 0.26f}};
  // The count is held to 1 to 3, so there is a row of shares for it and the result has at least
  // one tier, which the callers that take front() rely on.
  const auto& share = shares[static_cast<std::size_t>(std::clamp(count, 1, 3) - 1)];
  std::vector<Tier> result;
  float y = bottom;
  for (std::size_t t = 0; t < share.size(); ++t) {
    float slot = (top - bottom) * share[t];
    float w = width * (1.0f - 0.2f * static_cast<float>(t));
    result.push_back({y + slot, slot - 0.3f, w * 0.9f, w});
    y += slot;
  }
  return result;
}

void flagOnPole(MeshBuilder& b, Vector3 top, float length, float height,
                const MeshBuilder::FlagPattern& flag) {
  b.setColor(Palette::darkWood);
  b.rod(top, top + Vector3{0, 0.9f, 0}, 0.05f, 4);
  auto part = b.scope();
  b.translate(top + Vector3{0, 0.88f - height, 0});
  b.rotate(0, 180, 0);  // fly astern
  b.flag(length, height, 9, 6, flag);
}

// A mast worked out but not yet drawn: s is its place along the hull and z the same place in
// units, height is measured from the waterline, and sails run from the lowest up.
struct Mast {
  float s;
  float height;
  float z;
  std::vector<Tier> sails;
};

std::vector<Mast> masts(const HullLines& lines, const ShipStyle& style, float quarterdeckTop) {
  float tallest = *std::max_element(style.mastHeights.begin(), style.mastHeights.end());
  std::vector<Mast> result;
  // Places and heights are paired by index, and the shorter list sets the number of masts.
  for (std::size_t m = 0; m < style.mastPlaces.size() && m < style.mastHeights.size(); ++m) {
    float s = style.mastPlaces[m], h = style.mastHeights[m];
    float bottom = lines.deck(s) + 1.3f;
    // A mast through or just ahead of the quarterdeck needs its sails to clear that deck, not the
    // main one. For the player's mast at 0.26 this lifts the lowest sail's slot from 3.06 to 3.71.
    if (style.quarterdeck && s < 0.32f) bottom = std::max(bottom, quarterdeckTop + 1.0f);
    // Shorter masts carry narrower sails, but lose only 0.4 of the difference in height: 10.8
    // against 13 gives 0.93 of the course width.
    float width = style.courseWidth * (0.6f + 0.4f * h / tallest);
    result.push_back({s, h, lines.z(s), tiers(style.sailTiers, bottom, h - 1.0f, width)});
  }
  return result;
}

void mastAndSails(MeshBuilder& b, const HullLines& lines, const ShipStyle& style, const Mast& mast) {
  b.setColor(Palette::darkWood);
  b.rod({0, lines.deck(mast.s) - 0.2f, mast.z}, {0, mast.height, mast.z}, 0.17f, 6, 0.09f);
  const Tier& lowest = mast.sails.front();
  b.box({0, lowest.yard + 0.35f, mast.z}, {1.0f, 0.12f, 0.8f});
  for (const Tier& t : mast.sails) {
    b.setColor(Palette::darkWood);
    float half = t.topWidth * 0.5f + 0.25f;
    // The yard hangs 0.18 ahead of the mast's axis and the sail 0.26, so the sail's head lies in
    // front of both spars. The yard reaches 0.25 past the sail at each end.
    b.rod({-half, t.yard, mast.z + 0.18f}, {half, t.yard, mast.z + 0.18f}, 0.07f, 5);
    auto part = b.scope();
    b.translate({0, t.yard - 0.05f, mast.z + 0.26f});
    b.sail(t.topWidth, t.bottomWidth, t.height, 0.22f * t.height, 5, 3, style.sailColumns);
  }
  // Shrouds from the lowest yard down to the rail on both sides.
  b.setColor(Palette::tarredWood);
  // 0.9 of the half width is the outer edge of the rail in section(), so the shrouds end on the
  // rail.
  float railX = 0.9f * lines.halfWidth(mast.s);
  for (float side : {-1.0f, 1.0f}) {
    for (float dz : {-0.45f, 0.35f}) {
      b.rod({side * railX, lines.rail(mast.s), mast.z + dz}, {side * 0.12f, lowest.yard - 0.1f, mast.z},
            0.025f, 3);
    }
  }
}

// Each mast is stayed from near its top to just above the deck at the next mast forward, and the
// foremost to the bowsprit. It takes the last entry without a check, so the caller must pass at
// least one mast.
void rigging(MeshBuilder& b, const HullLines& lines, const ShipStyle& style, const std::vector<Mast>& all,
             Vector3 bowspritTip) {
  b.setColor(Palette::tarredWood);
  for (std::size_t m = 0; m + 1 < all.size(); ++m) {
    b.rod({0, all[m].height - 0.3f, all[m].z}, {0, lines.deck(all[m + 1].s) + 0.4f, all[m + 1].z}, 0.025f, 3);
  }
  const Mast& fore = all.back();
  b.rod({0, fore.height - 0.3f, fore.z}, bowspritTip, 0.025f, 3);
  // Jib between the forestay and the bow.
  float head = fore.sails.front().yard + 0.8f;
  Vector3 headPoint{0, head, fore.z + (bowspritTip.z - fore.z) * 0.18f};
  Vector3 tack = bowspritTip + Vector3{0, 0.15f, -0.25f};
  Vector3 clew{0, lines.rail(0.9f) + 0.6f, fore.z + (bowspritTip.z - fore.z) * 0.4f};
  b.setColor(style.sailColumns.front());
  b.doubleSidedTriangle(headPoint, tack, clew);
}

void spanker(MeshBuilder& b, const ShipStyle& style, const Mast& mizzen) {
  const Tier& lowest = mizzen.sails.front();
  // The lowest sail's foot is 0.3 above the start of its slot, so the boom lies 0.1 above that
  // start. Where masts() raised the slot for the quarterdeck, that puts the boom 1.1 above its
  // planks.
  float bottom = lowest.yard - lowest.height - 0.2f, top = lowest.yard + 0.4f;
  Vector3 tack{0, bottom, mizzen.z - 0.2f}, throat{0, top, mizzen.z - 0.2f};
  Vector3 peak{0, top + 0.9f, mizzen.z - 2.6f}, clew{0, bottom, mizzen.z - 2.9f};
  b.setColor(Palette::darkWood);
  b.rod(tack, clew + Vector3{0, 0, -0.2f}, 0.06f, 4);
  b.rod(throat, peak, 0.05f, 4);
  b.setColor(style.sailColumns.front());
  b.doubleSidedQuad(tack, clew, peak, throat);
}

void deckFittings(MeshBuilder& b, const HullLines& lines) {
  b.setColor(Palette::darkWood);
  for (float s : {0.4f, 0.62f}) b.box({0, lines.deck(s) + 0.08f, lines.z(s)}, {1.0f, 0.16f, 0.9f});
  // The stern lantern.
  Vector3 stern = lines.at(0.0f, 0.0f, lines.rail(0.0f));
  b.rod(stern, stern + Vector3{0, 0.7f, -0.1f}, 0.04f, 4);
  b.setColor(Palette::lampLight);
  b.box(stern + Vector3{0, 0.85f, -0.1f}, {0.26f, 0.32f, 0.26f});
}

// A torn-off end: the section closed in dark wood with splintered planks sticking out of it.
void brokenEnd(MeshBuilder& b, const HullLines& lines, const ShipStyle& style, float s, float outward) {
  hullEnd(b, lines, s, Vector3::forward() * outward, Palette::darkWood);
  const float heights[] = {0.1f, 0.45f, 0.8f};
  const float lengths[] = {0.9f, 0.5f, 1.3f};
  b.setColor(style.topside);
  for (int i = 0; i < 3; ++i) {
    float y = style.freeboard * heights[i];
    float x = 0.96f * lines.halfWidth(s) - 0.05f;
    b.box({x, y, lines.z(s) + outward * lengths[i] * 0.5f}, {0.12f, 0.2f, lengths[i]});
  }
}

// Draws the hull between two places and picks how to close it: a range from 0 gets the transom,
// and a cut inside the hull gets a torn end. A range reaching 1 needs no closing, as the width is
// zero at the stem and the two sides meet there.
void hullBoth(MeshBuilder& b, const HullLines& lines, const ShipStyle& style, float from, float to) {
  auto colors = bandColors(style);
  for (float mirror : {1.0f, -1.0f}) {
    auto half = b.scope();
    b.scale({mirror, 1, 1});
    hullSide(b, lines, colors, from, to);
    if (from <= 0.0f) hullEnd(b, lines, 0.0f, Vector3::back(), style.hull);
    if (from > 0.0f) brokenEnd(b, lines, style, from, -1.0f);
    if (to < 1.0f) brokenEnd(b, lines, style, to, 1.0f);
  }
}

}  // namespace

// The styles set just what differs from the defaults in ShipStyle; this one keeps the default five
// guns a side, three masts and quarterdeck, so changing a default changes it too.
ShipStyle ShipModels::playerStyle() {
  ShipStyle style;
  style.hullLength = 12.0f;
  style.bowspritLength = 2.0f;
  style.flag = FlagPatterns::saltire();
  return style;
}

ShipStyle ShipModels::enemyStyle() {
  ShipStyle style;
  style.hullLength = 11.6f;
  style.halfBeam = 2.1f;
  style.bowspritLength = 2.2f;
  style.gunsPerSide = 4;
  style.mastPlaces = {0.28f, 0.52f, 0.76f};
  style.mastHeights = {9.6f, 11.8f, 11.0f};
  style.sailTiers = 2;
  style.courseWidth = 6.0f;
  style.hull = {0.27f, 0.19f, 0.15f};
  style.topside = {0.34f, 0.24f, 0.18f};
  style.trim = {0.52f, 0.13f, 0.11f};
  style.bottom = {0.17f, 0.15f, 0.14f};
  style.sailColumns = {Palette::sailRedBrown, {0.50f, 0.21f, 0.15f}};
  style.flag = FlagPatterns::blackFlag();
  return style;
}

ShipStyle ShipModels::escortStyle() {
  ShipStyle style;
  style.hullLength = 9.0f;
  style.halfBeam = 1.6f;
  style.draft = 1.0f;
  style.freeboard = 1.35f;
  style.sheer = 0.45f;
  style.bowspritLength = 1.8f;
  style.gunsPerSide = 3;
  style.mastPlaces = {0.36f, 0.66f};
  style.mastHeights = {9.6f, 9.0f};
  style.sailTiers = 2;
  style.courseWidth = 4.4f;
  // Without a quarterdeck ship() also leaves out the raised deck at the bow and the spanker.
  style.quarterdeck = false;
  style.hull = {0.62f, 0.48f, 0.34f};
  style.topside = {0.86f, 0.86f, 0.84f};
  style.trim = Palette::navyBlue;
  style.bottom = {0.50f, 0.34f, 0.26f};
  style.sailColumns = {Palette::sailWhite, {0.30f, 0.48f, 0.82f}};
  style.flag = FlagPatterns::tricolour();
  return style;
}

MeshData ShipModels::ship(const std::string& name, const ShipStyle& style) {
  MeshBuilder b(name);
  auto scaled = b.scope();
  // Set before anything is drawn, so the code below works in design units and the fixed sizes,
  // such as the rail height and rod thicknesses, shrink along with the hull. The clamp keeps a
  // zero or negative scale from flattening or inverting the ship.
  b.scale(Vector3{1, 1, 1} * std::clamp(style.modelScale, 0.1f, 2.0f));
  HullLines lines(style);
  hullBoth(b, lines, style, 0.0f, 1.0f);
  for (float mirror : {1.0f, -1.0f}) {
    auto half = b.scope();
    b.scale({mirror, 1, 1});
    sideFittings(b, lines, style, mirror > 0 ? "right" : "left");
  }
  // Worked out even for a ship without a quarterdeck because masts() takes it, though it uses it
  // only when the style has one. For the player it is 1.712 + 1 = 2.712.
  float quarterdeckTop = lines.deck(0.3f) + 1.0f;
  if (style.quarterdeck) {
    raisedDeck(b, lines, 0.0f, 0.3f, quarterdeckTop, style);
    raisedDeck(b, lines, 0.82f, 0.94f, lines.deck(0.82f) + 0.6f, style);
  }
  deckFittings(b, lines);

  Vector3 bowspritRoot{0, lines.deck(0.9f) + 0.2f, lines.z(0.9f)};
  // The length counts from the stem at the waterline, while the rail there already leans 0.8
  // forward; the player's 2 units therefore show as 1.2 beyond the rail.
  Vector3 bowspritTip{0, lines.rail(1.0f) + 1.1f, lines.z(1.0f) + style.bowspritLength};
  b.setColor(Palette::darkWood);
  b.rod(bowspritRoot, bowspritTip, 0.12f, 5, 0.07f);

  auto all = masts(lines, style, quarterdeckTop);
  for (std::size_t m = 0; m < all.size(); ++m) {
    mastAndSails(b, lines, style, all[m]);
    b.anchor("mast_top_" + std::to_string(m), {0, all[m].height, all[m].z});
  }
  if (!all.empty()) {
    rigging(b, lines, style, all, bowspritTip);
    if (style.quarterdeck) spanker(b, style, all.front());
    // The main flag goes on the tallest mast, the aftmost of them on a tie, and its anchor sits at
    // the tip of the 0.9 pole. With three or more masts a smaller flag flies from the aftmost.
    auto tallest = std::max_element(all.begin(), all.end(),
                                    [](const Mast& x, const Mast& y) { return x.height < y.height; });
    Vector3 top{0, tallest->height, tallest->z};
    flagOnPole(b, top, 1.5f, 1.0f, style.flag);
    b.anchor("flag", top + Vector3{0, 0.9f, 0});
    if (all.size() > 2) flagOnPole(b, {0, all.front().height, all.front().z}, 1.0f, 0.66f, style.flag);
  }
  b.anchor("bow", bowspritTip, Vector3::forward());
  b.anchor("stern", lines.at(0.0f, 0.0f, lines.deck(0.0f)), Vector3::back());
  b.anchor("deck", {0, lines.deck(0.5f), lines.z(0.5f)});
  return b.finish();
}

MeshData ShipModels::gun() {
  MeshBuilder b("gun");
  b.setColor(Palette::blackIron);
  b.rod({0, 0, -0.75f}, {0, 0, 0.85f}, 0.17f, 8, 0.12f);
  b.rod({0, 0, 0.78f}, {0, 0, 0.92f}, 0.15f, 8);
  b.icosphere({0, 0, -0.8f}, 0.1f, 0);
  b.rod({-0.26f, 0, 0}, {0.26f, 0, 0}, 0.06f, 6);
  b.setColor(Palette::wood);
  b.box({0, -0.2f, -0.15f}, {0.5f, 0.26f, 1.0f});
  b.setColor(Palette::darkWood);
  // The wheels' centres are at -0.32 with a radius of 0.14, so the gun rests on y = -0.46 and has
  // to be lifted by that much to stand on a surface.
  for (float x : {-0.3f, 0.3f}) {
    for (float z : {-0.5f, 0.2f}) b.rod({x - 0.06f, -0.32f, z}, {x + 0.06f, -0.32f, z}, 0.14f, 8);
  }
  b.anchor("muzzle", {0, 0, 0.92f}, Vector3::forward());
  return b.finish();
}

MeshData ShipModels::cannonball() {
  MeshBuilder b("cannonball");
  b.setColor(Palette::blackIron);
  b.icosphere({}, 0.22f, 1);
  return b.finish();
}

MeshData ShipModels::wreck() {
  MeshBuilder b("wreck");
  ShipStyle style = playerStyle();
  // What is left of a ship of the same size.
  auto scaled = b.scope();
  b.scale(Vector3{1, 1, 1} * style.modelScale);
  // Weathered colours are mixed into the local copy of the player's style, before the hull pieces
  // read them through the lines.
  style.hull = Color::lerp(Palette::darkWood, Palette::stone, 0.25f);
  style.topside = Color::lerp(Palette::wood, Palette::stone, 0.3f);
  style.trim = Palette::tarredWood;
  style.bottom = Palette::tarredWood;
  HullLines lines(style);
  {
    auto piece = b.scope();
    b.translate({-2.8f, -0.35f, -2.2f});
    b.rotate(-10, 20, 24);
    // The stern piece ends at 0.42 and the bow piece starts at 0.64, so the middle of the ship is
    // gone. Each piece has its own scope, which keeps its tilt from carrying over to the next.
    hullBoth(b, lines, style, 0.0f, 0.42f);
  }
  {
    auto piece = b.scope();
    b.translate({3.4f, -0.1f, -2.6f});
    b.rotate(-24, -40, -30);
    hullBoth(b, lines, style, 0.64f, 1.0f);
  }
  // The broken mast lies across the water with a yard and a torn sail.
  b.setColor(Palette::darkWood);
  b.rod({-4.2f, 0.12f, 3.4f}, {2.8f, 0.12f, 5.2f}, 0.16f, 6, 0.11f);
  b.rod({-1.4f, 0.2f, 2.2f}, {-2.2f, 0.2f, 6.2f}, 0.07f, 5);
  b.setColor(Color::lerp(Palette::sailWhite, Palette::stone, 0.35f));
  // Points 0 to 5 go round the sail's edge, with point 3 as a notch cut into it. The outline is
  // not convex, so it is split by hand into four triangles that meet at point 3.
  const Vector3 torn[] = {{-1.5f, 0.26f, 2.6f}, {0.4f, 0.22f, 2.9f}, {0.9f, 0.2f, 4.0f},
                          {-0.2f, 0.24f, 4.3f}, {0.2f, 0.21f, 5.1f}, {-1.9f, 0.25f, 5.6f}};
  b.doubleSidedTriangle(torn[0], torn[1], torn[3]);
  b.doubleSidedTriangle(torn[1], torn[2], torn[3]);
  b.doubleSidedTriangle(torn[3], torn[4], torn[5]);
  b.doubleSidedTriangle(torn[0], torn[3], torn[5]);
  b.setColor(Palette::wood);
  // Each pair is a plank's position and its turn in degrees about x, y and z.
  const Vector3 planks[][2] = {{{3.6f, 0.05f, 2.4f}, {0, 35, 0}},
                               {{-3.4f, 0.05f, -3.6f}, {0, -20, 0}},
                               {{4.2f, 0.05f, -2.6f}, {0, 70, 4}},
                               {{0.4f, 0.05f, -4.6f}, {0, 10, -3}}};
  for (const auto& plank : planks) {
    auto part = b.scope();
    b.translate(plank[0]);
    b.rotate(plank[1].x, plank[1].y, plank[1].z);
    b.box({}, {0.5f, 0.12f, 2.2f});
  }
  b.setColor(Palette::lightWood);
  b.rod({3.0f, 0.25f, 0.6f}, {3.0f, 0.25f, 1.5f}, 0.38f, 8);
  b.setColor(Palette::iron);
  // The hoops' radius is 0.02 more than the barrel's, so they stand out from it instead of sharing
  // its surface.
  b.rod({3.0f, 0.25f, 0.75f}, {3.0f, 0.25f, 0.85f}, 0.4f, 8);
  b.rod({3.0f, 0.25f, 1.25f}, {3.0f, 0.25f, 1.35f}, 0.4f, 8);
  return b.finish();
}

}  // namespace bs
