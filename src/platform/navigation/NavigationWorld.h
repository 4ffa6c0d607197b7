#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/navigation/CrowdSettings.h"
#include "platform/navigation/NavMeshBakeInput.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavigationAgent.h"

namespace bs {

class Engine;
class Log;
class NavigationArea;
class Scene;
class SceneObject;

// The sea's navigation mesh and the crowd of ship agents on it. The mesh is baked when a
// scene has been built (or at the first step of a scene made in code) from its
// NavigationArea minus the ground of every object tagged "Grund"; bakes are kept per scene
// name in memory, and bakes slower than the disk budget also in files of the cache folder.
// The crowd moves once per fixed step, driven by the scene's NavigationArea.
//
// The world must outlive the scenes that use it: create it before the Engine.
class NavigationWorld {
 public:
  // Adds the ground an object's colliders cover (see ColliderFootprint), so navigation
  // need not know the physics layer.
  using ObstacleShapes = std::function<void(const SceneObject& object, std::vector<std::vector<Vector3>>& out)>;

  struct BakeReport {
    std::string scene;
    NavMeshCache::Source source = NavMeshCache::Source::None;  // None: baked now
    double milliseconds = 0.0;                                 // baking or loading time
    int polygons = 0;
    bool hasMesh = false;
  };

  NavigationWorld();
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;
  ~NavigationWorld();

  // Becomes the services' navigation world and bakes each scene the engine loads.
  void attach(Engine& engine);
  void setObstacleShapes(ObstacleShapes shapes) { obstacleShapes_ = std::move(shapes); }
  void setCacheFolder(std::filesystem::path folder) { cache_.setFolder(std::move(folder)); }
  // Milliseconds; bakes that take longer are written to the cache folder. Default 20.
  void setDiskCacheBudget(double milliseconds) { diskBudgetMilliseconds_ = milliseconds; }

  // Bakes (or takes from the cache) the mesh of the scene's NavigationArea; a scene
  // without one has no mesh. False with `error` when the area's settings are unusable.
  bool prepare(Scene& scene, std::string& error);
  // The inputs prepare bakes from.
  NavMeshBakeInput bakeInput(const Scene& scene, const NavigationArea& area) const;
  bool hasMesh() const;
  const BakeReport& lastBake() const { return report_; }
  // The nearest point of open water, or nothing without a mesh.
  std::optional<Vector3> nearestWater(Vector3 point) const;
  // Whether a ship setting out from the water nearest `from` has a water path to some point
  // of open water within `within` units of `to` (measured on the sea plane). False without
  // a mesh.
  bool reaches(Vector3 from, Vector3 to, float within) const;
  // The corners of the shortest water path from the water nearest `from` towards the water
  // nearest `to`, the last corner where it ends (short of `to` when the goal cannot be
  // reached). Empty without a mesh.
  std::vector<Vector3> route(Vector3 from, Vector3 to) const;

  // One crowd step of the scene's agents (NavigationArea calls it each fixed step).
  void update(Scene& scene, float seconds);

  // Applies at once, to the agents already sailing too. Settings out of their declared
  // range are refused whole (std::invalid_argument naming the setting); nothing changes.
  void setCrowdSettings(const CrowdSettings& settings);
  const CrowdSettings& crowdSettings() const { return settings_; }

  // --- used by NavigationAgent ---------------------------------------------------------
  void addAgent(NavigationAgent& agent);
  void removeAgent(NavigationAgent& agent);
  bool warp(NavigationAgent& agent);
  NavigationAgent::Status statusOf(const NavigationAgent& agent) const;
  float remainingDistanceOf(const NavigationAgent& agent) const;
  Vector3 velocityOf(const NavigationAgent& agent) const;
  std::size_t crowdSize() const;

  static constexpr int kMaxAgents = 128;            // agents in one crowd
  static constexpr float kRetargetDistance = 0.5f;  // world units a destination must move to be searched anew
  static constexpr float kArrivalTolerance = 0.1f;  // world units: arrived at least this close, whatever the stopping distance
  static constexpr int kQueryNodes = 4096;          // search nodes of path queries

 private:
  struct Mesh;
  struct AgentState;

  AgentState* stateOf(const NavigationAgent& agent) const;
  bool join(AgentState& state, Log& log);
  void leave(AgentState& state);
  void syncParameters(AgentState& state);
  void applyAvoidance();
  void followTransform(AgentState& state, Log& log);
  void steer(AgentState& state, Log& log);
  void request(AgentState& state, Vector3 destination, Log& log);
  void markUnreachable(AgentState& state, Log& log);
  void writeTransform(AgentState& state, float seconds);
  void judge(AgentState& state, Log& log);
  float remainingOf(const AgentState& state) const;
  bool joined(const AgentState& state) const;

  ObstacleShapes obstacleShapes_;
  CrowdSettings settings_;
  NavMeshCache cache_;
  double diskBudgetMilliseconds_ = 20.0;
  std::unique_ptr<Mesh> mesh_;
  const Scene* meshScene_ = nullptr;
  const Scene* failedScene_ = nullptr;
  std::uint32_t epoch_ = 0;  // rises with every new mesh; agents of an older one join again
  long long lastStep_ = -1;
  BakeReport report_;
  std::vector<std::unique_ptr<AgentState>> agents_;  // in the order they joined
  std::unordered_map<const NavigationAgent*, AgentState*> byAgent_;
};

}  // namespace bs
