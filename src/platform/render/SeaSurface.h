#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// The animated sea: a square of water centred on its object at its height. Water turns
// from the shallow to the deep colour away from land (objects tagged "Grund"), with foam
// along the shore.
class SeaSurface : public Component {
 public:
  float size = 1200.0f;
  Color deepColor{0.04f, 0.20f, 0.36f, 1.0f};
  Color shallowColor{0.13f, 0.55f, 0.56f, 1.0f};
  float waveHeight = 0.35f;
  float waveLength = 28.0f;
  float foamWidth = 3.5f;
  float shallowWidth = 16.0f;
};

}  // namespace bs
