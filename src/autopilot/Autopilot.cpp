#include "autopilot/Autopilot.h"

#include <cmath>
#include <limits>

#include "enemy/StateNPCAtackPlayer.h"
#include "frontend/StartGame.h"
#include "island/InterfaceOstrov.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "player/Boundary.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"
#include "shared/Scenes.h"
#include "zones/CheckPosPlayerPort.h"
#include "zones/OstrovMenu.h"
#include "zones/resDestroy.h"
#include "zones/resWreckage.h"

namespace bs {

namespace {

constexpr int kAfterPress = 3;                    // frames to let a screen answer a press
constexpr int kAfterLevelPress = 30;              // frames for a level's load to begin
constexpr int kRepairPause = 600;                 // frames before a refused repair is tried again
constexpr float kAhead[] = {6.0f, 12.0f, 18.0f};  // units ahead looked at for land
constexpr float kIdleNearIsland = 70.0f;          // units from the island's middle to wait at
constexpr float kBuoyMargin = 15.0f;              // units inside the buoys' ring kept to

bool shown(Scene& scene, const std::string& path) {
  SceneObject* object = scene.findPath(path);
  return object && object->activeInHierarchy();
}

float flatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

Autopilot::Autopilot(Engine& engine, WidgetSystem& widgets, Input& input, NavigationWorld* sea)
    : engine_(engine),
      widgets_(widgets),
      input_(input),
      sea_(sea),
      pointer_(widgets, input),
      helm_(input),
      gunnery_(helm_),
      island_(pointer_) {}

void Autopilot::release() {
  helm_.beginFrame();
  helm_.reset();
}

void Autopilot::beforeFrame() {
  helm_.beginFrame();
  Scene& scene = engine_.scene();
  if (scene.name() != sceneName_) {
    sceneName_ = scene.name();
    helm_.reset();
    island_.reset();
    wait_ = kAfterPress;
  }
  if (engine_.sceneChangePending()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const std::string& name = scene.name();
  if (name == std::to_string(Scenes::kMainMenu)) {
    mainMenu(scene);
  } else if (name == std::to_string(Scenes::kLevelSelect)) {
    levelSelect(scene);
  } else if (scene.findComponent<InterfaceOstrov>()) {
    level(scene);
  }
}

void Autopilot::say(const std::string& what) {
  if (what == doing_) return;
  doing_ = what;
  engine_.log().info("autopilot: " + what);
}

bool Autopilot::pressPath(Scene& scene, const std::string& path) {
  SceneObject* object = scene.findPath(path);
  if (!object || !pointer_.press(scene, *object)) return false;
  wait_ = kAfterPress;
  return true;
}

bool Autopilot::pressSuffix(Scene& scene, const std::string& ending, const std::string& within) {
  for (Button* button : scene.findComponents<Button>()) {
    std::string path = button->object().path();
    if (!path.ends_with(ending) || (!within.empty() && path.find(within) == std::string::npos)) continue;
    if (pointer_.press(scene, button->object())) {
      wait_ = kAfterPress;
      return true;
    }
  }
  return false;
}

void Autopilot::mainMenu(Scene& scene) {
  say("starting play");
  pressPath(scene, "/Canvas/Buttons/Play");
}

void Autopilot::levelSelect(Scene& scene) {
  StartGame* start = scene.findComponent<StartGame>();
  if (!start) return;
  if (pressSuffix(scene, "/Close", "Advert")) return;
  if (SceneObject* form = start->FormGetPremiaDay.get(); form && form->activeInHierarchy()) {
    say("taking the day's reward");
    for (const Handle<SceneObject>* day :
         {&start->butGetPremiaDay1, &start->butGetPremiaDay2, &start->butGetPremiaDay3, &start->butGetPremiaDay4,
          &start->butGetPremiaDay5, &start->butGetPremiaDay6, &start->butGetPremiaDay7}) {
      if (SceneObject* button = day->get(); button && pointer_.press(scene, *button)) {
        wait_ = kAfterPress;
        return;
      }
    }
    return;
  }
  if (SceneObject* loading = start->_bgLoad.get(); loading && loading->activeInHierarchy()) return;
  int next = start->lastBattleLavel;
  if (next > Scenes::kLevels) {
    finished_ = true;
    say("all seven levels won");
    return;
  }
  const Handle<Picture>* levels[] = {&start->butBatleImg1, &start->butBatleImg2, &start->butBatleImg3,
                                     &start->butBatleImg4, &start->butBatleImg5, &start->butBatleImg6,
                                     &start->butBatleImg7};
  if (next < 1) next = 1;
  say("choosing level " + std::to_string(next));
  if (Picture* picture = levels[next - 1]->get(); picture && pointer_.press(scene, picture->object())) {
    wait_ = kAfterLevelPress;
  }
}

bool Autopilot::answerPanels(Scene& scene) {
  if (pressSuffix(scene, "/Close", "Advert")) return true;
  if (pressSuffix(scene, "/Exit", "GameOver")) {
    say("leaving after the loss");
    return true;
  }
  if (pressSuffix(scene, "/Box/OK", "/IslandNotices/")) return true;
  if (shown(scene, "/Screen/FindWreckage")) {
    say("opening a wreck");
    // Opened once, then taken.
    if (!wreckOpened_)
      wreckOpened_ = pressPath(scene, "/Screen/FindWreckage/Open");
    else
      pressPath(scene, "/Screen/FindWreckage/Close");
    return true;
  }
  wreckOpened_ = false;
  if (shown(scene, "/Screen/FindResource")) {
    say("taking a find");
    if (!findOpened_)
      findOpened_ = pressPath(scene, "/Screen/FindResource/Open");
    else
      pressPath(scene, "/Screen/FindResource/Close");
    return true;
  }
  findOpened_ = false;
  if (shown(scene, "/Screen/PausePanel")) {
    pressPath(scene, "/Screen/PausePanel/Resume");
    return true;
  }
  return false;
}

SceneObject* Autopilot::nearestEnemy(Scene& scene, Vector3 at) const {
  SceneObject* best = nullptr;
  float bestDistance = AutopilotGunnery::kEngageDistance;
  for (StateNPCAtackPlayer* enemy : scene.findComponents<StateNPCAtackPlayer>()) {
    if (enemy->health <= 0.0f) continue;
    float d = flatDistance(enemy->object().transform().position(), at);
    if (d < bestDistance) {
      bestDistance = d;
      best = &enemy->object();
    }
  }
  return best;
}

SceneObject* Autopilot::nearestFind(Scene& scene, Vector3 at) const {
  SceneObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  auto consider = [&](SceneObject& find) {
    float d = flatDistance(find.transform().position(), at);
    if (d < bestDistance) {
      bestDistance = d;
      best = &find;
    }
  };
  for (resDestroy* find : scene.findComponents<resDestroy>()) consider(find->object());
  for (resWreckage* find : scene.findComponents<resWreckage>()) consider(find->object());
  return best;
}

bool Autopilot::clearAhead(Vector3 at, float heading) const {
  if (!sea_) return true;
  float radians = heading / 57.2957795f;
  const Boundary* edge = engine_.scene().findComponent<Boundary>();
  for (float distance : kAhead) {
    Vector3 p{at.x + std::sin(radians) * distance, 0.0f, at.z + std::cos(radians) * distance};
    // The buoys' ring is as good as land: beyond it the sea is lost.
    if (edge && edge->distanceTo(p) > edge->warningRadius - kBuoyMargin) return false;
    std::optional<Vector3> water = sea_->nearestWater(p);
    if (!water || flatDistance(*water, p) > 1.5f) return false;
  }
  return true;
}

void Autopilot::level(Scene& scene) {
  if (answerPanels(scene)) return;
  SceneObject* ship = scene.findWithTag("Player");
  auto* helm = ship ? ship->getComponent<MovePlayerController>() : nullptr;
  auto* guns = ship ? ship->getComponent<FirePlayerGunsController>() : nullptr;
  if (!helm || !guns) return;
  Vector3 at = ship->transform().position();
  if (shown(scene, "/Screen/IslandMenu/Menu")) {
    helm_.center();
    say("at the island");
    if (island_.work(scene)) wait_ = kAfterPress;
    return;
  }
  if (SceneObject* enemy = nearestEnemy(scene, at)) {
    say("fighting");
    gunnery_.fight(scene, *helm, *guns, at, *enemy, [&](float heading) { return clearAhead(at, heading); });
    return;
  }
  gunnery_.ceaseFire(*guns);
  if (helm->healthcheckCurrent < kRepairBelow && repairPause_ <= 0) {
    repairPause_ = kRepairPause;
    if (pressSuffix(scene, "/Repair")) {
      say("repairing");
      return;
    }
  }
  if (repairPause_ > 0) --repairPause_;
  auto* island = scene.findComponent<InterfaceOstrov>();
  OstrovMenu* approach = scene.findComponent<OstrovMenu>();
  Vector3 home = approach ? approach->object().transform().position() : Vector3::zero();
  if (island_.worthAVisit(scene)) {
    if (AutopilotIsland::needsPortSite(scene)) {
      CheckPosPlayerPort* site = scene.findComponent<CheckPosPlayerPort>();
      if (island && island->_enterPosPlayerToPort) {
        helm_.stop(*helm);
        if (pressPath(scene, "/Screen/IslandMenu/OpenButton")) return;
      } else if (site) {
        say("sailing to the port site");
        helm_.sailTo(*helm, at, site->object().transform().position(), sea_);
        return;
      }
    }
    if (pressPath(scene, "/Screen/IslandMenu/OpenButton")) return;
    say("sailing home to build");
    helm_.sailTo(*helm, at, home, sea_);
    return;
  }
  if (SceneObject* find = nearestFind(scene, at)) {
    say("sailing to a find");
    helm_.sailTo(*helm, at, find->transform().position(), sea_);
    return;
  }
  if (flatDistance(at, home) > kIdleNearIsland) {
    say("sailing home");
    helm_.sailTo(*helm, at, home, sea_);
  } else {
    say("waiting for the day's stock");
    helm_.stop(*helm);
  }
}

}  // namespace bs
