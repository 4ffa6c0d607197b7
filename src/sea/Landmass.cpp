/*
 * Turns the fields of a piece of land into a drawn model, colliders, a map mark and placed
 * buildings, all from one shore outline so that they agree. make() drives this: it stops on land
 * that is already made or has a problem, and otherwise works through those parts in that order. It
 * is reached both from the component's creation and from the scene-ready hook, which first refuses
 * the scene if any of its land has a problem.
 */
#include "sea/Landmass.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "level/MapMark.h"
#include "platform/core/MathConstants.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/artkit/ArtKit.h"
#include "platform/render/artkit/LandForm.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {

// FNV-1a over the numbers of the form, for a model name that changes with any of them.
struct FormHash {
  std::uint64_t value = 1469598103934665603ull;
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The order of the add calls matters: the same numbers added in another order give another
    // value. The product wraps at 64 bits, which is well defined for an unsigned type.
    for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  void add(float v) { add(&v, sizeof v); }
  void add(int v) { add(&v, sizeof v); }
  void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
};

constexpr float kHazardTop = 0.5f;  // units above the sea, within every hull (they reach from -0.1 to 1)

LandForm::Kind formKind(Landmass::Kind kind) {
  switch (kind) {
    case Landmass::Kind::Shoal: return LandForm::Kind::Shoal;
    case Landmass::Kind::Rock: return LandForm::Kind::Rock;
    case Landmass::Kind::Island: break;
  }
  return LandForm::Kind::Island;
}

}  // namespace

LandOutline Landmass::outline() const {
  LandOutline shape;
  shape.halfSize = halfSize;
  shape.wobble = wobble;
  return shape;
}

// Can be called on land that problem() has not passed, so a hill without exactly four numbers is
// left out here instead of being read past its end.
LandForm Landmass::form() const {
  LandForm land;
  land.kind = formKind(kind);
  land.outline = outline();
  land.beach = beach;
  for (const std::vector<float>& hill : hills) {
    if (hill.size() == 4) land.hills.push_back({hill[0], hill[1], hill[2], hill[3]});
  }
  // A site is [x, z, radius] held in a Vector3, so its y is the z position and its z is the
  // radius.
  for (const Vector3& site : sites) land.sites.push_back({site.x, site.y, site.z});
  land.trees = trees;
  land.boulders = boulders;
  land.seed = static_cast<std::uint64_t>(seed);
  land.grass = grass;
  land.darkGrass = darkGrass;
  land.sand = sand;
  land.stone = stone;
  land.extent = groundExtent;
  return land;
}

// Must take in every field that form() hands on: one left out would let two different lands share
// a model name. The collider fields and builtOn are absent because they do not shape the model.
std::string Landmass::meshName() const {
  FormHash hash;
  hash.add(static_cast<int>(kind));
  hash.add(halfSize.x), hash.add(halfSize.y), hash.add(beach);
  for (const Vector3& wave : wobble) hash.add(wave.x), hash.add(wave.y), hash.add(wave.z);
  for (const std::vector<float>& hill : hills) {
    for (float v : hill) hash.add(v);
  }
  for (const Vector3& site : sites) hash.add(site.x), hash.add(site.y), hash.add(site.z);
  hash.add(trees), hash.add(boulders), hash.add(seed);
  hash.add(grass), hash.add(darkGrass), hash.add(sand), hash.add(stone);
  hash.add(groundExtent.x), hash.add(groundExtent.y);
  // The longest name is "land_" and 16 hex digits, 22 characters with the closing zero.
  char name[32];
  std::snprintf(name, sizeof name, "land_%016llx", static_cast<unsigned long long>(hash.value));
  return name;
}

// Gives the first problem found, with hills counted from 0. The outline is checked first, then
// hills, buildings and heights.
std::string Landmass::problem() const {
  if (std::string shape = outline().problem(); !shape.empty()) return shape;
  for (std::size_t i = 0; i < hills.size(); ++i) {
    if (hills[i].size() != 4) {
      return "hill " + std::to_string(i) + " has " + std::to_string(hills[i].size()) +
             " numbers; expected [x, z, height, spread]";
    }
    // Written as a negated test so that a spread that is not a number is refused too.
    if (!(hills[i][3] > 0.0f)) return "hill " + std::to_string(i) + " needs a spread above 0";
  }
  // Fewer buildings than sites is fine, and the remaining sites stay empty.
  if (builtOn.size() > sites.size()) {
    return std::to_string(builtOn.size()) + " buildings for " + std::to_string(sites.size()) + " sites";
  }
  if (!(top() > solidBottom)) return "solidTop must lie above solidBottom";
  return {};
}

std::vector<std::string> Landmass::problems(const Scene& scene) {
  std::vector<std::string> found;
  for (const Landmass* land : scene.findComponents<Landmass>(true)) {
    if (std::string problem = land->problem(); !problem.empty()) {
      found.push_back(land->object().path() + ": Landmass: " + problem);
    }
  }
  return found;
}

float Landmass::top() const {
  // Exactly 0 means unset, so a top level with the sea cannot be asked for this way.
  if (solidTop != 0.0f) return solidTop;
  switch (kind) {
    case Kind::Shoal: return 1.0f;
    case Kind::Rock: return 7.0f;
    case Kind::Island: break;
  }
  return 9.0f;
}

// Ring point i becomes vertex 2i at the bottom and 2i + 1 at the top, and the middle of the top
// comes last. No bottom face is built. A ring of 4 gives 9 vertices and 12 triangles, 8 for the
// walls and 4 for the top.
void Landmass::prism(const std::vector<Vector2>& ring, float bottom, float top, std::vector<Vector3>& vertices,
                     std::vector<int>& triangles) {
  vertices.clear();
  triangles.clear();
  const int count = static_cast<int>(ring.size());
  for (const Vector2& p : ring) {
    vertices.push_back({p.x, bottom, p.y});
    vertices.push_back({p.x, top, p.y});
  }
  const int middle = static_cast<int>(vertices.size());
  vertices.push_back({0.0f, top, 0.0f});
  for (int i = 0; i < count; ++i) {
    // Wraps round to close the wall: with 4 points, i = 3 joins vertices 6 and 7 to 0 and 1.
    int next = (i + 1) % count;
    int low = 2 * i, high = 2 * i + 1, nextLow = 2 * next, nextHigh = 2 * next + 1;
    triangles.insert(triangles.end(), {low, nextLow, high, high, nextLow, nextHigh});
    // The top, fanned from the middle: every shore is star-shaped about it.
    triangles.insert(triangles.end(), {middle, nextHigh, high});
  }
}

// Fills the first solid and the first trigger mesh collider the object already has, adding one
// only where it is missing, so other settings made on them, such as a hazard's damage, are not
// touched here. Their vertices and triangles are replaced.
void Landmass::makeColliders() {
  MeshCollider* solid = nullptr;
  MeshCollider* hazard = nullptr;
  for (MeshCollider* collider : object().getComponents<MeshCollider>()) {
    if (!collider->isTrigger && !solid) solid = collider;
    if (collider->isTrigger && !hazard) hazard = collider;
  }
  if (!solid) solid = &object().addComponent<MeshCollider>();
  prism(outline().ring(outlinePoints), solidBottom, top(), solid->vertices, solid->triangles);
  // Without a hazard scale, a trigger collider already on the object keeps its own shape.
  if (hazardScale <= 0.0f) return;
  if (!hazard) {
    hazard = &object().addComponent<MeshCollider>();
    hazard->isTrigger = true;
  }
  // A triangle surface has no inside, so the zone's top lies at a hull's middle: any hull
  // over the zone cuts it, however it got there.
  prism(outline().ring(outlinePoints, hazardScale), solidBottom, kHazardTop, hazard->vertices, hazard->triangles);
}

// Pairs builtOn[i] with sites[i]. An empty handle is skipped but still uses up its site, so the
// later buildings keep their places.
void Landmass::placeBuildings() const {
  LandForm land = form();
  for (std::size_t i = 0; i < builtOn.size() && i < sites.size(); ++i) {
    SceneObject* building = builtOn[i].get();
    if (!building) continue;
    const Vector3& site = sites[i];
    Vector3 local{site.x, land.base(site.x, site.y), site.y};
    // Facing the sea: straight out from the middle.
    float heading = std::atan2(site.x, site.y) * kDegreesPerRadian;
    if (heading < 0.0f) heading += 360.0f;
    // The place and heading are in the land's own axes. A direct child takes them as they are; for
    // other objects they are first carried through the land's transform into the world.
    if (building->parent() == &object()) {
      building->transform().setLocalPosition(local);
      building->transform().setLocalRotation(Quaternion::euler(0.0f, heading, 0.0f));
    } else {
      building->transform().setPosition(transform().transformPoint(local));
      building->transform().setRotation(transform().rotation() * Quaternion::euler(0.0f, heading, 0.0f));
    }
  }
}

void Landmass::install(Engine& engine) {
  // All the land is checked before the hook makes any, and only the first problem becomes the
  // load's error.
  engine.addSceneReadyHook([](Scene& scene, std::string& error) {
    std::vector<std::string> found = problems(scene);
    if (!found.empty()) {
      error = found.front();
      return false;
    }
    for (Landmass* land : scene.findComponents<Landmass>(true)) land->make();
    return true;
  });
}

void Landmass::make() {
  // Both onCreate and the scene-ready hook come here, so the flag keeps the second call from doing
  // the work again. Land with a problem leaves the flag unset and can still be made once its
  // fields are right.
  if (made_ || !problem().empty()) return;  // a scene's load names the problem
  made_ = true;
  std::string name = meshName();
  ArtKit::defineLand(name, form());
  MeshRenderer* renderer = object().getComponent<MeshRenderer>();
  if (!renderer) renderer = &object().addComponent<MeshRenderer>();
  renderer->mesh = name;
  makeColliders();
  MapMark* mark = object().getComponent<MapMark>();
  if (!mark) mark = &object().addComponent<MapMark>();
  // The map knows only land and shoal here, so a rock is marked as a shoal.
  mark->kind = kind == Kind::Island ? MapMark::Kind::Land : MapMark::Kind::Shoal;
  // Full lengths from half lengths: the default 50 by 36.5 becomes 100 by 73.
  mark->size = {halfSize.x * 2.0f, halfSize.y * 2.0f};
  mark->outline = outline().ring(outlinePoints);
  placeBuildings();
}

void Landmass::registerType(TypeRegistry& registry) {
  using L = Landmass;
  // The help text of solidTop repeats the heights in top(), and the two must change together. The
  // declared ranges cover single numbers, while problem() checks what they do not, such as the
  // length of each hill and the buildings against the sites.
  registry.add<Landmass>("Landmass")
      .field("kind", &L::kind, "what it is: an island with hills and sites, a shoal or a rock")
      .field("halfSize", &L::halfSize, "the shore's half length along x and z before the waves bend it, units")
      .field("wobble", &L::wobble,
             "waves bending the shore: [k, amplitude, phase] multiplies the radius by 1 + amplitude * "
             "sin(k * angle + phase), the angle in radians from +x; amplitudes add up to less than 0.9")
      .field("beach", &L::beach,
             {"the part of the way in from the shore that is beach", "fraction", between(0.02, 0.4)})
      .field("hills", &L::hills, "hills on an island: [x, z, height, spread] each, units")
      .field("sites", &L::sites, "flat building sites: [x, z, radius] each, units, in the island's building order")
      .field("builtOn", &L::builtOn, "the objects standing on the sites, in the same order; placed facing the sea")
      .field("trees", &L::trees, {"trees planted inland", "count", between(0, 400)})
      .field("boulders", &L::boulders, {"boulders along the shore", "count", between(0, 50)})
      .field("seed", &L::seed, {"where the trees and boulders fall", "", atLeast(0)})
      .field("grass", &L::grass, "colour of the grass")
      .field("darkGrass", &L::darkGrass, "colour of the high ground and the trees")
      .field("sand", &L::sand, "colour of the beach")
      .field("stone", &L::stone, "colour of cliffs, boulders and rocks")
      .field("groundExtent", &L::groundExtent,
             {"how far the drawn ground reaches along x and z; 0, 0 for as far as the shore needs", "units"})
      .field("solidTop", &L::solidTop,
             {"top of the solid collider above the sea; 0 gives the kind's (island 9, shoal 1, rock 7)", "units"})
      .field("solidBottom", &L::solidBottom, {"bottom of the colliders below the sea", "units", below(0)})
      .field("hazardScale", &L::hazardScale,
             {"the hazard zone's outline as a part of the shore's; 0 for none (its collisionDamage says what it costs)",
              "fraction", between(0, 1.5)})
      .field("outlinePoints", &L::outlinePoints,
             {"points round the shore for the colliders and the map", "count", between(8, 256)});
}

}  // namespace bs
