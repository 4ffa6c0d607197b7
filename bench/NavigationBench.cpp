// Cost of moving a fleet of 15 ship agents one step through our layer and through a plain
// dtCrowd on the same mesh, and of baking the mesh of a large sea with islands.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PairedTiming.h"
#include "platform/core/MathConstants.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"

namespace bs {
namespace {

// Times the same fleet work twice: ships touring five route points through NavigationWorld inside
// an Engine, and a dtCrowd updated by hand. LayerFleet builds the scene, and its mesh data and
// crowd settings are handed to RawFleet, so both crowds sail the same water. Both constructors run
// 200 steps, which keeps set-up and the start from rest out of the timed loops. The last two
// benchmarks share one generated island layout: one bakes it on every iteration, the other bakes
// it to a file once and then loads that file into a fresh NavigationWorld each time.
constexpr float kStep = 0.02f;
constexpr int kAgents = 15;
constexpr float kAgentRadius = 2.0f;     // world units, as the level's sea
constexpr float kSpeed = 8.0f;           // units per second
constexpr float kAcceleration = 20.0f;   // units per second squared
// Used by both fleets, as the layer agents' setting and as the arrival test in RawFleet::step, so
// their routes turn at the same distance.
constexpr float kStoppingDistance = 3.0f;

struct Island {
  Vector3 center;
  float radius;
};
const Island kIslands[] = {{{30, 0, 20}, 12}, {{-40, 0, -30}, 14}, {{0, 0, 60}, 10}, {{60, 0, -50}, 9}, {{-60, 0, 50}, 11}};
const Vector3 kRoute[] = {{-85, 0, -85}, {85, 0, -70}, {75, 0, 85}, {-80, 0, 75}, {0, 0, 0}};
// Must match the number of points in kRoute, since both fleets wrap their index with it.
constexpr int kRouteLength = 5;

// Puts the ships 12 units apart in one row, agent 0 at x = -84 and agent 14 at x = 84. With a
// radius of 2 that leaves 8 units of water between neighbours.
Vector3 startOf(int agent) { return {-84.0f + 12.0f * static_cast<float>(agent), 0.0f, -92.0f}; }

// Sails the route, setting its destination every step as the game's ships do.
struct Patrol : Component {
  int next = 0;
  void onFixedStep() override {
    auto* agent = getComponent<NavigationAgent>();
    if (agent->status() == NavigationAgent::Status::Arrived) next = (next + 1) % kRouteLength;
    agent->setDestination(kRoute[next]);
  }
};

struct LayerFleet {
  NavigationWorld navigation;  // outlives the engine's scene
  Engine engine;

  LayerFleet() {
    engine.log().setEcho(false);
    registerNavigationComponents(engine.types());
    engine.addTag("Grund");
    navigation.attach(engine);
    Scene& scene = engine.scene();
    auto& area = scene.createObject("Sea").addComponent<NavigationArea>();
    area.size = {200, 200};
    area.agentRadius = kAgentRadius;
    for (const Island& island : kIslands) {
      SceneObject& land = scene.createObject("Island");
      land.setTag("Grund");
      land.transform().setPosition(island.center);
      land.addComponent<NavigationObstacle>().radius = island.radius;
    }
    for (int i = 0; i < kAgents; ++i) {
      SceneObject& ship = scene.createObject("Ship");
      ship.transform().setPosition(startOf(i));
      auto& agent = ship.addComponent<NavigationAgent>();
      agent.speed = kSpeed;
      agent.acceleration = kAcceleration;
      agent.stoppingDistance = kStoppingDistance;
      // Spreads the first destinations: agent 7 starts on point 2, and three ships share each
      // point instead of all fifteen crowding one.
      ship.addComponent<Patrol>().next = i % kRouteLength;
    }
    // Four seconds of game time; at 20 units per second squared a ship needs only 0.4 s to reach
    // its speed of 8.
    for (int i = 0; i < 200; ++i) step();
  }

  void step() { engine.frame(kStep); }
};

// Objects from Detour's dtAlloc functions must go back through the matching dtFree functions, not
// through delete.
struct DetourFree {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// The same mesh, agents and crowd settings on a dtCrowd driven directly.
struct RawFleet {
  // The order of these three matters: members are destroyed in reverse, so the crowd and the query
  // go before the mesh they point to.
  std::unique_ptr<dtNavMesh, DetourFree> mesh{dtAllocNavMesh()};
  std::unique_ptr<dtNavMeshQuery, DetourFree> query{dtAllocNavMeshQuery()};
  std::unique_ptr<dtCrowd, DetourFree> crowd{dtAllocCrowd()};
  dtQueryFilter filter;
  int indices[kAgents] = {};
  int next[kAgents] = {};
  float targets[kAgents][3] = {};
  bool ready = false;

  RawFleet(const std::vector<unsigned char>& data, const CrowdSettings& settings) {
    // With DT_TILE_FREE_DATA the mesh takes the tile over and later releases it with dtFree, so
    // the bytes are copied into dtAlloc memory first. If init fails, ownership has not passed: the
    // tile is freed here and ready stays false for the caller to check.
    auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    std::memcpy(tile, data.data(), data.size());
    if (dtStatusFailed(mesh->init(tile, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
      dtFree(tile);
      return;
    }
    query->init(mesh.get(), NavigationWorld::kQueryNodes);
    crowd->init(NavigationWorld::kMaxAgents, kAgentRadius * 4.0f, mesh.get());
    // Starts from the values already in slot 0 and overwrites just the four that CrowdSettings
    // supplies. The agents use this slot because parameters{} below leaves obstacleAvoidanceType
    // at zero.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = static_cast<unsigned char>(settings.avoidanceDivisions);
    avoidance.adaptiveRings = static_cast<unsigned char>(settings.avoidanceRings);
    avoidance.adaptiveDepth = static_cast<unsigned char>(settings.avoidanceDepth);
    avoidance.horizTime = settings.avoidanceHorizon;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Half extents, so the search box is 8 by 6 by 8 units round the start. The agent is added at
    // the nearest mesh point found in it.
    const float extents[3] = {kAgentRadius * 2.0f, 3.0f, kAgentRadius * 2.0f};
    for (int i = 0; i < kAgents; ++i) {
      Vector3 start = startOf(i);
      const float at[3] = {start.x, 0.0f, start.z};
      float onMesh[3];
      dtPolyRef polygon = 0;
      query->findNearestPoly(at, extents, &filter, &polygon, onMesh);
      dtCrowdAgentParams parameters{};
      parameters.radius = kAgentRadius;
      parameters.height = 2.0f;
      parameters.maxSpeed = kSpeed;
      parameters.maxAcceleration = kAcceleration;
      // The settings count in agent radii: a queryRadii of 6 would give a range of 12 units.
      parameters.collisionQueryRange = kAgentRadius * settings.queryRadii;
      parameters.pathOptimizationRange = kAgentRadius * settings.pathOptimizationRadii;
      parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                               DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
      parameters.separationWeight = settings.separationWeight;
      indices[i] = crowd->addAgent(onMesh, &parameters);
      next[i] = i % kRouteLength;
      request(i);
    }
    ready = true;
    for (int i = 0; i < 200; ++i) step();
  }

  // Reads next[i] and indices[i], so both must be set first. The route point is snapped to the
  // mesh and kept in targets, and step() measures arrival against that snapped point, so a route
  // point slightly off the mesh can still be reached.
  void request(int i) {
    const float extents[3] = {kAgentRadius * 2.0f, 3.0f, kAgentRadius * 2.0f};
    const float at[3] = {kRoute[next[i]].x, 0.0f, kRoute[next[i]].z};
    dtPolyRef polygon = 0;
    query->findNearestPoly(at, extents, &filter, &polygon, targets[i]);
    crowd->requestMoveTarget(indices[i], polygon, targets[i]);
  }

  // Arrival is judged on the positions left by the previous update, in x and z only, so a ship
  // gets its next point before the crowd moves. A ship 3.0 units away has arrived, one 3.1 away
  // has not. A target is requested only on arrival, while Patrol sets one every step.
  void step() {
    for (int i = 0; i < kAgents; ++i) {
      const float* at = crowd->getAgent(indices[i])->npos;
      if (std::hypot(at[0] - targets[i][0], at[2] - targets[i][2]) <= kStoppingDistance) {
        next[i] = (next[i] + 1) % kRouteLength;
        request(i);
      }
    }
    crowd->update(kStep, nullptr);
  }
};

// Bakes again from the input the fleet's own world gathers. The scene must hold a NavigationArea,
// which LayerFleet's constructor creates.
std::vector<unsigned char> bakedMeshOf(LayerFleet& fleet) {
  Scene& scene = fleet.engine.scene();
  return NavMeshBaker::bake(fleet.navigation.bakeInput(scene, *scene.findComponent<NavigationArea>())).data;
}

void CrowdStep15AgentsThroughLayer(benchmark::State& state) {
  LayerFleet fleet;
  for (auto _ : state) fleet.step();
  // A count below 15 would mean that the time covers less work than the benchmark's name says.
  state.counters["agents"] = static_cast<double>(fleet.navigation.crowdSize());
}
BENCHMARK(CrowdStep15AgentsThroughLayer)->Unit(benchmark::kMicrosecond);

void CrowdStep15AgentsRawDetour(benchmark::State& state) {
  LayerFleet source;
  RawFleet fleet(bakedMeshOf(source), source.navigation.crowdSettings());
  if (!fleet.ready) {
    state.SkipWithError("the mesh did not load");
    return;
  }
  for (auto _ : state) fleet.step();
}
BENCHMARK(CrowdStep15AgentsRawDetour)->Unit(benchmark::kMicrosecond);

// Both fleets stepped in turn in the same run.
void CrowdLayerOverRawDetour(benchmark::State& state) {
  LayerFleet layer;
  RawFleet raw(bakedMeshOf(layer), layer.navigation.crowdSettings());
  if (!raw.ready) {
    state.SkipWithError("the mesh did not load");
    return;
  }
  // The benchmark's own time covers both steps together; the comparison is in the counters that
  // timeInTurn sets.
  timeInTurn(state, [&] { layer.step(); }, [&] { raw.step(); });
}
BENCHMARK(CrowdLayerOverRawDetour)->Unit(benchmark::kMicrosecond);

// A 1000 x 1000 sea with 36 islands of 8 to 40 units radius on a jittered grid.
constexpr float kLargeSea = 1000.0f;
// The jitter runs from -30 to 29, so centres in neighbouring cells stay at least 109 units apart
// and two islands of radius 40 still leave a channel of 29. The outermost shore reaches 490 at
// most, inside the sea's edge at 500.
std::vector<Island> largeSeaIslands() {
  std::vector<Island> islands;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      // Unsigned wrap-around is well defined, so every call yields the same layout. Cell 1 gives
      // remainders 1, 49 and 12: jitter -29 and 19, hence centre (-281, -401) and radius 20.
      unsigned mix = static_cast<unsigned>(row * 6 + column) * 2654435761u;
      float jitterX = static_cast<float>(mix % 60u) - 30.0f;
      float jitterZ = static_cast<float>((mix >> 8) % 60u) - 30.0f;
      islands.push_back({{-420.0f + 168.0f * static_cast<float>(column) + jitterX, 0.0f,
                          -420.0f + 168.0f * static_cast<float>(row) + jitterZ},
                         8.0f + static_cast<float>((mix >> 16) % 33u)});
    }
  }
  return islands;
}

NavMeshBakeInput largeSea() {
  NavMeshBakeInput input;
  input.width = kLargeSea;
  input.depth = kLargeSea;
  input.agentRadius = kAgentRadius;
  for (const Island& island : largeSeaIslands()) {
    std::vector<Vector3> outline;
    // The 16 corners lie on the circle, so the sides cut slightly inside it, by about 0.8 units at
    // radius 40.
    for (int k = 0; k < 16; ++k) {
      float angle = kTwoPi * static_cast<float>(k) / 16.0f;
      outline.push_back({island.center.x + std::cos(angle) * island.radius, 0.0f,
                         island.center.z + std::sin(angle) * island.radius});
    }
    input.obstacles.push_back(std::move(outline));
  }
  return input;
}

void BakeSeaMesh1000x1000With36Islands(benchmark::State& state) {
  NavMeshBakeInput input = largeSea();
  int polygons = 0;
  std::vector<double> times;
  for (auto _ : state) {
    // Timed by hand as well to get a median, which one slow bake hardly shifts. The clock stops
    // before the result is freed.
    auto started = std::chrono::steady_clock::now();
    NavMeshBaker::Result result = NavMeshBaker::bake(input);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (!result.error.empty()) {
      state.SkipWithError(result.error.c_str());
      return;
    }
    polygons = result.polygons;
    benchmark::DoNotOptimize(result.data.data());
  }
  state.counters["polygons"] = polygons;
  state.counters["median_ms"] = median(times);
}
BENCHMARK(BakeSeaMesh1000x1000With36Islands)->Unit(benchmark::kMillisecond);

// What loading that level costs once its bake is in the cache folder: reading and checking
// the file and setting up Detour, as a fresh run of the game does.
void LoadSeaMesh1000x1000FromDiskCache(benchmark::State& state) {
  Engine engine;
  engine.log().setEcho(false);
  registerNavigationComponents(engine.types());
  engine.addTag("Grund");
  Scene& scene = engine.scene();
  auto& area = scene.createObject("Sea").addComponent<NavigationArea>();
  area.size = {kLargeSea, kLargeSea};
  area.agentRadius = kAgentRadius;
  for (const Island& island : largeSeaIslands()) {
    SceneObject& land = scene.createObject("Island");
    land.setTag("Grund");
    land.transform().setPosition(island.center);
    land.addComponent<NavigationObstacle>().radius = island.radius;
  }
  // The random suffix keeps this run from picking up a cache file left by another.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("broadside-bench-navmesh-" + std::to_string(std::random_device{}()));
  auto prepared = [&](NavigationWorld& world) {
    world.setCacheFolder(folder);
    world.setDiskCacheBudget(0.0);  // every bake goes to the file
    std::string error;
    return world.prepare(scene, error) && world.hasMesh();
  };
  // Has to run before the loop, as it writes the file that the timed worlds read.
  NavigationWorld first;
  if (!prepared(first)) {
    state.SkipWithError("the large sea did not bake");
    return;
  }
  std::vector<double> times;
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    NavigationWorld world;
    // Without the source check, a cache miss would quietly time a fresh bake instead of a load.
    bool loaded = prepared(world) && world.lastBake().source == NavMeshCache::Source::Disk;
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (!loaded) {
      state.SkipWithError("the mesh was not read from the cache file");
      // Leaves the loop without returning, so the cache folder is still removed below.
      break;
    }
  }
  // The error_code overload reports a failed removal here instead of throwing.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  state.counters["median_ms"] = median(times);
}
BENCHMARK(LoadSeaMesh1000x1000FromDiskCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bs
