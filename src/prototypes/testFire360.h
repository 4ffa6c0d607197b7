#pragma once

#include <cstdint>

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class SceneObject;
class TypeRegistry;

// A test gun that fires one ballistic shot at its target each time the pointer is pressed:
// it turns toward the target about the vertical, works out the launch speed for its fixed
// elevation and launches a ball from its muzzle. Presses are taken in fixed steps, one shot
// a press, and a press in a frame without a fixed step waits for the next one.
class testFire360 : public Component {
 public:
  // The batteries' formula with the drag-free factor 2:
  //   v = sqrt(|R (R g) / (cos^2(theta) ((dy - R tan(theta)) 2))|)
  // Not finite when the target lies on the muzzle line or under the gun: then no shot.
  static float launchSpeed(float horizontalDistance, float heightDifference, float elevationDegrees, float gravityY);

  Handle<SceneObject> SpawnBullet;
  Handle<SceneObject> TargetUnit;
  float AngleInDegress = 0.0f;
  TemplateRef yadro;

  void onCreate() override;
  void onStart() override;
  void onFixedStep() override;

  static void registerType(TypeRegistry& registry);

 private:
  void fire();

  float g_ = -9.81f;  // the physics gravity's vertical part, read when created
  std::uint64_t pressesTaken_ = 0;
  OneTimeNote noParts_, noBall_;
};

}  // namespace bs
