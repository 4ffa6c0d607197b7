#pragma once

#include <optional>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class MovePlayerController;
class SceneObject;
class TypeRegistry;
class WidgetRect;

// Every hit on the player's hull shows: the hull bar flashes and shakes, and the health
// lost floats up where the ball struck (over the ship, for a hazard). It watches the hull's
// health, so every way of losing it counts. Real time for the bar, so a hit that ends the
// game still settles.
class HullHitFeedback : public Component {
 public:
  Handle<MovePlayerController> hull;
  Handle<SceneObject> flash;
  Handle<WidgetRect> shaken;
  float flashSeconds = 0.4f;
  float shakeSeconds = 0.35f;
  float shakePixels = 9.0f;
  float numberHeight = 3.0f;

  void onStart() override;
  void onFrame() override;
  void onCollisionEnter(SceneObject& other) override;

  int hits() const { return hits_; }

  static void registerType(TypeRegistry& registry);

 private:
  void hit(float lost);

  float lastHealth_ = 0.0f;
  std::optional<Vector3> strikePoint_;
  float flashLeft_ = 0.0f;
  float shakeLeft_ = 0.0f;
  Vector2 restPosition_;
  int hits_ = 0;
};

}  // namespace bs
