#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/PhysicsStep.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"
#include "platform/scene/Services.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

class AssetFolder;

// Owns what outlives a scene (types, tags, templates, time, services) and runs frames of
// the current scene. Scenes are changed at the end of a frame.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  TypeRegistry& types() { return types_; }
  const TypeRegistry& types() const { return types_; }
  TemplateLibrary& templates() { return *templates_; }
  Services& services() { return services_; }
  const Time& time() const { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }

  // Tags a scene file may use; "" (untagged) is always known.
  void addTag(std::string tag) { tags_.insert(std::move(tag)); }
  bool knownTag(std::string_view tag) const { return tag.empty() || tags_.contains(tag); }
  // No scene can hold an object with a tag the engine does not know, so a lookup by one is
  // a typo that would find nothing forever: the first such lookup of each tag logs an error.
  void checkLookupTag(std::string_view tag);

  // The read-only asset folder: scenes, templates and the rest are read from it.
  void setAssets(const AssetFolder* assets);
  // The physics step of the frame loop (see PhysicsStep); null runs without physics.
  void setPhysics(PhysicsStep* physics) { physics_ = physics; }
  // Called once a scene has been built and before it goes live (navigation baking, say).
  // A false return fails the load with the message left in `error`.
  using SceneReadyHook = std::function<bool(Scene& scene, std::string& error)>;
  void addSceneReadyHook(SceneReadyHook hook) { readyHooks_.push_back(std::move(hook)); }

  // The current scene; an empty one until a scene is loaded.
  Scene& scene() { return *scene_; }

  // Runs one frame: fixed steps, starts, frames, routines, removals, then any scene
  // change asked for. `seconds` is the real time the frame took.
  void frame(float seconds);
  float timeScale() const { return time_.timeScale; }
  // 0 stops game time; negative values are taken as 0, values over 100 as 100.
  void setTimeScale(float scale);

  // Scene files: a number ("2") or a name of letters, digits, '-' and '_' ("gallery"),
  // read from assets/scenes/NAME.json. Anything else is refused.
  static bool validSceneName(std::string_view name);
  // True when the asset folder has a file for that scene name.
  bool sceneExists(std::string_view name) const;
  // Loads a scene at once, replacing the current one. Gives the error message on failure
  // (the current scene then stays).
  std::optional<std::string> loadSceneNow(std::string_view name);
  // Loads at the end of the current frame (what game code calls).
  void loadScene(int number);
  void loadScene(std::string_view name);
  // Builds the scene over the next frames and switches to it when done.
  std::shared_ptr<SceneLoad> loadSceneInBackground(int number);
  std::shared_ptr<SceneLoad> loadSceneInBackground(std::string_view name);
  bool sceneChangePending() const { return pendingLoad_ != nullptr; }
  // Replaces the current scene with an empty one (its components get their removal calls).
  void unloadScene();

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Objects built per frame by a background load.
  static constexpr int kBackgroundObjectsPerFrame = 40;

 private:
  void runFixedSteps();
  void finishPendingLoad();
  void switchTo(std::unique_ptr<Scene> scene);

  Log log_;
  Random random_;
  Clock clock_;
  Time time_;
  TypeRegistry types_;
  std::set<std::string, std::less<>> tags_;
  std::set<std::string, std::less<>> unknownTagsReported_;
  Services services_;
  std::unique_ptr<TemplateLibrary> templates_;
  PhysicsStep* physics_ = nullptr;
  std::vector<SceneReadyHook> readyHooks_;
  std::unique_ptr<Scene> scene_;
  std::shared_ptr<SceneLoad> pendingLoad_;
  double fixedOwed_ = 0.0;
  bool quitRequested_ = false;
};

}  // namespace bs
