/*
 * Checks a loaded level scene against a fixed list of terms and refuses the load when one is not
 * met. A term pairs a description with a function that returns an empty string when the scene has
 * the thing, or else what was found instead. Small builders make the common functions (exactly
 * one, at least one, one with a tag, a rule on a component), and the rest are written out in the
 * list. The installed hook picks out the level scenes by number, runs the list through check() and
 * turns the result into the load error.
 */
#include "app/LevelContract.h"

#include <cctype>

#include "ads/rewardVideoAd.h"
#include "ads/viewReclama.h"
#include "effects/MayakLight.h"
#include "effects/MusicPlayBG.h"
#include "enemy/EnemySpawner.h"
#include "escort/StateUnitAtack.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "level/GameManager.h"
#include "localization/LangSystem.h"
#include "platform/navigation/NavigationArea.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/SeaSurface.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "player/Boundary.h"
#include "player/BroadsideGun.h"
#include "player/FirePlayerGunsController.h"
#include "player/Kompas.h"
#include "player/MovePlayerController.h"
#include "sea/Landmass.h"
#include "shared/Scenes.h"
#include "shared/Tags.h"
#include "zones/CheckPosPlayerPort.h"
#include "zones/OstrovMenu.h"

namespace bs {

namespace {

using Lack = std::function<std::string(const Scene&)>;

// Gives the tail of an error line: 0 becomes "none found", 2 becomes "2 found". It is never empty,
// so a term may call it only once it knows that something is wrong.
std::string found(std::size_t count) { return count == 0 ? "none found" : std::to_string(count) + " found"; }

// Exactly one component of the type, shown or hidden.
template <typename T>
Lack one() {
  return [](const Scene& scene) {
    std::size_t count = scene.findComponents<T>(true).size();
    return count == 1 ? std::string() : found(count);
  };
}

// At least one.
template <typename T>
Lack some() {
  return [](const Scene& scene) { return scene.findComponents<T>(true).empty() ? found(0) : std::string(); };
}

// The closure keeps the view, not a copy of the text, so the tag must outlive the term. Hidden
// objects count too, so a hidden duplicate fails the term.
Lack oneTagged(std::string_view tag) {
  return [tag](const Scene& scene) {
    std::size_t count = scene.findAllWithTag(tag, true).size();
    return count == 1 ? std::string() : found(count) + " tagged \"" + std::string(tag) + "\"";
  };
}

// A rule of the component found in the scene: "" when it holds, else what is wrong.
template <typename T>
Lack on(std::function<std::string(const T&)> rule) {
  return [rule](const Scene& scene) {
    std::vector<T*> all = scene.findComponents<T>(true);
    if (all.empty()) return std::string("no ") + "component to look at";
    // Only the first component found is judged. For GameManager and InterfaceOstrov the terms that
    // ask for exactly one report any extras.
    return rule(*all.front());
  };
}

template <typename H>
std::string set(const H& handle, const char* field) {
  return handle ? std::string() : std::string(field) + " is unset";
}

// Looks only at the direct children: a gun on the group object itself or deeper down does not
// count. One gun is enough.
std::string gunGroup(const Handle<SceneObject>& group, const char* field) {
  const SceneObject* guns = group.get();
  if (!guns) return std::string(field) + " is unset";
  for (const auto& child : guns->children()) {
    if (child->getComponent<BroadsideGun>()) return {};
  }
  return std::string(field) + " holds no gun";
}

// Tells whether the berth's position lies inside a sphere of at least one tagged zone. A tagged
// zone without a SphereCollider is passed over.
std::string berthInZone(const Scene& scene, const InterfaceOstrov& island) {
  const SceneObject* berth = island.posShipUnit1.get();
  if (!berth) return "posShipUnit1 is unset";
  Vector3 at = berth->transform().position();
  for (const SceneObject* zone : scene.findAllWithTag(Tags::kHelthPoint, true)) {
    for (const SphereCollider* sphere : zone->getComponents<SphereCollider>()) {
      // The radius is scaled to world size by the zone's x scale and measured from the zone
      // object's position. With radius 5 and scale 2 the reach is 10: a berth 10 away still
      // counts, one 10.5 away does not.
      float reach = sphere->radius * zone->transform().lossyScale().x;
      if (Vector3::distance(zone->transform().position(), at) <= reach) return {};
    }
  }
  return "the berth " + berth->path() + " lies in no \"HelthPoint\" zone";
}

// The order decides what a failed load shows, since only the first lack is spelled out in the
// error. The terms run independently, so none may assume that an earlier one held. A scene lacking
// just its InterfaceOstrov fails six of them, and the error names the island interface "(and 5
// more)".
const std::vector<LevelContract::Term> kTerms = {
    {"a level controller (GameManager)", one<GameManager>()},
    {"an island interface (InterfaceOstrov)", one<InterfaceOstrov>()},
    {"the languages (LangSystem): without them every text shows as its key", one<LangSystem>()},
    {"the player's ship (MovePlayerController and FirePlayerGunsController on the object tagged \"Player\")",
     [](const Scene& scene) {
       std::vector<SceneObject*> ships = scene.findAllWithTag(Tags::kPlayer, true);
       // Has to come before ships[0] is used, as the list may be empty.
       if (ships.size() != 1) return found(ships.size()) + " tagged \"Player\"";
       if (!ships[0]->getComponent<MovePlayerController>()) return std::string("it has no MovePlayerController");
       if (!ships[0]->getComponent<FirePlayerGunsController>())
         return std::string("it has no FirePlayerGunsController");
       return std::string();
     }},
    {"both gun groups of the player's ship", on<FirePlayerGunsController>([](const FirePlayerGunsController& guns) {
       // Reports one side at a time: the right group is looked at only when the left one is good.
       std::string left = gunGroup(guns.gunsLeft, "gunsLeft");
       return left.empty() ? gunGroup(guns.gunsRight, "gunsRight") : left;
     })},
    {"a camera (Camera) on the object tagged \"MainCamera\"",
     [](const Scene& scene) {
       std::vector<SceneObject*> cameras = scene.findAllWithTag(Tags::kMainCamera, true);
       if (cameras.size() != 1) return found(cameras.size()) + " tagged \"MainCamera\"";
       return cameras[0]->getComponent<Camera>() ? std::string() : std::string("it has no Camera");
     }},
    {"the attack point beside the player's ship (tag \"PosAtackEnemyP\")", oneTagged(Tags::kPosAtackEnemyP)},
    {"the other attack point (tag \"PosAtackEnemyZ\")", oneTagged(Tags::kPosAtackEnemyZ)},
    {"the escort's follow point (tag \"PosFollowShipUnit\")", oneTagged(Tags::kPosFollowShipUnit)},
    {"the collision warning (one object named \"CollisionDetect\")",
     [](const Scene& scene) {
       // Counted by walking the objects, because this one is known by its name and not by a tag or
       // a component type.
       std::size_t count = 0;
       scene.forEachObject([&](SceneObject& object) {
         if (object.name() == "CollisionDetect") ++count;
         return true;
       });
       return count == 1 ? std::string() : found(count);
     }},
    {"the sun (a Light of kind sun)",
     [](const Scene& scene) {
       // Lights of other kinds are ignored, and more than one sun passes.
       for (const Light* light : scene.findComponents<Light>(true)) {
         if (light->kind == Light::Kind::Sun) return std::string();
       }
       return found(0);
     }},
    {"the sea's surface (SeaSurface)", one<SeaSurface>()},
    {"the water the navigation mesh is baked from (NavigationArea)", one<NavigationArea>()},
    {"the island's ten buildings (the island interface's building objects)",
     on<InterfaceOstrov>([](const InterfaceOstrov& island) {
       // Must stand in the same order as BuildingList, since the index that finds an unset handle
       // here also picks the name for the message. It must also hold at least BuildingList::kCount
       // entries, or the loop reads past its end.
       const Handle<SceneObject>* buildings[] = {&island.Ferm,    &island.Samwill, &island.Market, &island.Quarry,
                                                 &island.Taverna, &island.Mine,    &island.Forge,  &island.Fort,
                                                 &island.Port,    &island.Mayak};
       for (int index = 0; index < BuildingList::kCount; ++index) {
         if (!*buildings[index]) return std::string(BuildingList::at(index).name) + " is unset";
       }
       return std::string();
     })},
    {"the lighthouse lamp (MayakLight)", some<MayakLight>()},
    {"the salute point (the level controller's posRunSalut)",
     on<GameManager>([](const GameManager& level) { return set(level.posRunSalut, "posRunSalut"); })},
    {"the north marker (the compass's kompasNord)",
     on<Kompas>([](const Kompas& compass) { return set(compass.kompasNord, "kompasNord"); })},
    {"the island approach (an OstrovMenu zone: the island button shows inside it)", some<OstrovMenu>()},
    {"the port site (a CheckPosPlayerPort zone)", one<CheckPosPlayerPort>()},
    {"the escort ship (the island interface's ShipUnit1, with StateUnitAtack)",
     on<InterfaceOstrov>([](const InterfaceOstrov& island) {
       // The handle is tested before the component is looked up, so an unset ship and a ship
       // without StateUnitAtack give different messages.
       const SceneObject* escort = island.ShipUnit1.get();
       if (!escort) return std::string("ShipUnit1 is unset");
       return escort->getComponent<StateUnitAtack>() ? std::string() : std::string("ShipUnit1 has no StateUnitAtack");
     })},
    {"the escort's berth inside a \"HelthPoint\" zone (a commissioned escort is made whole there)",
     [](const Scene& scene) {
       std::vector<InterfaceOstrov*> islands = scene.findComponents<InterfaceOstrov>(true);
       // Needs the whole scene as well as the island interface, to search the zones, so it can't
       // be built with on(), which hands its rule only the component.
       return islands.empty() ? std::string("no island interface") : berthInZone(scene, *islands.front());
     }},
    {"the escort's start and patrol point", on<InterfaceOstrov>([](const InterfaceOstrov& island) {
       std::string start = set(island.posShipUnitStart, "posShipUnitStart");
       return start.empty() ? set(island.posShipUnitPatrol, "posShipUnitPatrol") : start;
     })},
    {"the screen (a Canvas) with the island's menu and the game-over panel",
     [](const Scene& scene) {
       if (scene.findComponents<Canvas>(true).empty()) return std::string("no Canvas");
       std::vector<InterfaceOstrov*> islands = scene.findComponents<InterfaceOstrov>(true);
       if (islands.empty()) return std::string("no island interface");
       std::string menu = set(islands.front()->_menuOstrov, "_menuOstrov");
       return menu.empty() ? set(islands.front()->gameOverUI, "gameOverUI") : menu;
     }},
    {"the sea boundary (Boundary)", one<Boundary>()},
    {"the enemy spawner (EnemySpawner)", one<EnemySpawner>()},
    {"the adverts (viewReclama and rewardVideoAd)",
     [](const Scene& scene) {
       // At least one of both types is needed; the first one missing is the one named.
       if (scene.findComponents<viewReclama>(true).empty()) return std::string("no viewReclama");
       return scene.findComponents<rewardVideoAd>(true).empty() ? std::string("no rewardVideoAd") : std::string();
     }},
    {"the music (MusicPlayBG)", one<MusicPlayBG>()},
};

// The scene number of a scene named by its number, or -1.
int numberOf(const std::string& name) {
  // Three digits at most keeps stoi far from overflow, which it would report by throwing. "2"
  // gives 2 and "007" gives 7, while "12a" and "1000" give -1.
  if (name.empty() || name.size() > 3) return -1;
  for (char c : name) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  }
  return std::stoi(name);
}

}  // namespace

const std::vector<LevelContract::Term>& LevelContract::terms() { return kTerms; }

// Goes through the full list instead of stopping at the first lack. A line reads like "a level
// needs the sea boundary (Boundary): none found".
std::vector<std::string> LevelContract::check(const Scene& scene) {
  std::vector<std::string> lacks;
  for (const Term& term : kTerms) {
    std::string lack = term.lacking(scene);
    if (!lack.empty()) lacks.push_back(std::string("a level needs ") + term.what + ": " + lack);
  }
  return lacks;
}

void LevelContract::install(Engine& engine) {
  // The land first: what the contract and the navigation mesh look at depends on it.
  Landmass::install(engine);
  engine.addSceneReadyHook([](Scene& scene, std::string& error) {
    // Scenes for which levelOf gives 0 pass unchecked. A scene with a name that isn't a short
    // number goes in as -1.
    if (Scenes::levelOf(numberOf(scene.name())) == 0) return true;
    std::vector<std::string> lacks = check(scene);
    if (lacks.empty()) return true;
    error = lacks.front();
    // The error stays on one line: with three lacks it shows the first and "(and 2 more)". The
    // full list comes from check().
    if (lacks.size() > 1) error += " (and " + std::to_string(lacks.size() - 1) + " more)";
    return false;
  });
}

}  // namespace bs
