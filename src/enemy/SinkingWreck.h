#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// What a sunk ship leaves: it settles slowly into the sea and is gone after its lifetime.
class SinkingWreck : public Component {
 public:
  float sinkSpeed = 0.3f;
  float lifetime = 20.0f;

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
