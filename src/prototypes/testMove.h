#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// Drifts its object along its own forward axis at one unit a second.
class testMove : public Component {
 public:
  static constexpr float kSpeed = 1.0f;  // units per second

  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
