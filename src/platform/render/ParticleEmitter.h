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
  float rate = 12.0f;      // particles per second while emitting, 0 to 2000
  int burst = 0;           // particles at once each time emission starts, 0 to 5000
  float lifetime = 2.0f;   // seconds a particle lives, 0.05 to 30
  float size = 1.0f;       // particle diameter at birth in world units, 0.01 to 50
  float speed = 2.0f;      // launch speed in world units per second, 0 to 200
  float spread = 20.0f;    // half-angle of the launch cone in degrees, 0 to 180
  Color color = Color::white();  // multiplies the kind's own colours
  bool emitting = true;
};

}  // namespace bs
