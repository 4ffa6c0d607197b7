#pragma once

#include "platform/render/artkit/MeshBuilder.h"

namespace bs {

// The flags flown by the models, as colour functions of a point on the cloth: "along" runs
// from the hoist (0) to the fly (1), "up" from the foot (0) to the head (1).
class FlagPatterns {
 public:
  // The player's naval ensign: a blue saltire on white.
  static MeshBuilder::FlagPattern saltire();
  // White, blue and red bands from the head down: the escort's and the port's flag.
  static MeshBuilder::FlagPattern tricolour();
  // The enemy's black flag with a white skull and crossed bones.
  static MeshBuilder::FlagPattern blackFlag();
  // Two plain bands, the first above the second: small pennants on the buildings.
  static MeshBuilder::FlagPattern pennant(Color first, Color second);
};

}  // namespace bs
