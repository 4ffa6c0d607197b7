#pragma once

#include "platform/render/artkit/MeshData.h"

namespace bs {

// The island's buildings that serve rather than produce. Each stands on y = 0 with its origin
// at the middle of its plot and its front toward +z.
class ServiceBuildings {
 public:
  // A two-storey timber-framed house with a hanging sign.
  static MeshData tavern();
  // A stone smithy with a tall chimney, an open hearth and an anvil.
  static MeshData forge();
  // Stone walls with four round towers, a gate and a flag.
  static MeshData fort();
  // A warehouse, a pier on piles running out over the water toward +z, and a crane.
  static MeshData port();
  // A red and white tower about 20 tall with a gallery and an open lamp room; anchor "lamp" at
  // the lamp's place, where the separate lamp mesh goes.
  static MeshData lighthouse();
  // The turning lamp: a glowing lens with two bull's-eyes facing +z and -z, origin at its middle.
  static MeshData lighthouseLamp();

  // The lamp's middle above the ground: units, 16.2 to 17.4 (inside the lamp room).
  static constexpr float kLampHeight = 16.9f;
};

}  // namespace bs
