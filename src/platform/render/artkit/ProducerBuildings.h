#pragma once

#include "platform/render/artkit/MeshData.h"

namespace bs {

// The five buildings whose daily output the island lives on. Each stands on y = 0 with its
// origin at the middle of its plot and its front toward +z, 6 to 14 units across.
class ProducerBuildings {
 public:
  // A field in crop rows, a red barn and haystacks.
  static MeshData farm();
  // An open saw shed with a circular saw, a water wheel and log piles.
  static MeshData sawmill();
  // Four stalls with striped awnings round a pennant pole.
  static MeshData market();
  // A stepped face of cut stone, loose blocks and a lifting derrick.
  static MeshData quarry();
  // A tunnel into a hill, rails and an ore cart.
  static MeshData mine();
};

}  // namespace bs
