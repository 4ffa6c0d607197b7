#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// Turns the lighthouse lamp, and the beam it carries, about the lamp's own vertical axis.
// The day cycle shows the lamp only at night, so the beam sweeps the sea only then.
class MayakLight : public Component {
 public:
  static constexpr float kTurnSpeed = 2.0f;  // degrees per second of game time: a turn in 180 s

  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
