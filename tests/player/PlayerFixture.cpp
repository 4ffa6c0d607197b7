/*
 * Builds the small world the player tests share: open water, the ship with its guns, screen labels
 * and a ball template, written as JSON and loaded as a scene. The constructor registers the test's
 * own component types and stores the template and a profile; loadShip then joins the scene text
 * and loads it. The accessors look objects up in that scene, so they need a loaded ship.
 */
#include "player/PlayerFixture.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"

namespace bs::test {

namespace {
// The text stops inside the objects array; loadShip adds further objects and the closing brackets.
// The hull's sides are at x = 2 and -2 and the guns at 2.9 and -2.9, so they stand 0.9 outside it.
// The water's top is at y = 0, as its box is 1 high and centred at -0.5.
const char* kShipBegin = R"({
  "name": "Ship test",
  "objects": [
    {"name": "Water", "tag": "Water", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [2000, 1, 2000]}]},
    {"name": "Island", "components": [{"type": "GameOverCounter", "gameOverUI": "/Screen/GameOver"}]},
    {"name": "Screen", "components": [{"type": "Canvas"}], "children": [
      {"name": "Health", "components": [{"type": "Label"}]},
      {"name": "HealthBar", "components": [{"type": "Slider", "maxValue": 100, "value": 100}]},
      {"name": "ReloadRight", "components": [{"type": "Label"}]},
      {"name": "ReloadLeft", "components": [{"type": "Label"}]},
      {"name": "SpriteRight"}, {"name": "SpriteLeft"}, {"name": "SpriteOff"},
      {"name": "GameOver", "active": false},
      {"name": "CollisionDetect"}
    ]},
    {"name": "Ship", "tag": "Player", "components": [
      {"type": "BoxCollider", "size": [4, 2.2, 13], "center": [0, 1.3, 0.5]},
      {"type": "Rigidbody", "kind": 1},
      {"type": "MovePlayerController", "CanvasHealth": "/Screen/HealthBar", "healthPoint": "/Screen/Health",
       "_waterSpreyPl": "/Ship/Spray", "_explosivEffectPl": "/Ship/Explosion", "_fireEffectPl": "/Ship/Fire",
       "txtReloadGunRight": "/Screen/ReloadRight", "txtReloadGunLeft": "/Screen/ReloadLeft"},
      {"type": "FirePlayerGunsController", "gunsRight": "/Ship/rightGuns", "gunsLeft": "/Ship/leftGuns",
       "spriteGunsRight": "/Screen/SpriteRight", "spriteGunsLeft": "/Screen/SpriteLeft",
       "spriteFireOff": "/Screen/SpriteOff"}
    ], "children": [
      {"name": "Spray"}, {"name": "Explosion"}, {"name": "Fire"},
      {"name": "rightGuns", "children": [
        {"name": "Gun0", "position": [2.9, 1, -1], "rotation": [0, 90, 0], "components": [
          {"type": "OneShotGunsRight", "yadro": "TestBall", "spriteFire": "./Flash", "fireRateSGR": 0.5}],
         "children": [{"name": "Flash", "active": false}]},
        {"name": "Gun1", "position": [2.9, 1, 1], "rotation": [0, 90, 0], "components": [
          {"type": "OneShotGunsRight", "yadro": "TestBall", "spriteFire": "./Flash", "fireRateSGR": 1.5}],
         "children": [{"name": "Flash", "active": false}]}
      ]},
      {"name": "leftGuns", "children": [
        {"name": "Gun0", "position": [-2.9, 1, 0], "rotation": [0, 270, 0], "components": [
          {"type": "OneShotGunsLeft", "yadro": "TestBall", "spriteFire": "./Flash"}],
         "children": [{"name": "Flash", "active": false}]}
      ]}
    ]})";

// Guns refer to the template as TestBall, but the object it makes is named Ball, which is what
// balls() looks for. The small sphere is the solid body, the wider one a trigger around it.
const char* kBall = R"({
  "name": "Ball",
  "components": [
    {"type": "SphereCollider", "radius": 0.22},
    {"type": "SphereCollider", "radius": 0.45, "isTrigger": true},
    {"type": "Rigidbody", "useGravity": false},
    {"type": "YadroPlayer", "WaterDetonat": "./Splash", "GrundDetonat": "./Impact"}
  ],
  "children": [{"name": "Splash", "active": false}, {"name": "Impact", "active": false}]
})";
}  // namespace

PlResObj firstCrew(float reload) {
  PlResObj crew;
  crew.plControlSpeed = 10.0f;
  crew.plControlRotate = 4.5f;
  crew.plControlReload = reload;
  return crew;
}

void GameOverCounter::GameOver() {
  ++gameOvers;
  if (SceneObject* panel = gameOverUI.get()) panel->setActive(true);
}

// The types must be registered before loadShip meets their names in the scene text. A test that
// needs another profile stores it after this and before loadShip.
PlayerFixture::PlayerFixture() {
  engine.types().add<TargetShip>("TargetShip");
  engine.types().add<GameOverCounter>("GameOverCounter").field("gameOverUI", &GameOverCounter::gameOverUI);
  writeTemplate("TestBall", kBall);
  store(firstCrew());
}

void PlayerFixture::loadShip(const std::string& extraObjects) {
  // A comma goes in only when there are extra objects, because JSON allows none before the closing
  // bracket. For the same reason the caller's text must not end with one.
  std::string scene = kShipBegin;
  if (!extraObjects.empty()) scene += ",\n" + extraObjects;
  scene += "\n]}";
  writeScene("ship", scene);
  load("ship");
}

MovePlayerController& PlayerFixture::helm() { return component<MovePlayerController>("/Ship"); }

FirePlayerGunsController& PlayerFixture::panel() { return component<FirePlayerGunsController>("/Ship"); }

std::string PlayerFixture::text(const std::string& path) { return component<Label>(path).text; }

std::vector<SceneObject*> PlayerFixture::balls() {
  std::vector<SceneObject*> found;
  // The comparison is exact, so an object named EnemyBall is left out. Returning true keeps the
  // walk going.
  scene().forEachObject([&](SceneObject& o) {
    if (o.name() == "Ball") found.push_back(&o);
    return true;
  });
  return found;
}

}  // namespace bs::test
