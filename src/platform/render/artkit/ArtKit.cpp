/*
 * Looks up models by name from two sources: a constant table pairing names with builder functions,
 * and a map of land forms filled in while the program runs. A build request searches the table
 * first, then the map, and ends in an error result if neither has the name. A land must therefore
 * be defined before it is built. The map is the one piece of changing state here, and a mutex
 * guards it; the table needs no lock.
 */
#include "platform/render/artkit/ArtKit.h"

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/render/artkit/LookupError.h"
#include "platform/render/artkit/ProducerBuildings.h"
#include "platform/render/artkit/PropModels.h"
#include "platform/render/artkit/ServiceBuildings.h"
#include "platform/render/artkit/ShipModels.h"
#include "platform/render/artkit/TerrainModels.h"

namespace bs {

namespace {

// The table stores plain function pointers that take no arguments, so each ship style gets a small
// function that binds its name and style.
MeshData playerShip() { return ShipModels::ship("ship_player", ShipModels::playerStyle()); }
MeshData enemyShip() { return ShipModels::ship("ship_enemy", ShipModels::enemyStyle()); }
MeshData escortShip() { return ShipModels::ship("ship_escort", ShipModels::escortStyle()); }

// The order here is the order models() and names() report. Lookups stop at the first match, so a
// repeated name would hide the later entry.
const std::array kModels = {
    ArtKit::Entry{"ship_player", ModelKind::Ship, &playerShip},
    ArtKit::Entry{"ship_enemy", ModelKind::Ship, &enemyShip},
    ArtKit::Entry{"ship_escort", ModelKind::Ship, &escortShip},
    ArtKit::Entry{"gun", ModelKind::Weapon, &ShipModels::gun},
    ArtKit::Entry{"cannonball", ModelKind::Shot, &ShipModels::cannonball},
    ArtKit::Entry{"wreck", ModelKind::Floating, &ShipModels::wreck},
    ArtKit::Entry{"crate", ModelKind::Floating, &PropModels::crate},
    ArtKit::Entry{"sea_boundary_buoy", ModelKind::Floating, &PropModels::seaBoundaryBuoy},
    ArtKit::Entry{"firework_shell", ModelKind::Shot, &PropModels::fireworkShell},
    ArtKit::Entry{"battery", ModelKind::Weapon, &PropModels::battery},
    ArtKit::Entry{"battery_base", ModelKind::Weapon, &PropModels::batteryBase},
    ArtKit::Entry{"battery_gun", ModelKind::Weapon, &PropModels::batteryGun},
    ArtKit::Entry{"island_home", ModelKind::Terrain, &TerrainModels::homeIsland},
    ArtKit::Entry{"shoal", ModelKind::Terrain, &TerrainModels::shoal},
    ArtKit::Entry{"rock", ModelKind::Terrain, &TerrainModels::rock},
    ArtKit::Entry{"building_farm", ModelKind::Building, &ProducerBuildings::farm},
    ArtKit::Entry{"building_sawmill", ModelKind::Building, &ProducerBuildings::sawmill},
    ArtKit::Entry{"building_market", ModelKind::Building, &ProducerBuildings::market},
    ArtKit::Entry{"building_quarry", ModelKind::Building, &ProducerBuildings::quarry},
    ArtKit::Entry{"building_tavern", ModelKind::Building, &ServiceBuildings::tavern},
    ArtKit::Entry{"building_mine", ModelKind::Building, &ProducerBuildings::mine},
    ArtKit::Entry{"building_forge", ModelKind::Building, &ServiceBuildings::forge},
    ArtKit::Entry{"building_fort", ModelKind::Building, &ServiceBuildings::fort},
    ArtKit::Entry{"building_port", ModelKind::Building, &ServiceBuildings::port},
    ArtKit::Entry{"building_lighthouse", ModelKind::Building, &ServiceBuildings::lighthouse},
    ArtKit::Entry{"lighthouse_lamp", ModelKind::Fitting, &ServiceBuildings::lighthouseLamp},
};

}  // namespace

// The span views a constant array of static lifetime, so callers may keep it.
std::span<const ArtKit::Entry> ArtKit::models() { return kModels; }

std::vector<std::string> ArtKit::names() {
  std::vector<std::string> result;
  for (const Entry& e : kModels) result.emplace_back(e.name);
  return result;
}

// Covers the table only; for a land added by defineLand, ask definesLand.
bool ArtKit::contains(std::string_view name) {
  for (const Entry& e : kModels) {
    if (e.name == name) return true;
  }
  return false;
}

namespace {

// Land the scenes describe, by name; scenes load on the main thread, meshes may be built on
// others.
struct DefinedLands {
  std::mutex mutex;
  // The transparent comparator lets find take a string_view without first making a std::string.
  std::map<std::string, LandForm, std::less<>> forms;
};

// Created on the first call; the language makes that initialisation safe when several threads
// arrive together.
DefinedLands& definedLands() {
  static DefinedLands lands;
  return lands;
}

}  // namespace

MeshResult ArtKit::build(std::string_view name) {
  for (const Entry& e : kModels) {
    if (e.name == name) return {e.build(), {}};
  }
  // The form is copied out under the lock and the mesh made after its release, so slow builds
  // don't block one another, and a redefinition meanwhile can't change the form in use.
  std::optional<LandForm> form;
  {
    DefinedLands& lands = definedLands();
    std::lock_guard lock(lands.mutex);
    auto found = lands.forms.find(name);
    if (found != lands.forms.end()) form = found->second;
  }
  if (form) return {TerrainModels::land(*form, name), {}};
  return {{}, LookupError::unknown("model", name)};
}

void ArtKit::defineLand(const std::string& name, const LandForm& form) {
  DefinedLands& lands = definedLands();
  std::lock_guard lock(lands.mutex);
  // Adds the name or overwrites its form. A name also in the table, such as "rock", is stored, yet
  // build still returns the table's model.
  lands.forms[name] = form;
}

bool ArtKit::definesLand(std::string_view name) {
  DefinedLands& lands = definedLands();
  std::lock_guard lock(lands.mutex);
  return lands.forms.find(name) != lands.forms.end();
}

}  // namespace bs
