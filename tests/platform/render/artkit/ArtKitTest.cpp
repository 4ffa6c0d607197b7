/*
 * Builds the generated art models and checks them as geometry: bounding boxes, triangles and named
 * anchors. The fixture fills a static map with one mesh per registered model before its first
 * test, and the tests read that map, so a size or anchor can be compared across models at no extra
 * building cost. Heights are along y with the water at 0, and a ship or gun points along +z. Tests
 * that loop over the registry also cover newly added models, while those with written-out names
 * pin down particular ones. The last test needs no fixture, as it asks for names that do not
 * exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "MeshChecks.h"
#include "platform/render/artkit/ArtKit.h"
#include "platform/render/artkit/ServiceBuildings.h"
#include "platform/render/artkit/TerrainModels.h"

namespace bs {
namespace {

// Each model built once for the whole suite; building is deterministic (tested below).
class ArtKitModels : public ::testing::Test {
 protected:
  // Runs once before the first test of the fixture. The fatal assertion returns from here at the
  // first failed build, so that model and those after it stay out of the map.
  static void SetUpTestSuite() {
    for (const ArtKit::Entry& e : ArtKit::models()) {
      MeshResult result = ArtKit::build(e.name);
      ASSERT_TRUE(result.ok()) << e.name << ": " << result.error;
      // The key is an owned string made from the entry's name, so lookups can use plain strings.
      built_[std::string(e.name)] = result.mesh;
    }
  }
  // at() throws for a name that was not built, where operator[] would quietly add an empty mesh.
  // The reference stays valid because nothing changes the map after set-up.
  static const MeshData& model(const std::string& name) { return built_.at(name); }
  static std::map<std::string, MeshData> built_;
};
std::map<std::string, MeshData> ArtKitModels::built_;

TEST_F(ArtKitModels, EveryModelTheGameNamesIsRegistered) {
  // Written out by hand on purpose: a model dropped from the registry also drops out of the tests
  // that loop over it, and is missed here.
  const char* wanted[] = {"ship_player",
                          "ship_enemy",
                          "ship_escort",
                          "gun",
                          "cannonball",
                          "wreck",
                          "crate",
                          "island_home",
                          "shoal",
                          "rock",
                          "battery",
                          "battery_base",
                          "battery_gun",
                          "building_farm",
                          "building_sawmill",
                          "building_market",
                          "building_quarry",
                          "building_tavern",
                          "building_mine",
                          "building_forge",
                          "building_fort",
                          "building_port",
                          "building_lighthouse",
                          "lighthouse_lamp",
                          "sea_boundary_buoy",
                          "firework_shell"};
  for (const char* name : wanted) EXPECT_TRUE(ArtKit::contains(name)) << name;
  // A set drops duplicates, so the two sizes agree only if all names differ.
  auto names = ArtKit::names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
      << "a name is registered twice";
}

TEST_F(ArtKitModels, EveryModelIsSoundAndNamedAfterItsEntry) {
  for (const ArtKit::Entry& e : ArtKit::models()) {
    const MeshData& mesh = model(std::string(e.name));
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(mesh.name, e.name);
    EXPECT_GT(mesh.triangleCount(), 10u);
    EXPECT_LT(mesh.triangleCount(), 20000u) << "too heavy to draw many of";
    // The result is text, empty when no fault was found, so a failure prints the fault itself.
    EXPECT_EQ(MeshChecks::firstFault(mesh), "");
    // Recomputes the box on a copy and compares it with the stored one. The size tests below trust
    // the stored box, so a stale one would make them measure the wrong thing.
    MeshData recomputed = mesh;
    recomputed.updateBounds();
    EXPECT_EQ(recomputed.bounds, mesh.bounds);
    for (const MeshAnchor& a : mesh.anchors) EXPECT_NEAR(a.direction.length(), 1.0f, 1e-4f) << a.name;
    // These two are judged by where their faces look, while the other models must have a positive
    // signed volume, which shows that their triangles are wound outward.
    if (e.name == "island_home" || e.name == "shoal") {
      // Open ground: its faces look up, not down.
      EXPECT_GT(MeshChecks::upness(mesh), 0.75);
    } else {
      EXPECT_GT(MeshChecks::signedVolume(mesh), 0.0) << "faces wound inward";
    }
  }
}

TEST_F(ArtKitModels, BuildingTwiceGivesIdenticalData) {
  for (const ArtKit::Entry& e : ArtKit::models()) {
    // Compares a fresh build with the mesh from set-up, so anything random or carried over between
    // builds shows up as a difference.
    EXPECT_TRUE(ArtKit::build(e.name).mesh == model(std::string(e.name))) << e.name;
  }
}

TEST_F(ArtKitModels, NoTwoModelsAreTheSame) {
  auto entries = ArtKit::models();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Starting at i + 1 compares each pair once and no model with itself. The vertices are
    // compared, not whole meshes, because the differing names would make those unequal anyway.
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      const MeshData& a = model(std::string(entries[i].name));
      const MeshData& b = model(std::string(entries[j].name));
      EXPECT_FALSE(a.vertices == b.vertices) << entries[i].name << " and " << entries[j].name;
    }
  }
}

// Sizes in world units, so that a ship, a gun and a building look right side by side. Ships
// are small beside the island: a crew's top speed of one unit a second carries a hull its
// length in about five seconds.
TEST_F(ArtKitModels, SizesAreConsistentWithEachOther) {
  // Limits are inclusive and come in min and max pairs in the order z, x, y, which is not the
  // order of the vector's fields.
  struct Size {
    const char* name;
    float minLength, maxLength;  // along z
    float minWidth, maxWidth;    // along x
    float minHeight, maxHeight;  // along y
  };
  // Length means the z extent even where that is the shorter side: the shoal is 9 to 14 long but
  // 26 to 34 wide.
  const Size sizes[] = {
      {"ship_player", 4.7f, 5.8f, 1.4f, 2.5f, 4.3f, 5.8f},
      {"ship_enemy", 4.3f, 5.8f, 1.4f, 2.5f, 4, 5.4f},
      {"ship_escort", 3.2f, 4.7f, 1.1f, 2.2f, 3.2f, 4.7f},
      {"gun", 1.2f, 2.5f, 0.4f, 1.2f, 0.4f, 1.2f},
      {"cannonball", 0.3f, 0.6f, 0.3f, 0.6f, 0.3f, 0.6f},
      {"wreck", 3, 6, 2.2f, 5, 0.7f, 3},
      {"crate", 1, 2, 1, 2, 1, 2},
      {"sea_boundary_buoy", 1, 2, 1, 2, 3.5f, 5},
      {"firework_shell", 0.8f, 1.8f, 0.2f, 0.8f, 0.2f, 0.8f},
      {"battery_base", 6, 9, 6, 9, 1, 2.5f},
      {"battery_gun", 2, 4, 0.8f, 2, 0.8f, 2},
      {"island_home", 80, 100, 110, 130, 10, 22},
      {"shoal", 9, 14, 26, 34, 1.5f, 3.5f},
      {"rock", 4, 8, 4, 8, 5, 9},
      {"building_lighthouse", 5, 8, 5, 8, 18, 22},
      {"lighthouse_lamp", 0.8f, 2.0f, 0.8f, 2.0f, 0.8f, 2.0f},
  };
  for (const Size& s : sizes) {
    Vector3 size = model(s.name).bounds.size();
    SCOPED_TRACE(s.name);
    EXPECT_GE(size.z, s.minLength);
    EXPECT_LE(size.z, s.maxLength);
    EXPECT_GE(size.x, s.minWidth);
    EXPECT_LE(size.x, s.maxWidth);
    EXPECT_GE(size.y, s.minHeight);
    EXPECT_LE(size.y, s.maxHeight);
  }
}

TEST_F(ArtKitModels, BuildingsStandOnTheGroundAndFitTheirPlots) {
  for (const ArtKit::Entry& e : ArtKit::models()) {
    if (e.kind != ModelKind::Building) continue;
    const MeshBounds& box = model(std::string(e.name)).bounds;
    SCOPED_TRACE(std::string(e.name));
    // Taking the larger side makes the limit independent of which way the building faces: a 7 by
    // 12 footprint counts as 12.
    float across = std::max(box.size().x, box.size().z);
    EXPECT_GE(across, 6.0f);
    EXPECT_LE(across, 15.0f);
    EXPECT_LE(box.min.y, 0.15f) << "floats above its plot";
    // Only the pier's piles reach down into the water.
    EXPECT_GE(box.min.y, e.name == "building_port" ? -3.5f : -0.25f);
    EXPECT_LE(box.max.y, 22.0f);
  }
}

TEST_F(ArtKitModels, ShipsAreSymmetricFloatAtTheWaterlineAndPointForward) {
  for (const char* name : {"ship_player", "ship_enemy", "ship_escort"}) {
    const MeshData& ship = model(name);
    SCOPED_TRACE(name);
    // Counts vertices with no partner on the other side of the ship within the tolerance, so a
    // single lopsided part fails.
    EXPECT_EQ(MeshChecks::unmirroredVertices(ship, 2e-3f), 0u);
    EXPECT_NEAR(ship.bounds.center().x, 0.0f, 1e-3f);
    // The keel is a little under water and most of the ship is above it.
    EXPECT_LT(ship.bounds.min.y, -0.2f);
    EXPECT_GT(ship.bounds.min.y, -1.0f);
    // The top must be over four times as high as the keel is deep: a keel at -0.5 needs a top
    // above 2.
    EXPECT_GT(ship.bounds.max.y, 4.0f * -ship.bounds.min.y);
    // Long along z, with the bow (bowsprit) forward.
    EXPECT_GT(ship.bounds.size().z, 2.0f * ship.bounds.size().x);
    // Fatal, because the next line dereferences the anchor.
    ASSERT_TRUE(ship.anchor("bow"));
    EXPECT_GT(ship.anchor("bow")->position.z, 0.4f * ship.bounds.max.z);
    ASSERT_TRUE(ship.anchor("flag"));
    EXPECT_GT(ship.anchor("flag")->position.y, 0.8f * ship.bounds.max.y);
  }
}

TEST_F(ArtKitModels, GunPortsComeInMirroredPairsFacingOutward) {
  for (const char* name : {"ship_player", "ship_enemy", "ship_escort"}) {
    const MeshData& ship = model(name);
    SCOPED_TRACE(name);
    auto left = ship.anchorsWithPrefix("gun_left_"), right = ship.anchorsWithPrefix("gun_right_");
    ASSERT_GE(left.size(), 3u);
    // Also fatal: the loop indexes both lists with the same i, so they must be equally long and
    // list the ports in the same order.
    ASSERT_EQ(left.size(), right.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
      EXPECT_LT(left[i].position.x, -0.4f);
      EXPECT_EQ(left[i].direction, Vector3::left());
      EXPECT_EQ(right[i].direction, Vector3::right());
      // Mirrored across x = 0: a port at -0.6 needs its partner at 0.6, with height and z exactly
      // equal.
      EXPECT_NEAR(left[i].position.x, -right[i].position.x, 1e-4f);
      EXPECT_EQ(left[i].position.y, right[i].position.y);
      EXPECT_EQ(left[i].position.z, right[i].position.z);
      // Above the water, below the rail.
      EXPECT_GT(left[i].position.y, 0.1f);
      EXPECT_LT(left[i].position.y, 0.8f);
    }
  }
  EXPECT_GT(model("ship_player").anchorsWithPrefix("gun_left_").size(),
            model("ship_escort").anchorsWithPrefix("gun_left_").size());
}

TEST_F(ArtKitModels, FloatingThingsSitInTheWater) {
  for (const char* name : {"wreck", "crate", "sea_boundary_buoy", "shoal", "rock"}) {
    const MeshBounds& box = model(name).bounds;
    // The box must straddle the surface, reaching at least 0.2 below and above it.
    EXPECT_LT(box.min.y, -0.2f) << name;
    EXPECT_GT(box.max.y, 0.2f) << name;
  }
  // A shoal is a hazard because it is hard to see: its crest barely breaks the surface.
  EXPECT_LT(model("shoal").bounds.max.y, 0.6f);
}

TEST_F(ArtKitModels, IslandHasTenFlatDrySitesWithThePortAndLighthouseByTheSea) {
  const MeshData& island = model("island_home");
  for (std::string_view site : TerrainModels::kSiteNames) {
    auto anchor = island.anchor("site_" + std::string(site));
    ASSERT_TRUE(anchor) << site;
    SCOPED_TRACE(std::string(site));
    EXPECT_GT(anchor->position.y, 0.2f) << "site under water";
    // The facing is horizontal.
    EXPECT_NEAR(anchor->direction.y, 0.0f, 1e-6f);
    // Ground within a building's half width of the centre is level with it. Trees and rocks
    // keep off the sites, so every vertex near it is ground.
    float flatRadius = site == "lighthouse" ? 3.5f : 5.5f;
    // Starts far beyond the island, so the first vertex under water replaces it. With none under
    // water the shore check below fails.
    float nearestWater = 1e9f;
    for (const MeshVertex& v : island.vertices) {
      float dx = v.position.x - anchor->position.x, dz = v.position.z - anchor->position.z;
      // Distance on the ground, ignoring height. A vertex 3 and 4 units off is 5 away: it must be
      // level at a 5.5 site but is outside the lighthouse's 3.5.
      float distance = std::sqrt(dx * dx + dz * dz);
      if (distance < flatRadius) {
        EXPECT_NEAR(v.position.y, anchor->position.y, 0.02f) << v.position;
      }
      if (v.position.y < 0.0f) nearestWater = std::min(nearestWater, distance);
    }
    if (site == "port" || site == "lighthouse") {
      EXPECT_LT(nearestWater, 14.0f);
    }
  }
  EXPECT_GT(island.bounds.max.y, 8.0f) << "no hills";
}

TEST_F(ArtKitModels, MovingPartsHaveTheirPivots) {
  auto lamp = model("building_lighthouse").anchor("lamp");
  ASSERT_TRUE(lamp);
  EXPECT_FLOAT_EQ(lamp->position.y, ServiceBuildings::kLampHeight);
  EXPECT_NEAR(model("lighthouse_lamp").bounds.center().x, 0.0f, 1e-3f);
  EXPECT_LT(model("lighthouse_lamp").bounds.size().x, 2.2f) << "wider than the lamp room";

  auto pivot = model("battery_base").anchor("gun_pivot");
  ASSERT_TRUE(pivot);
  EXPECT_EQ(pivot->position.x, 0.0f);
  EXPECT_EQ(pivot->position.z, 0.0f);
  // The gun turns about its own origin, its barrel along +z.
  const MeshData& gun = model("battery_gun");
  // The barrel reaches further ahead of the origin than the rest does behind it.
  EXPECT_GT(gun.bounds.max.z, -gun.bounds.min.z);
  ASSERT_TRUE(gun.anchor("muzzle"));
  EXPECT_EQ(gun.anchor("muzzle")->direction, Vector3::forward());
  // The muzzle is measured from the gun's own origin, so the pivot's height is added to place it
  // on the base.
  EXPECT_GT(gun.anchor("muzzle")->position.y + pivot->position.y, model("battery_base").bounds.max.y)
      << "the barrel fires into its own parapet";
  // The whole battery has exactly the triangles of its two parts, so a part added to one side
  // alone is noticed.
  EXPECT_EQ(model("battery").triangleCount(), model("battery_base").triangleCount() + gun.triangleCount());
  ASSERT_TRUE(model("gun").anchor("muzzle"));
  EXPECT_GT(model("gun").anchor("muzzle")->position.z, 0.5f);
}

TEST(ArtKit, UnknownNamesGiveAnErrorNamingThem) {
  // Covers a wrong name, an empty one, a known one in the wrong case and one far too long.
  for (std::string name :
       {std::string("ship_blue"), std::string(""), std::string("Ship_Player"), std::string(5000, 'x')}) {
    MeshResult result = ArtKit::build(name);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.mesh.empty());
    EXPECT_FALSE(ArtKit::contains(name));
    // The message quotes at most the first 64 characters. The closing quote is left out of the
    // search, so the cut name matches too.
    EXPECT_NE(result.error.find("unknown model \"" + name.substr(0, 64)), std::string::npos) << result.error;
    EXPECT_LT(result.error.size(), 160u);
  }
}

}  // namespace
}  // namespace bs
