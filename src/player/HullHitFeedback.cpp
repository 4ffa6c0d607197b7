/*
 * Watches the hull's health and answers each drop with a flash, a shaking bar and a damage number.
 * Collisions only record where a shot struck; onFrame detects the loss by comparing health with
 * the previous frame's value and calls hit(), which starts both timers that later frames run down.
 */
#include "player/HullHitFeedback.h"

#include <cmath>

#include "level/DamageNumbers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/WidgetRect.h"
#include "player/MovePlayerController.h"
#include "shared/Tags.h"

namespace bs {

void HullHitFeedback::onStart() {
  if (!hull) hull = Handle<MovePlayerController>(object().getComponent<MovePlayerController>());
  // Taking the current health as the baseline keeps the first frame from reporting a hit that
  // never happened.
  if (MovePlayerController* watched = hull.get()) lastHealth_ = watched->healthcheckCurrent;
  if (WidgetRect* rect = shaken.get()) restPosition_ = rect->position;
  show(flash, false);
}

void HullHitFeedback::onCollisionEnter(SceneObject& other) {
  if (other.compareTag(Tags::kAmm)) strikePoint_ = other.transform().position();
}

void HullHitFeedback::onFrame() {
  if (MovePlayerController* watched = hull.get()) {
    float health = watched->healthcheckCurrent;
    // Losses within one frame merge into one hit: two shots taking health from 100 to 85 show a
    // single 15.
    if (health < lastHealth_) hit(lastHealth_ - health);
    lastHealth_ = health;  // a repair raises it without a flash
  }
  // Unscaled time lets the flash and shake run out even while game time is slowed or stopped.
  float dt = time().unscaledDeltaTime;
  if (flashLeft_ > 0.0f) {
    flashLeft_ -= dt;
    if (flashLeft_ <= 0.0f) show(flash, false);
  }
  if (WidgetRect* rect = shaken.get(); rect && shakeLeft_ > 0.0f) {
    // Stopping at exactly zero makes the last offset zero, so the bar ends at its rest position.
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    // A few swings either way, dying out.
    float fade = shakeSeconds > 0.0f ? shakeLeft_ / shakeSeconds : 0.0f;
    // Offsets from the saved rest position, so swings never add up. With shakeSeconds 0.4,
    // shakePixels 10 and 0.2 s left, fade is 0.5 and the offset is sin(12) * 10 * 0.5, about -2.7
    // pixels.
    rect->position = restPosition_ + Vector2{std::sin(shakeLeft_ * 60.0f) * shakePixels * fade, 0.0f};
  }
}

void HullHitFeedback::hit(float lost) {
  ++hits_;
  flashLeft_ = flashSeconds;
  shakeLeft_ = shakeSeconds;
  show(flash, true);
  Vector3 at = strikePoint_.value_or(transform().position()) + Vector3{0.0f, numberHeight, 0.0f};
  // Used once, so a later loss without a recorded strike shows its number above the hull's own
  // position.
  strikePoint_.reset();
  DamageNumbers::showIn(scene(), at, lost, DamageNumbers::Struck::OwnHull);
}

void HullHitFeedback::registerType(TypeRegistry& registry) {
  using H = HullHitFeedback;
  registry.add<H>("HullHitFeedback")
      .field("hull", &H::hull, "the hull whose health is watched; unset: the one on this object")
      .field("flash", &H::flash, "shown over the hull bar for a moment after each hit")
      .field("shaken", &H::shaken, "the hull bar's rectangle, shaken sideways after each hit")
      .field("flashSeconds", &H::flashSeconds, {"how long the flash stays", "s", between(0, 5)})
      .field("shakeSeconds", &H::shakeSeconds, {"how long the bar shakes", "s", between(0, 5)})
      .field("shakePixels", &H::shakePixels, {"how far the bar swings at first", "px", between(0, 100)})
      .field("numberHeight", &H::numberHeight, {"how far above the strike the number starts", "units", between(0, 50)})
      .state("hits", &H::hits_, {"hits on the hull shown since the level began", "count"});
}

}  // namespace bs
