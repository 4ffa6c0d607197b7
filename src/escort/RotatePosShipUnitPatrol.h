#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// Turns its object about its own vertical axis one degree per second of game time, so a
// patrol point carried off-centre below it sails a circle, one turn every 360 seconds.
class RotatePosShipUnitPatrol : public Component {
 public:
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
