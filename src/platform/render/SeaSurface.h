#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// The animated sea: a square of water centred on its object at its height. Water turns
// from the shallow to the deep colour away from land (objects tagged "Grund"), with foam
// along the shore.
class SeaSurface : public Component {
 public:
  float size = 1200.0f;  // side of the square in world units, 10 to 20000
  Color deepColor{0.04f, 0.20f, 0.36f, 1.0f};
  Color shallowColor{0.13f, 0.55f, 0.56f, 1.0f};
  float waveHeight = 0.35f;     // height of the long swell in world units, 0 to 5
  float waveLength = 28.0f;     // length of the long swell in world units, 2 to 500
  float foamWidth = 3.5f;       // world units from the shore that carry foam, 0 to 50
  float shallowWidth = 16.0f;   // world units over which shallow water turns deep, 0.1 to 200
};

}  // namespace bs
