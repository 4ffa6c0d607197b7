#pragma once

#include <array>
#include <string_view>

#include "platform/core/Vector3.h"
#include "platform/render/artkit/LandForm.h"
#include "platform/render/artkit/MeshData.h"

namespace bs {

// Land and hazards in the sea; y = 0 is the sea surface.
class TerrainModels {
 public:
  // Any piece of land from its form: an island, a shoal or a rock. Anchors as homeIsland's,
  // one per building site.
  static MeshData land(const LandForm& form, std::string_view name);
  // The home island, about 120 by 90 units with its underwater fringe: a sandy beach ring,
  // grass, hills, rocks and ten flat building sites of packed earth. Anchors "site_farm",
  // "site_sawmill", ... "site_lighthouse" (in the island's building order) stand at each site's
  // centre on the ground, their direction the way the building should face (toward the sea).
  static MeshData homeIsland();
  // A low sandbar, about 30 by 11 units, its crest just breaking the surface.
  static MeshData shoal();
  // A jagged rock about 6 units across standing 4 to 5 units out of the water.
  static MeshData rock();

  // The building names the island's sites are named after, in building order.
  static constexpr std::array<std::string_view, 10> kSiteNames = {
      "farm", "sawmill", "market", "quarry", "tavern", "mine", "forge", "fort", "port", "lighthouse"};
};

}  // namespace bs
