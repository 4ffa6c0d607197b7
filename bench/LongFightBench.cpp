// Ten minutes of game time in level 1 with twelve enemy ships coming for the player's
// ship, a new one every five seconds while there is room, and the player's right broadside
// firing as the ship circles: how fast it runs headless, and how the crowd moves the fleet
// (rams between enemies, ships aground, ships under way that got nowhere). The fight is
// chaotic, so each setting fights it on four seeds: once with the crowd as the game sets
// it, once as it was before (DetourCrowd's defaults, ships as wide as the mesh's agents).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "HeadlessLevel.h"
#include "enemy/EnemySpawner.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "level/GameManager.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/TemplateLibrary.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"

namespace bs {
namespace {

constexpr int kFleet = 12;
constexpr int kSeeds = 4;
constexpr double kFightSeconds = 600.0;
constexpr int kSpawnEveryFrames = 300;     // five seconds
constexpr double kStuckSeconds = 15.0;     // under way but this long within kStuckDistance
constexpr float kStuckDistance = 3.0f;     // world units
// Closer than this to where it is going, a ship that gets nowhere is waiting its turn in
// the melee round the player's ship (twelve ships, two attack points), not stuck.
constexpr float kMeleeDistance = 40.0f;    // world units

// Counts rams between two enemy ships (each is heard by both) and ships running aground.
class RamCounter : public Component {
 public:
  static long& rams() {
    static long count = 0;
    return count;
  }
  static long& aground() {
    static long count = 0;
    return count;
  }
  void onCollisionEnter(SceneObject& other) override {
    if (object().compareTag("Enemy") && other.compareTag("Enemy")) ++rams();
    if (other.compareTag("Grund")) ++aground();
  }
};

// Ships under way that have not got anywhere for a while: stuck away from the fight, or
// waiting in the melee.
class StuckWatch {
 public:
  void look(Scene& scene, double now) {
    for (StateNPCAtackPlayer* ship : scene.findComponents<StateNPCAtackPlayer>()) {
      Handle<SceneObject> handle(&ship->object());
      bool known = false;
      for (const Watched& watched : ships_) known = known || watched.ship == handle;
      if (!known) ships_.push_back({handle, ship->transform().position(), now, false});
    }
    std::erase_if(ships_, [](const Watched& watched) { return !watched.ship.get(); });
    for (Watched& watched : ships_) {
      SceneObject& ship = *watched.ship.get();
      Vector3 at = ship.transform().position();
      auto* agent = ship.getComponent<NavigationAgent>();
      bool underWay = agent && agent->status() == NavigationAgent::Status::Moving;
      if (!underWay || Vector3::distance(at, watched.anchor) > kStuckDistance) {
        watched.anchor = at;
        watched.since = now;
        continue;
      }
      if (now - watched.since < kStuckSeconds) continue;
      if (agent->remainingDistance() < kMeleeDistance) {
        meleeSeconds += 1.0;
        continue;
      }
      stuckSeconds += 1.0;
      if (!watched.counted) ++stuckShips;
      watched.counted = true;
    }
  }
  int stuckShips = 0;
  double stuckSeconds = 0.0;
  double meleeSeconds = 0.0;

 private:
  struct Watched {
    Handle<SceneObject> ship;
    Vector3 anchor;
    double since;
    bool counted;
  };
  std::vector<Watched> ships_;
};

PlResObj quickCrew() {
  PlResObj crew;
  crew.plControlSpeed = 10.0f;
  crew.plControlRotate = 4.5f;
  crew.plControlReload = 1.0f;
  return crew;
}

// One fight; the counts go into the totals.
struct Totals {
  long rams = 0;
  long aground = 0;
  int sunk = 0;
  StuckWatch watch;
  double wallSeconds = 0.0;
};

void fight(bool gameCrowd, unsigned seed, Totals& totals) {
  HeadlessLevel level("long-fight", "2", quickCrew());
  level.engine.random().seed(seed);
  Scene& scene = level.scene();
  level.engine.types().add<RamCounter>("RamCounter");
  SceneObject& prototype = *level.engine.templates().find("EnemyShip");
  prototype.addComponent<RamCounter>();
  std::vector<SceneObject*> fleet{&prototype};
  for (StateNPCAtackPlayer* ship : scene.findComponents<StateNPCAtackPlayer>()) {
    ship->object().addComponent<RamCounter>();
    fleet.push_back(&ship->object());
  }
  if (!gameCrowd) {
    level.navigation.setCrowdSettings(CrowdSettings::detourDefaults());
    for (SceneObject* ship : fleet) ship->getComponent<NavigationAgent>()->radius = 0.0f;
  }
  RamCounter::rams() = 0;
  RamCounter::aground() = 0;
  auto* manager = scene.findComponent<GameManager>();
  auto* spawner = scene.findComponent<EnemySpawner>();
  auto* helm = scene.findComponent<MovePlayerController>();
  manager->maxEnemyShip = kFleet;
  for (int i = manager->curEnemyShip; i < kFleet; ++i) spawner->CreateNewEnemy();
  helm->clickForvardOn();
  helm->clickRightOn();
  scene.findComponent<FirePlayerGunsController>()->FireRightOn();
  helm->OnFireRightShipPlayer();

  auto started = std::chrono::steady_clock::now();
  int frames = static_cast<int>(kFightSeconds / HeadlessLevel::kFrame);
  for (int frame = 1; frame <= frames; ++frame) {
    helm->healthcheckCurrent = 100.0f;  // afloat: a sunk ship would stop game time
    level.frame();
    if (frame % kSpawnEveryFrames == 0) spawner->CreateNewEnemy();
    if (frame % 60 == 0) totals.watch.look(scene, frame * HeadlessLevel::kFrame);
  }
  totals.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  totals.rams += RamCounter::rams() / 2;
  totals.aground += RamCounter::aground();
  totals.sunk += Profile::record().plSumEnemyDie;
}

void LongFight(benchmark::State& state) {
  Totals totals;
  for (auto _ : state) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) fight(state.range(0) == 1, 7 + seed, totals);
  }
  state.counters["rams"] = static_cast<double>(totals.rams);
  state.counters["aground"] = static_cast<double>(totals.aground);
  state.counters["stuck_ships"] = totals.watch.stuckShips;
  state.counters["stuck_s"] = totals.watch.stuckSeconds;
  state.counters["melee_wait_s"] = totals.watch.meleeSeconds;
  state.counters["sunk"] = totals.sunk;
  state.counters["x_realtime"] = totals.wallSeconds > 0.0 ? kSeeds * kFightSeconds / totals.wallSeconds : 0.0;
}
BENCHMARK(LongFight)->ArgName("game_crowd")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bs
