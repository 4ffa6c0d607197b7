/*
 * Bakes navigation meshes for small seas and checks where the water is, which places a path joins,
 * how bakes are kept and how bad input is reported. The land must be laid out before the bake,
 * after which the queries read the mesh held by the navigation world. The source in the last
 * bake's report tells whether a mesh was made afresh or came from memory or disk. The disk tests
 * bake once and then prepare the same scene in a second world that shares just the cache folder.
 * The last tests load scenes from JSON, where the bake is part of the load and its failure fails
 * the load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavigationFixture.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;
using Source = NavMeshCache::Source;

class NavMeshTest : public NavigationFixture {
 protected:
  // A failed assertion here returns from bake() alone; the calling test runs on and its own checks
  // then see the missing or old mesh.
  void bake() {
    std::string error;
    ASSERT_TRUE(navigation.prepare(scene(), error)) << error;
  }
  // Gives 0 for a point on the mesh and grows with the distance to it. With no water at all it
  // gives -1, which no real distance can be, so the checks on it fail.
  float waterDistance(Vector3 from) {
    std::optional<Vector3> water = navigation.nearestWater(from);
    return water ? distanceOnSea(*water, from) : -1.0f;
  }
};

TEST_F(NavMeshTest, OpenWaterKeepsTheAgentRadiusFromLandAndTheEdge) {
  sea({200, 200}, 2.0f);
  land("island", {0, 0, 0}, {20, 4, 20});
  SceneObject& reef = scene().createObject("reef");
  reef.setTag("Grund");
  reef.transform().setPosition({50, 0, 50});
  reef.addComponent<NavigationObstacle>().radius = 10.0f;
  SceneObject& buoy = scene().createObject("buoy");  // not tagged: sailed over
  buoy.transform().setPosition({-50, 0, -50});
  buoy.addComponent<BoxCollider>().size = {10, 10, 10};
  bake();
  // Half the island's width and the agent radius: 10 + 2 = 12. The round reef of radius 10 gives
  // the same.
  EXPECT_NEAR(waterDistance({0, 0, 0}), 12.0f, 1.0f);
  EXPECT_NEAR(waterDistance({50, 0, 50}), 12.0f, 1.0f);
  EXPECT_NEAR(waterDistance({-50, 0, -50}), 0.0f, 1e-3f);
  // The sea ends at x = 100 and the mesh 2 units before it, at 98, so a point at 150 is 52 away.
  EXPECT_NEAR(waterDistance({150, 0, 0}), 52.0f, 1.0f) << "the sea's edge, less the radius";
  EXPECT_GT(navigation.lastBake().polygons, 0);
}

TEST_F(NavMeshTest, FootprintsFollowTheObstaclesTransform) {
  sea();
  SceneObject& cape = scene().createObject("cape");
  cape.setTag("Grund");
  cape.transform().setPosition({0, 0, 40});
  cape.transform().setEulerAngles({0, 90, 0});
  // A long thin strip along the cape's own z, so along the world's x once turned.
  cape.addComponent<NavigationObstacle>().footprint = {{-2, 0, -30}, {2, 0, -30}, {2, 0, 30}, {-2, 0, 30}};
  bake();
  // Turned, the strip covers x -30 to 30 and z 38 to 42, so this point lies on it. Were the
  // rotation ignored, it would be open water at distance 0.
  EXPECT_GT(waterDistance({25, 0, 40}), 3.0f);
  // The opposite check: unturned, the strip would reach from z = 10 to z = 70 and cover this
  // point.
  EXPECT_NEAR(waterDistance({0, 0, 20}), 0.0f, 1e-3f);
}

TEST_F(NavMeshTest, BakesAreKeptPerSceneAndRedoneWhenTheLandMoves) {
  sea();
  SceneObject& island = land("island", {0, 0, 0}, {20, 4, 20});
  bake();
  // None stands for a bake made from scratch, neither from memory nor from disk.
  EXPECT_EQ(navigation.lastBake().source, Source::None);
  bake();
  EXPECT_EQ(navigation.lastBake().source, Source::Memory);
  // The scene keeps its name and only its land moves, so the mesh in memory must be matched by its
  // inputs too.
  island.transform().setPosition({30, 0, 0});
  bake();
  EXPECT_EQ(navigation.lastBake().source, Source::None);
  EXPECT_NEAR(waterDistance({30, 0, 0}), 12.0f, 1.0f);
}

TEST_F(NavMeshTest, ASceneWithoutAnAreaHasNoMesh) {
  land("island", {0, 0, 0}, {20, 4, 20});
  // bake() asserts success, so a scene with no area is not an error; it just ends up without a
  // mesh.
  bake();
  EXPECT_FALSE(navigation.hasMesh());
  EXPECT_FALSE(navigation.nearestWater(Vector3::zero()));
  // Even a generous distance does not help: without a mesh nothing is reached.
  EXPECT_FALSE(navigation.reaches({-50, 0, 0}, {50, 0, 0}, 1000.0f));
}

struct Voyage {
  const char* name;
  Vector3 from, to;
  float within;  // units from `to` the path may end
  bool reaches;
};

// googletest finds this by argument lookup, so it must stay in the namespace of the type; failures
// then show the voyage's name instead of its raw bytes.
void PrintTo(const Voyage& voyage, std::ostream* out) { *out << voyage.name; }

// Open water with an island in the middle and a lagoon walled in all round in the north-west.
class ReachTest : public NavMeshTest, public ::testing::WithParamInterface<Voyage> {
 protected:
  ReachTest() {
    sea({200, 200}, 2.0f);
    land("island", {0, 0, 0}, {20, 4, 20});
    // The four walls overlap at the corners: this one covers x -72 to -28 and z 68 to 72, the west
    // one x -72 to -68 and z 28 to 72. No gap is left for a path to slip through.
    land("north wall", {-50, 0, 70}, {44, 4, 4});
    land("south wall", {-50, 0, 30}, {44, 4, 4});
    land("west wall", {-70, 0, 50}, {4, 4, 44});
    land("east wall", {-30, 0, 50}, {4, 4, 44});
    bake();
  }
};

TEST_P(ReachTest, APathEndsWithinTheDistanceOfTheGoalOrThereIsNone) {
  const Voyage& voyage = GetParam();
  EXPECT_EQ(navigation.reaches(voyage.from, voyage.to, voyage.within), voyage.reaches);
}

constexpr Vector3 kOpenSea{-80, 0, -80};
constexpr Vector3 kLagoon{-50, 0, 50};

// In the last voyage the south wall covers z 28 to 32, so the water outside it ends at z = 26.
// That is 24 units from the lagoon's middle at z = 50, inside the 25 allowed, though no path
// crosses the wall.
INSTANTIATE_TEST_SUITE_P(
    Voyages, ReachTest,
    ::testing::Values(Voyage{"AcrossOpenWater", kOpenSea, {80, 0, -80}, 0.0f, true},
                      Voyage{"RoundTheIsland", {0, 0, -40}, {0, 0, 40}, 0.0f, true},
                      // The island's water begins 12 units from its middle: 10 of land, 2 kept off.
                      Voyage{"ToTheShoreWithinReach", kOpenSea, {0, 0, 0}, 13.0f, true},
                      Voyage{"ToTheShoreOutOfReach", kOpenSea, {0, 0, 0}, 11.0f, false},
                      Voyage{"IntoTheWalledLagoon", kOpenSea, kLagoon, 1.0f, false},
                      Voyage{"OutOfTheWalledLagoon", kLagoon, kOpenSea, 1.0f, false},
                      Voyage{"WithinTheWalledLagoon", kLagoon, {-60, 0, 60}, 0.0f, true},
                      Voyage{"OverTheWallFromOutside", {-50, 0, 20}, kLagoon, 25.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A route round the island: it ends at the goal, every leg stays off the land, and it is
// longer than the straight line through the island. Into the walled lagoon it stops short.
TEST_F(ReachTest, ARouteGoesRoundTheLandAndEndsAtTheGoalOrAsNearAsTheWaterGoes) {
  // Samples 21 points along a leg, both ends included. The strict comparison lets a leg touch the
  // coast without counting as land.
  auto offLand = [](Vector3 a, Vector3 b) {
    for (int i = 0; i <= 20; ++i) {
      Vector3 p = a + (b - a) * (static_cast<float>(i) / 20.0f);
      if (std::fabs(p.x) < 10.0f && std::fabs(p.z) < 10.0f) return false;
    }
    return true;
  };
  std::vector<Vector3> round = navigation.route({0, 0, -40}, {0, 0, 40});
  ASSERT_GE(round.size(), 3u) << "the straight line crosses the island";
  EXPECT_NEAR(round.back().x, 0.0f, 0.5f);
  EXPECT_NEAR(round.back().z, 40.0f, 0.5f);
  float length = 0.0f;
  for (std::size_t i = 1; i < round.size(); ++i) {
    EXPECT_TRUE(offLand(round[i - 1], round[i])) << "leg " << i;
    length += (round[i] - round[i - 1]).length();
  }
  // The straight line is 80 units long. Round the corners at (12, -12) and (12, 12) the way is
  // about 30.5 + 24 + 30.5 = 85.
  EXPECT_GT(length, 80.0f);
  std::vector<Vector3> walled = navigation.route(kOpenSea, kLagoon);
  ASSERT_FALSE(walled.empty());
  // The walls' outer faces are 22 units from the lagoon's middle and the mesh keeps 2 more, so a
  // route that stops outside ends at least about 24 away.
  EXPECT_GT((walled.back() - kLagoon).length(), 15.0f) << "it ends outside the walls";
  // A world that has no mesh gives an empty route, while a goal that is cut off still gives the
  // part that can be sailed.
  NavigationWorld none;
  EXPECT_TRUE(none.route({0, 0, 0}, {10, 0, 0}).empty());
}

TEST_F(NavMeshTest, ASeaWithNoWaterLeftIsAnError) {
  sea({50, 50});
  // The land is 60 units across and the sea 50, so it is covered to its edges.
  land("continent", {0, 0, 0}, {60, 4, 60});
  std::string error;
  EXPECT_FALSE(navigation.prepare(scene(), error));
  EXPECT_THAT(error, HasSubstr("NavigationArea on '/Sea': no open water is left"));
}

// A mesh baked by one world is read back by another through the cache folder.
class NavMeshDiskTest : public NavMeshTest {
 protected:
  NavMeshDiskTest() {
    navigation.setCacheFolder(folder.path());
    navigation.setDiskCacheBudget(0.0);  // every bake counts as slow
    sea();
    land("island", {0, 0, 0}, {20, 4, 20});
  }
  // The file takes the scene's name, which is "empty" for the fixture's scene.
  std::filesystem::path file() const { return folder.path() / "empty.navmesh"; }
  // What a fresh world on the same folder makes of the same scene.
  NavigationWorld::BakeReport prepareElsewhere() {
    // A new world has nothing in memory, so its mesh comes either from the file or from a fresh
    // bake.
    NavigationWorld other;
    other.setCacheFolder(folder.path());
    other.setDiskCacheBudget(0.0);
    // The colliders' points are part of what is baked. Without this hook the second world would
    // not see the island, and its inputs would not match those of the file.
    other.setObstacleShapes([this](const SceneObject& object, std::vector<std::vector<Vector3>>& out) {
      ColliderFootprint::append(object, &physics, out);
    });
    std::string error;
    EXPECT_TRUE(other.prepare(scene(), error)) << error;
    // Checks the mesh itself and not just its source: one read from disk must give the same 12
    // units as a fresh one.
    EXPECT_NEAR(distanceOnSea(*other.nearestWater(Vector3::zero()), Vector3::zero()), 12.0f, 1.0f);
    return other.lastBake();
  }
  void damage(const std::function<void(std::string&)>& change) {
    std::string bytes;
    {
      // The inner scope closes the file before it is opened again for writing. Binary mode keeps
      // the bytes as they are on platforms that translate line ends.
      std::ifstream in(file(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    change(bytes);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a world reads it.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
  }

  // Members are built before the constructor's body runs, so the path is ready there although the
  // field is declared last.
  TempFolder folder;
};

TEST_F(NavMeshDiskTest, SlowBakesAreWrittenAndReadBackByTheNextRun) {
  bake();
  ASSERT_TRUE(std::filesystem::exists(file()));
  EXPECT_EQ(prepareElsewhere().source, Source::Disk);
  EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(NavMeshDiskTest, FastBakesStayInMemory) {
  // With a budget this large no bake counts as slow, so none is written.
  navigation.setDiskCacheBudget(1e9);
  bake();
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(NavMeshDiskTest, AFileForOtherInputsIsBakedAgainQuietly) {
  bake();
  // One unit is enough to make the file stale. It is still found under the scene's name, but a
  // mismatch of inputs is ordinary and must not be logged as an error, unlike a damaged file.
  scene().findPath("/island")->transform().setPosition({0, 0, 1});
  NavigationWorld other;
  other.setCacheFolder(folder.path());
  std::string error;
  ASSERT_TRUE(other.prepare(scene(), error));
  EXPECT_EQ(other.lastBake().source, Source::None);
  EXPECT_EQ(engine.log().errorCount(), 0u);
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> change;
  const char* message;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFileTest : public NavMeshDiskTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsReportedNamingTheFileThenBakedAndReplaced) {
  bake();
  damage(GetParam().change);
  // This call has a lasting effect: it refuses the file, bakes afresh and writes the result back,
  // which the second call below relies on. The error count is checked in between, so it covers
  // this one read.
  EXPECT_EQ(prepareElsewhere().source, Source::None);
  EXPECT_EQ(engine.log().errorCount(), 1u);
  EXPECT_TRUE(engine.log().contains(file().string())) << engine.log().text();
  EXPECT_TRUE(engine.log().contains(GetParam().message)) << engine.log().text();
  EXPECT_EQ(prepareElsewhere().source, Source::Disk) << "the fresh bake replaced the damaged file";
}

// Each change trips a different check. A flipped byte leaves the length right, so the content
// itself has to be verified; a cut of 10 bytes leaves the start intact; and a file with a foreign
// start is reported as such, not as damage.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(Damage{"FlippedByte", [](std::string& b) { b[b.size() / 2] ^= 0x40; }, "damaged"},
                      Damage{"Truncated", [](std::string& b) { b.resize(b.size() - 10); }, "length does not match"},
                      Damage{"TooShort", [](std::string& b) { b.resize(5); }, "too short"},
                      Damage{"NotOurs", [](std::string& b) { b.replace(0, 8, "NOTAMESH"); },
                             "not a navigation cache file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshDiskTest, OnlyPlainSceneNamesGetAFile) {
  NavMeshCache cache;
  cache.setFolder(folder.path());
  EXPECT_TRUE(cache.fileFor("level_2-b"));
  // Separators and dots are refused because the name becomes part of a path: "../prefs" would
  // otherwise point outside the cache folder.
  for (const char* name : {"", "../prefs", "a/b", "x.y", "levels\\2"}) EXPECT_FALSE(cache.fileFor(name)) << name;
}

struct BadArea {
  const char* name;
  const char* fields;
  const char* where;  // the area's object when the bake refuses, the JSON path when the field does
  const char* message;
};

void PrintTo(const BadArea& bad, std::ostream* out) { *out << bad.name; }

class BadAreaTest : public NavMeshTest, public ::testing::WithParamInterface<BadArea> {};

TEST_P(BadAreaTest, FailsTheSceneLoadNamingTheAreaAndTheSetting) {
  TestAssets assets;
  // The fields are pasted into the component's JSON object, so they must be whole members without
  // a trailing comma.
  assets.write("scenes/bad.json", std::string(R"({"objects": [{"name": "Level", "children": [{"name": "Sea",
    "components": [{"type": "NavigationArea", )") + GetParam().fields + "}]}]}]}");
  AssetFolder folder(assets.root());
  engine.setAssets(&folder);
  std::optional<std::string> failure = engine.loadSceneNow("bad");
  ASSERT_TRUE(failure);
  EXPECT_THAT(*failure, HasSubstr("assets/scenes/bad.json"));
  EXPECT_THAT(*failure, HasSubstr(GetParam().where));
  EXPECT_THAT(*failure, HasSubstr(GetParam().message));
}

constexpr const char* kAreaObject = "NavigationArea on '/Level/Sea'";
constexpr const char* kAreaFields = "/objects/0/children/0/components/0/";

// Bad values are caught at two stages. A cellSize of 1000 breaks the field's own range and is
// reported with its JSON path, while 0.005 lies within 0 to 100, passes the reader and is refused
// by the bake, which names the object.
INSTANTIATE_TEST_SUITE_P(
    Settings, BadAreaTest,
    ::testing::Values(
        BadArea{"ZeroWidth", R"("size": [0, 100])", kAreaObject, "size must be between 1 and 100000"},
        BadArea{"ZeroRadius", R"("agentRadius": 0)", kAreaFields,
                "agentRadius: 0 is out of range: expected 0.05 to 100 units"},
        BadArea{"NegativeHeight", R"("agentHeight": -2)", kAreaFields,
                "agentHeight: -2 is out of range: expected 0.05 to 100 units"},
        BadArea{"HugeCells", R"("cellSize": 1000)", kAreaFields,
                "cellSize: 1000 is out of range: expected 0 to 100 units"},
        BadArea{"TinyCells", R"("cellSize": 0.005)", kAreaObject, "cellSize must be 0 (automatic) or between 0.01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshTest, LoadedScenesAreBakedAsTheyAreBuilt) {
  TestAssets assets;
  assets.write("scenes/harbour.json", R"({"objects": [
    {"name": "Sea", "position": [0, 1.5, 0],
     "components": [{"type": "NavigationArea", "size": [150, 100], "agentRadius": 1.5, "agentHeight": 3}]},
    {"name": "Isle", "tag": "Grund", "position": [0, 0, 20],
     "components": [{"type": "BoxCollider", "size": [30, 10, 10]}]},
    {"name": "Ship", "position": [0, 1.5, -30],
     "components": [{"type": "NavigationAgent", "speed": 7, "acceleration": 30, "angularSpeed": 240,
                     "stoppingDistance": 1.5, "radius": 1.5, "isStopped": false}]}
  ]})");
  AssetFolder folder(assets.root());
  engine.setAssets(&folder);
  std::optional<std::string> failure = engine.loadSceneNow("harbour");
  ASSERT_FALSE(failure) << *failure;
  // No test code asked for a bake, so the report under this scene's name shows that the load made
  // it.
  EXPECT_EQ(navigation.lastBake().scene, "harbour");
  EXPECT_TRUE(navigation.hasMesh());
  auto* agent = scene().findPath("/Ship")->getComponent<NavigationAgent>();
  // The isle covers x -15 to 15 and z 15 to 25, right across the course from z = -30 to z = 40, so
  // arriving means having gone round it.
  agent->setDestination({0, 0, 40});
  runUntilArrived({agent}, 30.0f);
  EXPECT_EQ(agent->status(), NavigationAgent::Status::Arrived);
  Vector3 at = agent->transform().position();
  EXPECT_LE(distanceOnSea(at, {0, 0, 40}), 1.5f + 0.2f);
  // The ship keeps the height of 1.5 it was loaded with, although its destination has a height of
  // 0.
  EXPECT_EQ(at.y, 1.5f);
}

}  // namespace
}  // namespace bs::test
