#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace bs {

// A source of particles: smoke, fire, splashes, muzzle flashes, fireworks or bow spray.
// Only the window's renderer simulates them; headless runs keep just these settings.
// Smoke, fire and splashes rise along the world's up axis, flashes and spray leave along
// the object's forward axis, fireworks burst in every direction.
class ParticleEmitter : public Component {
 public:
  enum class Kind { Smoke, Fire, Splash, MuzzleFlash, Fireworks, Spray };

  Kind kind = Kind::Smoke;
  float rate = 12.0f;
  int burst = 0;
  float lifetime = 2.0f;
  float size = 1.0f;
  float speed = 2.0f;
  float spread = 20.0f;
  Color color = Color::white();
  bool emitting = true;
};

}  // namespace bs
