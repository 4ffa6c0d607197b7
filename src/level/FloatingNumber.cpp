/*
 * Lifts its object, fades its label and has the object removed. The removal is requested once, at
 * creation; age_ is counted separately and drives only the fade.
 */
#include "level/FloatingNumber.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace bs {

void FloatingNumber::onCreate() { scene().remove(object(), lifetime); }

// The colour is taken at the first frame: whoever spawned the number has set it by then.
void FloatingNumber::onStart() {
  if (Label* text = label.get()) color_ = text->color;
}

void FloatingNumber::onFrame() {
  float dt = time().deltaTime;
  age_ += dt;
  // World space keeps the rise vertical even if the object is turned.
  transform().translate(Vector3::up() * (riseSpeed * dt), Space::World);
  Label* text = label.get();
  // A fadeSeconds of 0 leaves the colour alone and keeps the division below away from zero.
  if (!text || fadeSeconds <= 0.0f) return;
  // Starting again from the full colour keeps the factors from multiplying up over the frames.
  text->color = color_;
  // With the default values the factor is 1 until age 0.9, 0.5 at 1.15 and 0 at 1.4.
  text->color.a *= std::clamp((lifetime - age_) / fadeSeconds, 0.0f, 1.0f);
}

void FloatingNumber::registerType(TypeRegistry& registry) {
  using F = FloatingNumber;
  registry.add<F>("FloatingNumber")
      .field("label", &F::label, "the label that shows the number")
      .field("riseSpeed", &F::riseSpeed, {"how fast it rises", "units/s", between(0, 50)})
      .field("lifetime", &F::lifetime, {"game time until it is taken away", "s", between(0.1, 10)})
      .field("fadeSeconds", &F::fadeSeconds, {"the last part of its life, over which it fades", "s", between(0, 10)});
}

}  // namespace bs
