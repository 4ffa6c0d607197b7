#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// What a sunk ship leaves: it settles slowly into the sea and is gone after its lifetime.
class SinkingWreck : public Component {
 public:
  float sinkSpeed = 0.3f;  // world units per second downward, 0 to 10
  float lifetime = 20.0f;  // seconds of game time until removed, > 0

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
