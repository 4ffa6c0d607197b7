#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class Label;
class TypeRegistry;

// A number that rises from where it was put and fades, then takes itself away: the damage
// of a hit, floating over the ship that took it. Game time, so it waits out a pause.
class FloatingNumber : public Component {
 public:
  Handle<Label> label;
  float riseSpeed = 2.5f;
  float lifetime = 1.4f;
  float fadeSeconds = 0.5f;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);

 private:
  float age_ = 0.0f;
  Color color_;
};

}  // namespace bs
