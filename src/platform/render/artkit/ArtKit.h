#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/artkit/LandForm.h"
#include "platform/render/artkit/MeshData.h"

namespace bs {

// What a model is, for whoever sorts or sizes them (the renderer, the previews, the tests).
enum class ModelKind {
  Ship,      // a whole sailing ship, waterline at y = 0, bow along +z
  Weapon,    // a gun or its turning base, origin at the pivot
  Shot,      // a cannonball or a firework shell
  Floating,  // wreck, crate, buoy: floats with y = 0 at the water
  Terrain,   // island, shoal, rock; y = 0 is sea level
  Building,  // one of the island's buildings, standing on y = 0
  Fitting,   // a separately moved part of a building (the lighthouse lamp)
};

// Every model of the game, made in code and looked up by name. Nothing is shared between
// calls, so models may be built on several threads at once.
class ArtKit {
 public:
  struct Entry {
    std::string_view name;
    ModelKind kind;
    MeshData (*build)();
  };

  // In a fixed order: ships and their parts, floating things, terrain, buildings.
  static std::span<const Entry> models();
  static std::vector<std::string> names();
  static bool contains(std::string_view name);
  // Builds the named model afresh; the same name always gives the same data. An unknown
  // name gives an error result naming it.
  static MeshResult build(std::string_view name);

  // A piece of land described by the scene (an island, a shoal, a rock), built by name like
  // the fixed models from then on. Defining a name again with another form replaces it; the
  // name should say the form (Landmass names them by a hash of it).
  static void defineLand(const std::string& name, const LandForm& form);
  static bool definesLand(std::string_view name);
};

}  // namespace bs
