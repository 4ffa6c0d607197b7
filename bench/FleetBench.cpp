// Level 1 at war: ten enemy ships fighting the player's ship and four coastal batteries,
// headless, as the game runs it (physics, navigation, every component type). Then the
// same fight with an escort-like friendly ship and 200 cannonballs kept in flight, the
// scene the 250x budget is for.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "HeadlessLevel.h"
#include "enemy/StateNPCAtackPlayer.h"
#include "level/GameManager.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/TemplateLibrary.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"

namespace bs {
namespace {

constexpr float kFrame = HeadlessLevel::kFrame;
constexpr int kEnemyShips = 10;
constexpr int kBallsInFlight = 200;

// Keeps a friendly ship 25 units off the player's port quarter, as an escort following.
class FollowThePlayer : public Component {
 public:
  Handle<SceneObject> player;
  void onFixedStep() override {
    if (SceneObject* target = player.get()) {
      getComponent<NavigationAgent>()->setDestination(target->transform().transformPoint({-25, 0, -20}));
    }
  }
};

class Battle {
 public:
  explicit Battle(bool gameCrowd = true)
      : level("fleet-bench", "2", PlResObj{}), physics(level.physics), engine(level.engine) {
    if (!gameCrowd) {
      // The crowd as it was: DetourCrowd's defaults, ships as wide as the mesh's agents.
      level.navigation.setCrowdSettings(CrowdSettings::detourDefaults());
      engine.templates().find("EnemyShip")->getComponent<NavigationAgent>()->radius = 0.0f;
      for (StateNPCAtackPlayer* ship : scene().findComponents<StateNPCAtackPlayer>()) {
        ship->getComponent<NavigationAgent>()->radius = 0.0f;
      }
    }
    arm();
  }

  // Eight more ships round the player (two lie in the level), two more batteries on the
  // shore, the player's right broadside firing; no ship sinks while it is measured.
  void arm() {
    Scene& scene = engine.scene();
    SceneObject* ship = engine.templates().find("EnemyShip");
    SceneObject* battery = engine.templates().find("CoastalBatteryTrigger");
    // The fight off the island's south-west shore, in reach of its battery there.
    SceneObject& own = *scene.findWithTag("Player");
    own.transform().setPosition({-60, 0, -100});
    Vector3 player = own.transform().position();
    for (int i = 0; i < kEnemyShips - 2; ++i) {
      float angle = 0.785f * static_cast<float>(i);
      float distance = 70.0f + 12.0f * static_cast<float>(i);
      scene.spawn(*ship, player + Vector3{distance * std::sin(angle), 0, distance * std::cos(angle)},
                  Quaternion::identity());
    }
    scene.spawn(*battery, {-66, 0.5f, 0}, Quaternion::identity());
    scene.spawn(*engine.templates().find("CoastalBattery"), {0, 0.5f, -57}, Quaternion::identity());
    scene.findComponent<GameManager>()->curEnemyShip = kEnemyShips;
    auto* guns = scene.findComponent<FirePlayerGunsController>();
    guns->FireRightOn();
    scene.findComponent<MovePlayerController>()->OnFireRightShipPlayer();
    engine.frame(kFrame);
    keepAfloat();
  }

  // No sinking or lost hull ends the fight while it is measured.
  void keepAfloat() {
    for (StateNPCAtackPlayer* enemy : scene().findComponents<StateNPCAtackPlayer>()) enemy->health = 1e9f;
    scene().findComponent<MovePlayerController>()->healthcheckCurrent = 1e9f;
  }

  // A friendly ship (tag "Unit") built as the enemies are: a hull, a kinematic body, an
  // agent and a broadside sensor each side, following the player's ship.
  void addEscort() {
    SceneObject& player = *scene().findWithTag("Player");
    SceneObject& escort = scene().createObject("Escort");
    escort.setTag("Unit");
    escort.transform().setPosition(player.transform().position() + Vector3{-25, 0, -20});
    auto& hull = escort.addComponent<BoxCollider>();
    hull.size = {4, 2.2f, 13};
    hull.center = {0, 1.3f, 0.5f};
    escort.addComponent<Rigidbody>().kind = Rigidbody::Kind::Kinematic;
    auto& agent = escort.addComponent<NavigationAgent>();
    agent.speed = 4.0f;
    agent.acceleration = 2.0f;
    agent.angularSpeed = 30.0f;
    agent.radius = 7.0f;
    escort.addComponent<FollowThePlayer>().player = player.handle();
    for (float side : {-1.0f, 1.0f}) {
      SceneObject& guns = scene().createObject(side < 0 ? "leftGuns" : "rightGuns", &escort);
      auto& sensor = guns.addComponent<CapsuleCollider>();
      sensor.isTrigger = true;
      sensor.meetsTriggers = false;
      sensor.radius = 5.0f;
      sensor.height = 34.0f;
      sensor.direction = CapsuleCollider::Axis::X;
      sensor.center = {side * 20.0f, 5.5f, 0.0f};
    }
  }

  // Tops the cannonballs in flight up to `count`: the three kinds of ball the game fires,
  // from the ships' decks, high enough to stay up their whole four-second life unless
  // they strike something first.
  void keepBallsInFlight(int count) {
    std::erase_if(balls_, [](const Handle<SceneObject>& ball) {
      SceneObject* alive = ball.get();
      return !alive || alive->removed() || !alive->activeSelf();
    });
    if (kinds_.empty()) {
      for (const char* kind : {"YadroNPC", "YadroPlayer", "YadroBattery"}) kinds_.push_back(engine.templates().find(kind));
      for (StateNPCAtackPlayer* ship : scene().findComponents<StateNPCAtackPlayer>()) decks_.push_back(ship->object().handle());
    }
    while (static_cast<int>(balls_.size()) < count) {
      unsigned draw = next();
      SceneObject* prototype = kinds_[draw % kinds_.size()];
      SceneObject* deck = decks_[draw % decks_.size()].get();
      if (!deck) break;
      Vector3 from = deck->transform().position() + Vector3{0, 3, 0};
      float heading = static_cast<float>(draw % 360) * 0.01745329f;
      float up = (40.0f + static_cast<float>(draw % 11)) * 0.01745329f;
      Vector3 velocity = Vector3{std::sin(heading) * std::cos(up), std::sin(up), std::cos(heading) * std::cos(up)} * 40.0f;
      SceneObject& ball = scene().spawn(*prototype, from, Quaternion::identity());
      ball.getComponent<Rigidbody>()->setVelocity(velocity);
      balls_.push_back(ball.handle());
    }
  }

  Scene& scene() { return engine.scene(); }
  std::size_t ballsInFlight() const { return balls_.size(); }

  HeadlessLevel level;
  PhysicsWorld& physics;
  Engine& engine;

 private:
  unsigned next() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_ >> 8;
  }
  std::vector<Handle<SceneObject>> balls_;
  std::vector<SceneObject*> kinds_;
  std::vector<Handle<SceneObject>> decks_;
  unsigned seed_ = 12345u;
};

void count(benchmark::State& state, Battle& battle) {
  state.counters["contacts"] = static_cast<double>(battle.physics.contactCount());
  state.counters["bodies"] = static_cast<double>(battle.physics.bodyCount());
  state.counters["projectiles"] = static_cast<double>(battle.physics.projectileCount());
  state.counters["enemies"] = static_cast<double>(battle.scene().findComponents<StateNPCAtackPlayer>().size());
  state.counters["simulated_x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}

// Arg 1: the crowd as the game sets it; 0: as it was before, for comparison.
void FleetBattleFrame(benchmark::State& state) {
  Battle battle(state.range(0) == 1);
  for (int i = 0; i < 600; ++i) battle.engine.frame(kFrame);  // ten seconds to close in
  for (auto _ : state) battle.engine.frame(kFrame);
  count(state, battle);
}
BENCHMARK(FleetBattleFrame)->ArgName("game_crowd")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void FleetBattleWithEscortAnd200BallsFrame(benchmark::State& state) {
  Battle battle;
  battle.addEscort();
  for (int i = 0; i < 600; ++i) {
    battle.keepBallsInFlight(kBallsInFlight);
    battle.engine.frame(kFrame);
  }
  for (auto _ : state) {
    battle.keepBallsInFlight(kBallsInFlight);
    battle.engine.frame(kFrame);
  }
  count(state, battle);
  state.counters["balls"] = static_cast<double>(battle.ballsInFlight());
}
BENCHMARK(FleetBattleWithEscortAnd200BallsFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// What one enemy ship's own components cost in a frame: its steering step and the cycle of
// its six guns (the crowd, physics and contacts are shared and measured above).
void OneEnemyFrame(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 600; ++i) battle.engine.frame(kFrame);
  StateNPCAtackPlayer* enemy = battle.scene().findComponent<StateNPCAtackPlayer>();
  std::vector<Component*> parts;
  enemy->object().scene().forEachObject([&](SceneObject& object) {
    for (SceneObject* at = &object; at; at = at->parent()) {
      if (at == &enemy->object()) {
        for (const auto& component : object.components()) parts.push_back(component.get());
        break;
      }
    }
    return true;
  });
  for (auto _ : state) {
    enemy->onFixedStep();
    for (Component* part : parts) part->onFrame();
  }
}
BENCHMARK(OneEnemyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace bs
