#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneFileBuilder.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"

namespace bs {

Engine::Engine()
    : templates_(std::make_unique<TemplateLibrary>(*this)), scene_(std::make_unique<Scene>(*this, "empty")) {
  services_.log = &log_;
  services_.random = &random_;
  services_.clock = &clock_;
}

Engine::~Engine() {
  pendingLoad_.reset();
  scene_.reset();
  templates_.reset();
}

void Engine::setAssets(const AssetFolder* assets) {
  services_.assets = assets;
  templates_->clear();
}

void Engine::checkLookupTag(std::string_view tag) {
  if (knownTag(tag) || unknownTagsReported_.contains(tag)) return;
  unknownTagsReported_.insert(std::string(tag));
  log_.error("lookup by the unknown tag \"" + std::string(tag) + "\": no scene object can carry it");
}

void Engine::setTimeScale(float scale) {
  if (!std::isfinite(scale)) scale = 1.0f;
  time_.timeScale = std::clamp(scale, 0.0f, 100.0f);
}

namespace {
// Scenes named by a number ("2") are scene 2; others ("gallery") have no number.
int sceneNumberOf(std::string_view name) {
  if (name.empty() || name.size() > 6) return -1;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::stoi(std::string(name));
}
}  // namespace

bool Engine::validSceneName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool Engine::sceneExists(std::string_view name) const {
  return validSceneName(name) && services_.assets && services_.assets->exists("scenes/" + std::string(name) + ".json");
}

void Engine::frame(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  time_.unscaledDeltaTime = seconds;
  time_.deltaTime = seconds * time_.timeScale;
  time_.sinceStart += time_.deltaTime;
  time_.unscaledSinceStart += seconds;
  ++time_.frameCount;

  // A save the store had to refuse is tried again now and then, in real time (it must go
  // through even while the game is paused).
  if (services_.preferences) services_.preferences->update(seconds);
  runFixedSteps();
  scene_->runStarts();
  scene_->runFrames();
  scene_->runRoutines();
  scene_->runRemovals();

  if (pendingLoad_) finishPendingLoad();
}

void Engine::runFixedSteps() {
  fixedOwed_ += time_.deltaTime;
  float frameDelta = time_.deltaTime;
  int steps = 0;
  // A little slack so that sums of frame times like 3 x 1/150 still make a whole step.
  while (fixedOwed_ >= Time::kFixedStep - 1e-6 && steps < Time::kMaxFixedStepsPerFrame) {
    // A step may stop time (a pickup, a game over): the steps still owed this frame must
    // not run, or ships move and a second pickup happens while the world should stand.
    if (time_.timeScale <= 0.0f) break;
    fixedOwed_ -= Time::kFixedStep;
    ++steps;
    ++time_.fixedStepCount;
    time_.inFixedStep = true;
    time_.deltaTime = Time::kFixedStep;
    scene_->runFixedStep(physics_);
  }
  time_.inFixedStep = false;
  time_.deltaTime = frameDelta;
  // A long frame owes more than the cap allows: drop the rest instead of catching up.
  if (fixedOwed_ >= Time::kFixedStep) fixedOwed_ = std::fmod(fixedOwed_, static_cast<double>(Time::kFixedStep));
  // Time stopped: what was owed belongs to the world before the stop.
  if (fixedOwed_ < 0.0 || time_.timeScale <= 0.0f) fixedOwed_ = 0.0;
}

void Engine::switchTo(std::unique_ptr<Scene> scene) {
  scene_.reset();  // the old scene's components get their removal calls first
  scene_ = std::move(scene);
  scene_->wake();
}

void Engine::unloadScene() {
  pendingLoad_.reset();
  switchTo(std::make_unique<Scene>(*this, "empty"));
}

std::optional<std::string> Engine::loadSceneNow(std::string_view name) {
  if (!validSceneName(name)) return "scene name \"" + std::string(name) + "\" is not allowed";
  std::string label = "assets/scenes/" + std::string(name) + ".json";
  if (!services_.assets) return label + ": no asset folder";
  AssetFolder::Fetch file = services_.assets->fetch("scenes/" + std::string(name) + ".json");
  if (!file.text) return "no scene " + std::string(name) + " (" + file.error + ")";
  auto scene = std::make_unique<Scene>(*this, std::string(name), true);
  SceneFileBuilder builder(*this, *scene, label, SceneFileBuilder::Kind::Scene);
  if (!builder.buildAll(*file.text)) return builder.error();
  scene->setNumber(sceneNumberOf(name));
  for (const SceneReadyHook& hook : readyHooks_) {
    std::string why;
    if (!hook(*scene, why)) return label + ": " + why;
  }
  log_.info("scene " + std::string(name) + " loaded");
  switchTo(std::move(scene));
  return std::nullopt;
}

void Engine::loadScene(int number) { loadScene(std::to_string(number)); }

void Engine::loadScene(std::string_view name) {
  auto load = std::make_shared<SceneLoad>(std::string(name));
  load->started_ = false;
  if (pendingLoad_) pendingLoad_->cancelled_ = true;
  pendingLoad_ = std::move(load);
}

std::shared_ptr<SceneLoad> Engine::loadSceneInBackground(int number) {
  return loadSceneInBackground(std::to_string(number));
}

std::shared_ptr<SceneLoad> Engine::loadSceneInBackground(std::string_view name) {
  auto load = std::make_shared<SceneLoad>(std::string(name));
  load->started_ = true;  // built a few objects a frame
  if (pendingLoad_) pendingLoad_->cancelled_ = true;
  pendingLoad_ = load;
  return load;
}

void Engine::finishPendingLoad() {
  std::shared_ptr<SceneLoad> load = pendingLoad_;
  auto failLoad = [&](std::string why) {
    log_.error("loading scene " + load->name_ + " failed: " + why);
    load->failed_ = true;
    load->error_ = std::move(why);
    load->scene_.reset();
    load->builder_.reset();
    pendingLoad_.reset();
  };
  if (!load->started_) {
    // Asked for with loadScene: build it all now, at the end of this frame.
    if (auto failure = loadSceneNow(load->name_)) {
      failLoad(*failure);
      return;
    }
    load->progress_ = 1.0f;
    load->done_ = true;
    if (pendingLoad_ == load) pendingLoad_.reset();
    return;
  }
  if (!load->builder_) {
    if (!validSceneName(load->name_)) return failLoad("scene name \"" + load->name_ + "\" is not allowed");
    if (!services_.assets) return failLoad("no asset folder");
    AssetFolder::Fetch file = services_.assets->fetch("scenes/" + load->name_ + ".json");
    if (!file.text) return failLoad("no scene " + load->name_ + " (" + file.error + ")");
    load->scene_ = std::make_unique<Scene>(*this, load->name_, true);
    load->builder_ = std::make_unique<SceneFileBuilder>(*this, *load->scene_, "assets/scenes/" + load->name_ + ".json",
                                                        SceneFileBuilder::Kind::Scene);
    if (!load->builder_->begin(*file.text)) return failLoad(load->builder_->error());
    return;
  }
  bool built = load->builder_->step(kBackgroundObjectsPerFrame);
  if (load->builder_->failed()) return failLoad(load->builder_->error());
  // The last few percent are the ready hooks and the switch.
  load->progress_ = std::min(0.9f, load->builder_->progress() * 0.9f);
  if (!built) return;
  for (const SceneReadyHook& hook : readyHooks_) {
    std::string why;
    if (!hook(*load->scene_, why)) return failLoad("assets/scenes/" + load->name_ + ".json: " + why);
  }
  std::unique_ptr<Scene> scene = std::move(load->scene_);
  load->builder_.reset();
  scene->setNumber(sceneNumberOf(load->name_));
  log_.info("scene " + load->name_ + " loaded");
  load->progress_ = 1.0f;
  load->done_ = true;
  pendingLoad_.reset();
  switchTo(std::move(scene));
}

}  // namespace bs
