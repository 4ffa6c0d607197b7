/*
 * Decides once per frame what the bot does and leaves the doing to its pointer, helm, gunnery and
 * island helpers. beforeFrame lets go of last frame's taps, notices a scene change, sits out any
 * wait, then picks the main menu, level select or level routine from the scene. In a level the
 * cases are tried in order of urgency: panels, the open island menu, an enemy, repair, an island
 * visit, a find, and last the way home. A successful press sets wait_, so that the screen has
 * frames to answer before it is read again.
 */
#include "autopilot/Autopilot.h"

#include <cmath>
#include <limits>

#include "ads/HouseAdvertPanel.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "frontend/StartGame.h"
#include "island/InterfaceOstrov.h"
#include "platform/core/Log.h"
#include "platform/core/MathConstants.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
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
constexpr float kLookAhead[] = {6.0f, 12.0f, 18.0f};  // units ahead looked at for land
constexpr float kIdleNearIsland = 70.0f;          // units from the island's middle to wait at
constexpr float kBuoyMargin = 15.0f;              // units inside the buoys' ring kept to

}  // namespace

// gunnery_ is built on helm_ and island_ on pointer_, so those two must be declared first. Sharing
// one helm also means that a key tapped for the guns is let go by the same beginFrame.
Autopilot::Autopilot(Engine& engine, WidgetSystem& widgets, Input& input, NavigationWorld* sea)
    : engine_(engine),
      widgets_(widgets),
      input_(input),
      sea_(sea),
      pointer_(widgets, input),
      helm_(input),
      gunnery_(helm_),
      island_(pointer_) {}

// Taps and rudder holds are tracked apart, so both calls are needed: the first lets go of tapped
// keys, the second of the rudder.
void Autopilot::release() {
  helm_.beginFrame();
  helm_.reset();
}

void Autopilot::beforeFrame() {
  // Runs ahead of the early returns below; otherwise a tap made just before a wait would stay held
  // for the whole wait.
  helm_.beginFrame();
  Scene& scene = engine_.scene();
  if (scene.name() != sceneName_) {
    sceneName_ = scene.name();
    helm_.reset();
    island_.reset();
    wait_ = kAfterPress;
  }
  if (engine_.sceneChangePending()) return;
  // A wait of 3 skips three calls and acts on the fourth. Rudder keys already held stay held
  // meanwhile.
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

bool Autopilot::pressObject(Scene& scene, SceneObject* object) {
  if (!object || !pointer_.press(scene, *object)) return false;
  wait_ = kAfterPress;
  return true;
}

bool Autopilot::pressPath(Scene& scene, const std::string& path) { return pressObject(scene, scene.findPath(path)); }

bool Autopilot::closeAdvert(Scene& scene) {
  HouseAdvertPanel* advert = scene.findComponent<HouseAdvertPanel>();
  SceneObject* panel = advert ? advert->panel.get() : nullptr;
  if (!panel || !panel->activeInHierarchy()) return false;
  say("closing the advert");
  // The result is ignored: true goes back as long as the panel is up, so callers do nothing behind
  // it even when the press fails.
  pressObject(scene, advert->closeButton.get());
  return true;
}

void Autopilot::mainMenu(Scene& scene) {
  say("starting play");
  pressPath(scene, "/Canvas/Buttons/Play");
}

void Autopilot::levelSelect(Scene& scene) {
  StartGame* start = scene.findComponent<StartGame>();
  if (!start) return;
  if (closeAdvert(scene)) return;
  if (SceneObject* form = start->FormGetPremiaDay.get(); form && form->activeInHierarchy()) {
    say("taking the day's reward");
    for (const Handle<SceneObject>* day :
         {&start->butGetPremiaDay1, &start->butGetPremiaDay2, &start->butGetPremiaDay3, &start->butGetPremiaDay4,
          &start->butGetPremiaDay5, &start->butGetPremiaDay6, &start->butGetPremiaDay7}) {
      if (pressObject(scene, day->get())) return;
    }
    // No button took the press, yet the form is still up, so no level is chosen behind it.
    return;
  }
  if (SceneObject* loading = start->_bgLoad.get(); loading && loading->activeInHierarchy()) return;
  int next = start->lastBattleLavel;
  if (next > Scenes::kLevels) {
    say("all seven levels won");
    return;
  }
  const Handle<Picture>* levels[] = {&start->butBatleImg1, &start->butBatleImg2, &start->butBatleImg3,
                                     &start->butBatleImg4, &start->butBatleImg5, &start->butBatleImg6,
                                     &start->butBatleImg7};
  // Values below 1 become level 1, since next - 1 indexes the array: level 3 takes levels[2].
  if (next < 1) next = 1;
  say("choosing level " + std::to_string(next));
  Picture* picture = levels[next - 1]->get();
  // Replaces the shorter wait that pressObject has just set.
  if (picture && pressObject(scene, &picture->object())) wait_ = kAfterLevelPress;
}

// Gives true when a panel took this frame, which makes level() skip sailing and fighting.
bool Autopilot::answerPanels(Scene& scene) {
  if (closeAdvert(scene)) return true;
  if (pressPath(scene, "/Screen/GameOverPanel/Exit")) {
    say("leaving after the loss");
    return true;
  }
  // A notice is answered with its OK.
  if (SceneObject* notices = scene.findPath("/Screen/IslandNotices")) {
    for (const auto& notice : notices->children()) {
      if (notice->activeInHierarchy() && pressPath(scene, notice->path() + "/Box/OK")) return true;
    }
  }
  if (PointerPress::shown(scene, "/Screen/FindWreckage")) {
    say("opening a wreck");
    // Opened once, then taken.
    if (!wreckOpened_)
      wreckOpened_ = pressPath(scene, "/Screen/FindWreckage/Open");
    else
      pressPath(scene, "/Screen/FindWreckage/Close");
    return true;
  }
  wreckOpened_ = false;
  if (PointerPress::shown(scene, "/Screen/FindResource")) {
    say("taking a find");
    if (!findOpened_)
      findOpened_ = pressPath(scene, "/Screen/FindResource/Open");
    else
      pressPath(scene, "/Screen/FindResource/Close");
    return true;
  }
  findOpened_ = false;
  if (PointerPress::shown(scene, "/Screen/PausePanel")) {
    pressPath(scene, "/Screen/PausePanel/Resume");
    return true;
  }
  return false;
}

SceneObject* Autopilot::nearestEnemy(Scene& scene, Vector3 at) const {
  SceneObject* best = nullptr;
  // Starting from the engage distance makes this a range limit too: an enemy at exactly 70 units
  // or farther is passed over, and null means none is near enough.
  float bestDistance = AutopilotGunnery::kEngageDistance;
  for (StateNPCAtackPlayer* enemy : scene.findComponents<StateNPCAtackPlayer>()) {
    if (enemy->health <= 0.0f) continue;
    float d = AutopilotHelm::seaDistance(enemy->object().transform().position(), at);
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
    float d = AutopilotHelm::seaDistance(find.transform().position(), at);
    if (d < bestDistance) {
      bestDistance = d;
      best = &find;
    }
  };
  for (resDestroy* find : scene.findComponents<resDestroy>()) consider(find->object());
  for (resWreckage* find : scene.findComponents<resWreckage>()) consider(find->object());
  return best;
}

bool Autopilot::clearAhead(Vector3 at, float heading, const Boundary* edge) const {
  // Without a navigation mesh every heading passes, and the buoys' ring is not looked at either.
  if (!sea_) return true;
  float radians = heading * kRadiansPerDegree;
  for (float distance : kLookAhead) {
    // Heading 0 points along +z and 90 along +x, so at heading 90 the points lie 6, 12 and 18
    // units off in +x. With a warning radius of 200, a point whose distanceTo is above 185 fails.
    Vector3 p{at.x + std::sin(radians) * distance, 0.0f, at.z + std::cos(radians) * distance};
    // The buoys' ring is as good as land: beyond it the sea is lost.
    if (edge && edge->distanceTo(p) > edge->warningRadius - kBuoyMargin) return false;
    // A point passes when water is found within 1.5 units of it, so it need not lie exactly on the
    // mesh.
    std::optional<Vector3> water = sea_->nearestWater(p);
    if (!water || AutopilotHelm::seaDistance(*water, p) > 1.5f) return false;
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
  if (PointerPress::shown(scene, "/Screen/IslandMenu/Menu")) {
    helm_.center();
    say("at the island");
    if (island_.work(scene)) wait_ = kAfterPress;
    return;
  }
  if (SceneObject* enemy = nearestEnemy(scene, at)) {
    say("fighting");
    // Looked up once per frame, since the check may run for ten headings with up to three points
    // each.
    const Boundary* edge = scene.findComponent<Boundary>();
    gunnery_.fight(scene, *helm, *guns, at, *enemy, [&](float heading) { return clearAhead(at, heading, edge); });
    return;
  }
  gunnery_.ceaseFire(*guns);
  if (helm->healthcheckCurrent < kRepairBelow && repairPause_ <= 0) {
    // Set before the press, so a failed press also starts the pause and the ship gets on with
    // other work. The pause runs down only on frames that get past the fight and the panels.
    repairPause_ = kRepairPause;
    if (pressPath(scene, "/Screen/Controls/Repair")) {
      say("repairing");
      return;
    }
  }
  if (repairPause_ > 0) --repairPause_;
  auto* island = scene.findComponent<InterfaceOstrov>();
  OstrovMenu* approach = scene.findComponent<OstrovMenu>();
  // Without an OstrovMenu the scene's origin serves as home.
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
    // The press doubles as the arrival test: while the button cannot be pressed, the ship keeps
    // sailing home.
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
  if (AutopilotHelm::seaDistance(at, home) > kIdleNearIsland) {
    say("sailing home");
    helm_.sailTo(*helm, at, home, sea_);
  } else {
    say("waiting for the day's stock");
    helm_.stop(*helm);
  }
}

}  // namespace bs
