#pragma once

#include <vector>

#include "level/Minimap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class MapView;
class TypeRegistry;

// A key to the level's map: a small map for each thing the map shows (the island, shoals and
// rocks, the sea's edge, cargo, wrecks, the player's ship, the escort, enemy ships), each
// holding that one mark as the map draws it. Its colours are the level map's, or the map's
// own defaults where there is no map in the scene (the how-to pages).
class MapLegend : public Component {
 public:
  std::vector<Handle<MapView>> marks;  // in the order of Minimap::Legend
  Handle<Minimap> minimap;

  void onStart() override;

  static void registerType(TypeRegistry& registry);

 private:
  Minimap defaultColours_;
};

}  // namespace bs
