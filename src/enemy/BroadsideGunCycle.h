#pragma once

#include <string>

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class Component;
class SceneObject;

// The fields one self-firing ship gun keeps, by reference, so every gun variant (each
// with its own field names) runs the same cycle.
struct GunFields {
  const TemplateRef& ball;          // the cannonball template (carrying a Rigidbody)
  const Handle<SceneObject>& flash; // the muzzle flash object
  float& reloadTime;                // seconds between shots
  float& countdown;                 // seconds until loaded
  float& flashCountdown;            // seconds the flash still shows
  float& ballSpeed;                 // world units per second
  bool& loaded;
  OneTimeNote& noBall;              // written once when a shot cannot be made
};

// The frame cycle of a ship gun that fires by itself (the enemy's and the escort's):
// reload on frame time, a muzzle flash for a second after each shot, and a ball launched
// along the gun's forward axis whenever the gun is loaded and its sensor sees a target.
class BroadsideGunCycle {
 public:
  static constexpr float kFlashSeconds = 1.0f;  // muzzle flash after a shot, seconds

  // One frame of the cycle; true when the gun fired.
  static bool frame(Component& gun, const GunFields& fields, bool sensorRaised, float deltaTime);

  // A countdown at or below zero is done: the gun is loaded (a countdown landing exactly
  // on zero would otherwise leave the gun unloaded for good).
  static void reload(float& countdown, bool& loaded, float deltaTime);
  static void flash(float& flashCountdown, SceneObject* flashObject, float deltaTime);
  static bool ready(bool loaded, bool sensorRaised, float countdown) {
    return loaded && sensorRaised && countdown <= 0.0f;
  }
  // Spawns the ball at the gun with its launch velocity; null when no ball could be made.
  static SceneObject* launch(Component& gun, const GunFields& fields);
};

}  // namespace bs
