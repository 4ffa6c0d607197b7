/*
 * Builds one scene's navigable water from its area and land, then steers ships over it with a
 * Detour crowd. A scene goes through prepare, which drops the old mesh, fetches or bakes a new one
 * and raises the epoch; the agents' indices belong to the crowd of one epoch. Each fixed step,
 * update brings the agents of the scene into the crowd, takes over changed settings, transforms
 * and destinations, advances the crowd once, and then writes positions back and judges arrival.
 * That order matters: targets must be set before the crowd moves, and results are read only
 * afterwards. The queries read the same mesh and agent states without changing them.
 */
#include "platform/navigation/NavigationWorld.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/MathConstants.h"
#include "platform/core/NumberFormat.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/navigation/NavigationObstacle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineTags.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace bs {

namespace {

// Detour objects come from Detour's own allocator, so they must go back through its matching free
// functions and not through delete.
struct DetourFree {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <typename T>
using DetourPtr = std::unique_ptr<T, DetourFree>;

// Height is left out, so a point on a cliff and the water straight below it are at distance 0.
float distanceOnSea(const float* a, const float* b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }
float distanceOnSea(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string describe(Vector3 p) {
  return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ", " + formatNumber(p.z) + ")";
}

}  // namespace

// A baked mesh with its query object and crowd.
struct NavigationWorld::Mesh {
  // Members are destroyed in reverse order: the crowd and the query go first, and the mesh they
  // point into goes last. Keep navMesh declared before them.
  DetourPtr<dtNavMesh> navMesh;
  DetourPtr<dtNavMeshQuery> query;
  DetourPtr<dtCrowd> crowd;
  dtQueryFilter filter;
  float seaLevel = 0.0f;
  float agentRadius = 2.0f;
  float agentHeight = 2.0f;
  float maxAgentRadius = 8.0f;
  // The vertical half is padded by the agent's height plus 1, so the search box has depth although
  // the sea is flat.
  float wholeExtents[3] = {0, 0, 0};  // half size of a box round the whole mesh

  // The nearest point of the mesh: first close by, then anywhere.
  bool nearest(const float* point, float* onMesh, dtPolyRef& polygon) const {
    // These are half sizes: with radius 2 and height 2 the first search covers 4 units to each
    // side and 3 up and down.
    const float near[3] = {agentRadius * 2.0f, agentHeight + 1.0f, agentRadius * 2.0f};
    polygon = 0;
    // Detour reports success even when the box holds no polygon, and then leaves the reference 0,
    // so both are tested.
    if (dtStatusSucceed(query->findNearestPoly(point, near, &filter, &polygon, onMesh)) && polygon) return true;
    // The box is as wide as the whole mesh to each side of the point, and its height grows by the
    // point's distance from the sea. For a 200 unit wide area it reaches 200 units each way, so a
    // point more than 300 from the centre still finds nothing.
    const float anywhere[3] = {wholeExtents[0] * 2.0f, wholeExtents[1] + std::fabs(point[1] - seaLevel),
                               wholeExtents[2] * 2.0f};
    return dtStatusSucceed(query->findNearestPoly(point, anywhere, &filter, &polygon, onMesh)) && polygon;
  }
};

// What the world keeps for one agent.
struct NavigationWorld::AgentState {
  NavigationAgent* agent = nullptr;
  // Means something only together with epoch: the same number in a later crowd may belong to
  // another ship. -1 is outside the crowd.
  int crowdIndex = -1;
  std::uint32_t epoch = 0;
  Vector3 lastWritten;     // the object's position as the crowd last left it
  bool written = false;
  // The point as the agent gave it, which may be on land; target holds the water point chosen for
  // it.
  Vector3 requested;       // the destination last searched for
  bool hasRequest = false;
  float target[3] = {0, 0, 0};  // where on the water that search aims
  NavigationAgent::Status status = NavigationAgent::Status::Idle;
  bool warnedOffMesh = false;
  bool warnedFull = false;
  bool warnedUnreachable = false;  // until it next arrives somewhere
  // -1 lies outside the clamped ranges, so it differs from whatever syncParameters computes and
  // forces the first update.
  float speed = -1.0f;  // the parameters last given to the crowd
  float acceleration = -1.0f;
  float radius = -1.0f;
};

// Constructor and destructor are defined here because the unique_ptr members need the complete
// Mesh and AgentState, which exist only in this file.
NavigationWorld::NavigationWorld() = default;

NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::attach(Engine& engine) {
  engine.services().navigation = this;
  // The hook keeps a plain pointer to this world; a false result hands the error text to the
  // engine.
  engine.addSceneReadyHook([this](Scene& scene, std::string& error) { return prepare(scene, error); });
}

bool NavigationWorld::hasMesh() const { return mesh_ != nullptr; }

// --- baking ------------------------------------------------------------------------------

NavMeshBakeInput NavigationWorld::bakeInput(const Scene& scene, const NavigationArea& area) const {
  NavMeshBakeInput input;
  input.center = area.transform().position();
  input.width = area.size.x;
  // The area's size is two-dimensional: its y is the extent along the world's z axis.
  input.depth = area.size.y;
  input.agentRadius = area.agentRadius;
  input.agentHeight = area.agentHeight;
  input.cellSize = area.cellSize;
  for (const SceneObject* land : scene.findAllWithTag(EngineTags::kLand)) {
    // An object can contribute both its collider shapes and its obstacle footprints; the two lists
    // are simply appended.
    if (obstacleShapes_) obstacleShapes_(*land, input.obstacles);
    for (const NavigationObstacle* obstacle : land->getComponents<NavigationObstacle>()) {
      std::vector<Vector3> points = obstacle->worldPoints();
      if (!points.empty()) input.obstacles.push_back(std::move(points));
    }
  }
  return input;
}

// The old mesh is gone before anything can fail, so after an error there is no mesh at all.
// meshScene_ already names this scene then, which keeps update from baking it again at every step.
bool NavigationWorld::prepare(Scene& scene, std::string& error) {
  // A new mesh: the old crowd goes, and agents join the new one at their next step.
  mesh_.reset();
  ++epoch_;
  meshScene_ = &scene;
  // The fresh report says hasMesh false, and stays so for a scene without an area or after a
  // failure.
  report_ = BakeReport{scene.name()};
  for (auto& state : agents_) state->crowdIndex = -1;
  const NavigationArea* area = scene.findComponent<NavigationArea>();
  if (!area) return true;

  NavMeshBakeInput input = bakeInput(scene, *area);
  std::string where = "NavigationArea on '" + area->object().path() + "': ";
  // Checked before the cache is asked, so unusable settings are neither looked up nor stored.
  if (std::string problem = NavMeshBaker::check(input); !problem.empty()) {
    error = where + problem;
    return false;
  }
  auto started = std::chrono::steady_clock::now();
  std::uint64_t hash = input.hash();
  NavMeshCache::Source source = NavMeshCache::Source::None;
  std::optional<std::vector<unsigned char>> data = cache_.find(scene.name(), hash, scene.log(), source);
  // Stays 0 when the data comes from the cache; the count is then read from the tile's header
  // further down.
  int polygons = 0;
  if (!data) {
    NavMeshBaker::Result baked = NavMeshBaker::bake(input);
    if (!baked.error.empty()) {
      error = where + baked.error;
      return false;
    }
    polygons = baked.polygons;
    data = std::move(baked.data);
    // Counts from before the hash and the cache lookup. With the default budget of 20 ms, a bake
    // that took 35 ms is also meant for the disk, one that took 12 ms is not.
    double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    cache_.store(scene.name(), hash, *data, took > diskBudgetMilliseconds_, scene.log());
  }

  auto mesh = std::make_unique<Mesh>();
  mesh->seaLevel = input.center.y;
  mesh->agentRadius = input.agentRadius;
  mesh->agentHeight = input.agentHeight;
  // The upper limit for a single ship's own radius: an area radius of 2 allows ships up to 8. The
  // crowd is set up for this size, and syncParameters clamps to it.
  mesh->maxAgentRadius = input.agentRadius * 4.0f;
  mesh->wholeExtents[0] = input.width * 0.5f;
  mesh->wholeExtents[1] = input.agentHeight + 1.0f;
  mesh->wholeExtents[2] = input.depth * 0.5f;
  mesh->navMesh.reset(dtAllocNavMesh());
  // The tile has to come from dtAlloc because the mesh will release it with dtFree; the vector's
  // memory could not be handed over.
  auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data->size()), DT_ALLOC_PERM));
  if (!mesh->navMesh || !tile) {
    dtFree(tile);
    error = where + "out of memory for the navigation mesh";
    return false;
  }
  std::memcpy(tile, data->data(), data->size());
  // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds. When init fails it is still
  // ours and is freed here.
  if (dtStatusFailed(mesh->navMesh->init(tile, static_cast<int>(data->size()), DT_TILE_FREE_DATA))) {
    dtFree(tile);
    error = where + "the baked mesh was refused by Detour";
    return false;
  }
  mesh->query.reset(dtAllocNavMeshQuery());
  mesh->crowd.reset(dtAllocCrowd());
  if (!mesh->query || dtStatusFailed(mesh->query->init(mesh->navMesh.get(), kQueryNodes)) || !mesh->crowd ||
      !mesh->crowd->init(kMaxAgents, mesh->maxAgentRadius, mesh->navMesh.get())) {
    error = where + "out of memory for the crowd";
    return false;
  }
  // The mesh is published only when mesh, query and crowd are all ready, so a non-null mesh_
  // implies all three. applyAvoidance reads mesh_ and must come after this.
  mesh_ = std::move(mesh);
  applyAvoidance();
  if (polygons == 0) {
    const dtNavMesh& navMesh = *mesh_->navMesh;
    const dtMeshTile* only = navMesh.getTile(0);
    polygons = only && only->header ? only->header->polyCount : 0;
  }
  report_.source = source;
  report_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  report_.polygons = polygons;
  report_.hasMesh = true;
  return true;
}

std::optional<Vector3> NavigationWorld::nearestWater(Vector3 point) const {
  if (!mesh_) return std::nullopt;
  // The point's real height is used here, unlike in reaches and route; the wider search in nearest
  // allows for the difference.
  const float at[3] = {point.x, point.y, point.z};
  float onMesh[3];
  dtPolyRef polygon = 0;
  if (!mesh_->nearest(at, onMesh, polygon)) return std::nullopt;
  return Vector3{onMesh[0], onMesh[1], onMesh[2]};
}

// Polygons joined by links are what a path search walks, so the water connected to the
// start is flooded once instead of searching a path to every polygon near the goal.
bool NavigationWorld::reaches(Vector3 from, Vector3 to, float within) const {
  // Written as a negated comparison so that NaN is refused along with negative distances.
  if (!mesh_ || !(within >= 0.0f)) return false;
  const float start[3] = {from.x, mesh_->seaLevel, from.z};
  const float goal[3] = {to.x, mesh_->seaLevel, to.z};
  float onMesh[3];
  dtPolyRef first = 0;
  if (!mesh_->nearest(start, onMesh, first)) return false;
  const dtNavMesh& navMesh = *mesh_->navMesh;
  std::vector<dtPolyRef> open{first};
  // A polygon is marked when it is queued, not when it is visited, so it enters the list once and
  // the flood ends even round an island.
  std::unordered_set<dtPolyRef> seen{first};
  while (!open.empty()) {
    dtPolyRef polygon = open.back();
    open.pop_back();
    float closest[3];
    // Measured to the closest point of the polygon, not its centre. For a goal 12 units inland,
    // within 15 succeeds as soon as connected water comes that near, and within 10 fails there.
    if (dtStatusSucceed(mesh_->query->closestPointOnPoly(polygon, goal, closest, nullptr)) &&
        distanceOnSea(closest, goal) <= within) {
      return true;
    }
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unchecked lookup is allowed because the references come from nearest or from the mesh's
    // own links, and the mesh does not change during the flood.
    navMesh.getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
    for (unsigned int link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      // A reference of 0 is a link to no polygon.
      dtPolyRef next = tile->links[link].ref;
      if (next && seen.insert(next).second) open.push_back(next);
    }
  }
  return false;
}

std::vector<Vector3> NavigationWorld::route(Vector3 from, Vector3 to) const {
  std::vector<Vector3> corners;
  if (!mesh_) return corners;
  const float start[3] = {from.x, mesh_->seaLevel, from.z};
  const float goal[3] = {to.x, mesh_->seaLevel, to.z};
  float startOnMesh[3];
  float goalOnMesh[3];
  dtPolyRef first = 0;
  dtPolyRef last = 0;
  if (!mesh_->nearest(start, startOnMesh, first) || !mesh_->nearest(goal, goalOnMesh, last)) return corners;
  // A path through more than 512 polygons is cut there and then treated like a partial one: it
  // ends on the last polygon kept.
  constexpr int kMaxPolygons = 512;
  std::vector<dtPolyRef> polygons(kMaxPolygons);
  int count = 0;
  mesh_->query->findPath(first, last, startOnMesh, goalOnMesh, &mesh_->filter, polygons.data(), &count, kMaxPolygons);
  if (count == 0) return corners;
  // A partial path ends on the polygon nearest the goal: aim at the goal's nearest point there.
  float end[3] = {goalOnMesh[0], goalOnMesh[1], goalOnMesh[2]};
  if (polygons[count - 1] != last) mesh_->query->closestPointOnPoly(polygons[count - 1], goal, end, nullptr);
  constexpr int kMaxCorners = 128;
  std::vector<float> points(kMaxCorners * 3);
  int cornerCount = 0;
  // Turns the chain of polygons into the corners of the taut line through it, start and end
  // included, at most 128 of them.
  if (dtStatusFailed(mesh_->query->findStraightPath(startOnMesh, end, polygons.data(), count, points.data(), nullptr,
                                                    nullptr, &cornerCount, kMaxCorners))) {
    return corners;
  }
  for (int i = 0; i < cornerCount; ++i) corners.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
  return corners;
}

// --- agents ------------------------------------------------------------------------------

void NavigationWorld::addAgent(NavigationAgent& agent) {
  // Adding the same agent twice changes nothing.
  if (byAgent_.count(&agent)) return;
  auto state = std::make_unique<AgentState>();
  state->agent = &agent;
  // The map borrows the pointer while agents_ owns the state. States live on the heap, so the
  // pointer holds when the vector grows.
  byAgent_[&agent] = state.get();
  agents_.push_back(std::move(state));
}

void NavigationWorld::removeAgent(NavigationAgent& agent) {
  auto found = byAgent_.find(&agent);
  if (found == byAgent_.end()) return;
  // The crowd slot is given up first, while the state still knows its index; the state itself is
  // destroyed last.
  leave(*found->second);
  byAgent_.erase(found);
  std::erase_if(agents_, [&](const auto& state) { return state->agent == &agent; });
}

NavigationWorld::AgentState* NavigationWorld::stateOf(const NavigationAgent& agent) const {
  auto found = byAgent_.find(&agent);
  return found == byAgent_.end() ? nullptr : found->second;
}

// True only for an index handed out by the present crowd; code that passes an index to the crowd
// relies on this.
bool NavigationWorld::joined(const AgentState& state) const {
  return mesh_ && state.crowdIndex >= 0 && state.epoch == epoch_;
}

// Can be called repeatedly. When the mesh was replaced, the old slot vanished with its crowd, so
// only the index is cleared.
void NavigationWorld::leave(AgentState& state) {
  if (joined(state)) mesh_->crowd->removeAgent(state.crowdIndex);
  state.crowdIndex = -1;
}

// Needs mesh_ to exist and the agent to be outside the crowd. On failure the state stays unjoined,
// and update tries again at the next step.
bool NavigationWorld::join(AgentState& state, Log& log) {
  NavigationAgent& agent = *state.agent;
  Transform& transform = agent.transform();
  Vector3 position = transform.position();
  const float at[3] = {position.x, mesh_->seaLevel, position.z};
  float onMesh[3];
  dtPolyRef polygon = 0;
  if (!mesh_->nearest(at, onMesh, polygon)) {
    // Joining is retried every step, so the error is logged once and armed again only after a
    // successful join.
    if (!state.warnedOffMesh) {
      log.error("NavigationAgent on '" + agent.object().path() + "': no water near " + describe(position));
    }
    state.warnedOffMesh = true;
    return false;
  }
  dtCrowdAgentParams parameters{};
  parameters.height = mesh_->agentHeight;
  parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                           DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  parameters.obstacleAvoidanceType = 0;
  parameters.queryFilterType = 0;
  parameters.userData = &agent;
  // A changed radius alone is enough to make syncParameters send the full set.
  state.radius = -1.0f;  // filled in by syncParameters
  int index = mesh_->crowd->addAgent(onMesh, &parameters);
  if (index < 0) {
    if (!state.warnedFull) {
      log.error("NavigationAgent on '" + agent.object().path() + "': the crowd is full (" +
                std::to_string(kMaxAgents) + " agents)");
    }
    state.warnedFull = true;
    return false;
  }
  state.crowdIndex = index;
  state.epoch = epoch_;
  state.warnedOffMesh = false;
  // The new crowd agent has no target, so the earlier request is forgotten and steer asks for the
  // destination again.
  state.hasRequest = false;
  state.status = NavigationAgent::Status::Idle;
  state.speed = state.acceleration = -1.0f;
  syncParameters(state);
  // An object placed off the water starts from the nearest water.
  transform.setPosition({onMesh[0], position.y, onMesh[2]});
  // Read back instead of copied, because followTransform compares exactly with what the transform
  // returns.
  state.lastWritten = transform.position();
  state.written = true;
  return true;
}

void NavigationWorld::syncParameters(AgentState& state) {
  const NavigationAgent& agent = *state.agent;
  // With an area radius of 2 and a limit of 8, an agent radius of 0 gives 2, 3 gives 3 and 12
  // gives 8.
  float radius = agent.radius > 0.0f ? std::min(agent.radius, mesh_->maxAgentRadius) : mesh_->agentRadius;
  float speed = std::clamp(agent.speed, 0.0f, 1000.0f);
  float acceleration = std::clamp(agent.acceleration, 0.0f, 10000.0f);
  // NaN passes through clamp unchanged. One such value holds back the whole set, and the crowd
  // keeps what it was last given.
  if (!std::isfinite(radius) || !std::isfinite(speed) || !std::isfinite(acceleration)) return;
  if (radius == state.radius && speed == state.speed && acceleration == state.acceleration) return;
  // Starts from the crowd's current parameters so that height, flags and user data set in join
  // survive.
  dtCrowdAgentParams parameters = mesh_->crowd->getAgent(state.crowdIndex)->params;
  parameters.radius = radius;
  parameters.maxSpeed = speed;
  parameters.maxAcceleration = acceleration;
  parameters.collisionQueryRange = radius * settings_.queryRadii;
  parameters.pathOptimizationRange = radius * settings_.pathOptimizationRadii;
  parameters.separationWeight = settings_.separationWeight;
  mesh_->crowd->updateAgentParameters(state.crowdIndex, &parameters);
  state.radius = radius;
  state.speed = speed;
  state.acceleration = acceleration;
}

void NavigationWorld::setCrowdSettings(const CrowdSettings& settings) {
  std::string refusal = settings.refusal();
  if (!refusal.empty()) throw std::invalid_argument(refusal);
  settings_ = settings;
  // Without a mesh the settings just wait; prepare applies them to the next crowd.
  if (!mesh_) return;
  applyAvoidance();
  for (auto& state : agents_) {
    if (!joined(*state)) continue;
    // The crowd settings are not among the values syncParameters compares, so without this
    // unchanged agents would be skipped.
    state->radius = -1.0f;  // given to the crowd again at once
    syncParameters(*state);
  }
}

void NavigationWorld::applyAvoidance() {
  // Set 0 is the one join assigns to each agent. It is copied first, so the fields not named here
  // keep their values.
  dtObstacleAvoidanceParams parameters = *mesh_->crowd->getObstacleAvoidanceParams(0);
  parameters.adaptiveDivs = static_cast<unsigned char>(settings_.avoidanceDivisions);
  parameters.adaptiveRings = static_cast<unsigned char>(settings_.avoidanceRings);
  parameters.adaptiveDepth = static_cast<unsigned char>(settings_.avoidanceDepth);
  parameters.horizTime = settings_.avoidanceHorizon;
  mesh_->crowd->setObstacleAvoidanceParams(0, &parameters);
}

// The comparison is exact on purpose: any change in x or z since the last write counts as a jump,
// while a change of height does not. Joining anew can fail, so the caller must check joined
// afterwards.
void NavigationWorld::followTransform(AgentState& state, Log& log) {
  Vector3 position = state.agent->transform().position();
  if (!state.written || (position.x == state.lastWritten.x && position.z == state.lastWritten.z)) return;
  // Moved by code or by a script: a jump to the new place, not a sail there.
  leave(state);
  join(state, log);
}

bool NavigationWorld::warp(NavigationAgent& agent) {
  AgentState* state = stateOf(agent);
  if (!mesh_) return false;
  if (!state || &agent.scene() != meshScene_) return nearestWater(agent.transform().position()).has_value();
  Log& log = agent.scene().log();
  // Leaving first frees the agent's own slot, so a warp also works when the crowd is full.
  leave(*state);
  return join(*state, log);
}

void NavigationWorld::steer(AgentState& state, Log& log) {
  const NavigationAgent& agent = *state.agent;
  using Status = NavigationAgent::Status;
  if (!agent.hasDestination() || agent.isStopped) {
    // The status limits this to the step in which the agent stops; later steps find it Idle
    // already.
    if (state.status != Status::Idle) mesh_->crowd->resetMoveTarget(state.crowdIndex);
    state.status = Status::Idle;
    // Forgetting the request makes the agent search again when it is released, even for the same
    // destination.
    state.hasRequest = false;
    return;
  }
  Vector3 destination = agent.destination();
  // Compared with the point last searched for, not with the previous step, so slow drift adds up:
  // a target creeping 0.2 units a step is ignored at 0.2 and 0.4 and searched anew at 0.6.
  bool sameAsAsked = state.hasRequest && distanceOnSea(destination, state.requested) <= kRetargetDistance;
  // Arrived and Unreachable also stay as they are here, until the destination moves far enough or
  // the agent is stopped or joins again.
  if (sameAsAsked && state.status != Status::Idle) return;
  request(state, destination, log);
}

void NavigationWorld::request(AgentState& state, Vector3 destination, Log& log) {
  // Stored before the search, since markUnreachable logs this point and steer must not repeat a
  // failed request every step.
  state.requested = destination;
  state.hasRequest = true;
  const float at[3] = {destination.x, mesh_->seaLevel, destination.z};
  dtPolyRef polygon = 0;
  // Success only means that the crowd accepted the request. The path is searched during later
  // crowd updates, and judge reads the outcome.
  if (!mesh_->nearest(at, state.target, polygon) ||
      !mesh_->crowd->requestMoveTarget(state.crowdIndex, polygon, state.target)) {
    markUnreachable(state, log);
    return;
  }
  state.status = NavigationAgent::Status::Moving;
}

void NavigationWorld::markUnreachable(AgentState& state, Log& log) {
  // Dropping the target keeps the ship from sailing a partial path to a dead end.
  mesh_->crowd->resetMoveTarget(state.crowdIndex);
  // Game code sets its destination every step, so a moving target would give a line per
  // search: one line until the agent next arrives somewhere.
  if (!state.warnedUnreachable) {
    state.warnedUnreachable = true;
    log.info("NavigationAgent on '" + state.agent->object().path() + "': no water path to " +
             describe(state.requested) + "; waiting");
  }
  state.status = NavigationAgent::Status::Unreachable;
}

void NavigationWorld::writeTransform(AgentState& state, float seconds) {
  const dtCrowdAgent* crowdAgent = mesh_->crowd->getAgent(state.crowdIndex);
  Transform& transform = state.agent->transform();
  Vector3 position = transform.position();
  // A ship at rest does not touch its transform.
  if (position.x != crowdAgent->npos[0] || position.z != crowdAgent->npos[2]) {
    transform.setPosition({crowdAgent->npos[0], position.y, crowdAgent->npos[2]});
  }
  state.lastWritten = transform.position();
  state.written = true;

  float vx = crowdAgent->vel[0];
  float vz = crowdAgent->vel[2];
  // Below 0.001 units per second the direction is mostly noise, so the ship keeps its heading.
  if (vx * vx + vz * vz < 1e-6f) return;
  Vector3 forward = transform.forward();
  // Angles are measured from +z towards +x: a velocity along +x gives 90 degrees.
  float heading = std::atan2(forward.x, forward.z) * kDegreesPerRadian;
  float wanted = std::atan2(vx, vz) * kDegreesPerRadian;
  float turn = deltaAngle(heading, wanted);
  // At 120 degrees per second and a step of 0.02 s the ship turns at most 2.4 degrees. A negative
  // angular speed counts as 0, which also keeps the clamp's bounds in order.
  float most = std::max(0.0f, state.agent->angularSpeed) * seconds;
  transform.setRotation(Quaternion::euler(0.0f, heading + std::clamp(turn, -most, most), 0.0f));
}

// The crowd knows only the next few corners. If they stop short of the end, the rest is added as a
// straight line, so the result can be too small on a winding path. From (0,0) over corners (3,4)
// and (3,10) to a target at (3,18) it gives 5 + 6 + 8 = 19.
float NavigationWorld::remainingOf(const AgentState& state) const {
  const dtCrowdAgent* crowdAgent = mesh_->crowd->getAgent(state.crowdIndex);
  const float* from = crowdAgent->npos;
  float total = 0.0f;
  for (int i = 0; i < crowdAgent->ncorners; ++i) {
    total += distanceOnSea(from, &crowdAgent->cornerVerts[i * 3]);
    from = &crowdAgent->cornerVerts[i * 3];
  }
  bool reachesEnd = crowdAgent->ncorners > 0 &&
                    (crowdAgent->cornerFlags[crowdAgent->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  if (!reachesEnd) total += distanceOnSea(from, crowdAgent->corridor.getTarget());
  return total;
}

void NavigationWorld::judge(AgentState& state, Log& log) {
  if (state.status != NavigationAgent::Status::Moving) return;
  const dtCrowdAgent* crowdAgent = mesh_->crowd->getAgent(state.crowdIndex);
  // A valid but partial path ends short of the goal, which counts as unreachable just like a
  // failed search.
  if (crowdAgent->targetState == DT_CROWDAGENT_TARGET_FAILED ||
      (crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID && crowdAgent->partial)) {
    markUnreachable(state, log);
    return;
  }
  // While the search is pending, the corridor does not lead to the new target yet; measuring it
  // could report an arrival at once.
  if (crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID) return;
  // The tolerance is a floor: a stopping distance of 0 becomes 0.1, and 5 stays 5.
  float stopAt = std::max(state.agent->stoppingDistance, kArrivalTolerance);
  if (remainingOf(state) <= stopAt) {
    // Ends the steering; state.target is kept, because remainingDistanceOf still needs it.
    mesh_->crowd->resetMoveTarget(state.crowdIndex);
    state.status = NavigationAgent::Status::Arrived;
    state.warnedUnreachable = false;
  }
}

void NavigationWorld::update(Scene& scene, float seconds) {
  long long step = scene.time().fixedStepCount;
  if (step == lastStep_) return;  // a second NavigationArea in the scene
  lastStep_ = step;
  // Catches scenes that did not pass through the scene-ready hook. failedScene_ keeps a failed one
  // from being baked and logged again.
  if (meshScene_ != &scene && failedScene_ != &scene) {
    std::string error;
    if (!prepare(scene, error)) {
      scene.log().error(error);
      failedScene_ = &scene;
    }
  }
  if (!mesh_ || meshScene_ != &scene) return;
  Log& log = scene.log();
  std::vector<AgentState*> moving;
  for (auto& owned : agents_) {
    AgentState& state = *owned;
    NavigationAgent& agent = *state.agent;
    if (&agent.scene() != &scene) continue;
    // An inactive ship gives up its slot, so others no longer avoid it; it joins again once it is
    // active.
    if (agent.removed() || !agent.object().activeInHierarchy()) {
      leave(state);
      continue;
    }
    if (!joined(state) && !join(state, log)) continue;
    syncParameters(state);
    // Must run before steer, because a jump clears the request, and before writeTransform, which
    // would overwrite the new position.
    followTransform(state, log);
    if (!joined(state)) continue;
    steer(state, log);
    // Only agents that are in the crowd now are listed, so the second loop can use their indices
    // unchecked.
    moving.push_back(&state);
  }
  // One call moves all ships together, after the last target has been set.
  mesh_->crowd->update(seconds, nullptr);
  for (AgentState* state : moving) {
    writeTransform(*state, seconds);
    judge(*state, log);
  }
}

// --- queries -------------------------------------------------------------------------------

NavigationAgent::Status NavigationWorld::statusOf(const NavigationAgent& agent) const {
  AgentState* state = stateOf(agent);
  // An agent outside the crowd counts as Idle, even if it has a destination.
  return state && joined(*state) ? state->status : NavigationAgent::Status::Idle;
}

float NavigationWorld::remainingDistanceOf(const NavigationAgent& agent) const {
  AgentState* state = stateOf(agent);
  if (!state || !joined(*state)) return 0.0f;
  switch (state->status) {
    case NavigationAgent::Status::Idle: return 0.0f;
    case NavigationAgent::Status::Unreachable: return std::numeric_limits<float>::infinity();
    case NavigationAgent::Status::Arrived: {
      const float* at = mesh_->crowd->getAgent(state->crowdIndex)->npos;
      // The crowd's own target was reset on arrival, so the distance is taken straight to the
      // stored one. It need not be 0: with a stopping distance of 5, nearly 5 units may remain.
      return distanceOnSea(at, state->target);
    }
    case NavigationAgent::Status::Moving: break;
  }
  return remainingOf(*state);
}

Vector3 NavigationWorld::velocityOf(const NavigationAgent& agent) const {
  AgentState* state = stateOf(agent);
  if (!state || !joined(*state)) return Vector3::zero();
  const float* v = mesh_->crowd->getAgent(state->crowdIndex)->vel;
  return {v[0], 0.0f, v[2]};
}

std::size_t NavigationWorld::crowdSize() const {
  // Counts agents holding a slot in the present crowd; registered ones that are inactive or found
  // no water are left out.
  return static_cast<std::size_t>(
      std::count_if(agents_.begin(), agents_.end(), [&](const auto& state) { return joined(*state); }));
}

}  // namespace bs
