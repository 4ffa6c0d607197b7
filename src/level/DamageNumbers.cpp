/*
 * Spawns one floating number per hit from a template, then sets its text and colour through the
 * FloatingNumber on the new object. Callers without a DamageNumbers at hand use showIn, which does
 * nothing when the scene has none.
 */
#include "level/DamageNumbers.h"

#include <cmath>
#include <iterator>

#include "level/FloatingNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace bs {

void DamageNumbers::show(Vector3 at, float damage, Struck struck) {
  const SceneObject* original = numberTemplate.prototype();
  // Zero, negative, infinite and NaN damage show nothing, and do not use up a step of the sideways
  // pattern.
  if (!original || !std::isfinite(damage) || damage <= 0.0f) return;
  // A broadside lands its hits a fraction of a second apart: each number starts a little
  // aside from the one before, so they do not pile up into one.
  constexpr float kSteps[] = {0.0f, 1.0f, -1.0f, 0.5f, -0.5f};
  // With a spread of 3 the offsets run 0, 3, -3, 1.5, -1.5 and then start again at 0. The counter
  // is unsigned, so its overflow is well defined.
  float aside = kSteps[placed_++ % std::size(kSteps)] * spread;
  SceneObject& number = scene().spawn(*original, at + Vector3{aside, 0.0f, 0.0f}, Quaternion::identity());
  FloatingNumber* floating = number.getComponent<FloatingNumber>();
  // A template lacking the component or its label still spawns, but keeps its own text and colour.
  if (Label* label = floating ? floating->label.get() : nullptr) {
    label->text = "-" + formatNumber(damage);
    label->color = struck == Struck::OwnHull ? hullColor : enemyColor;
  }
}

void DamageNumbers::showIn(Scene& scene, Vector3 at, float damage, Struck struck) {
  if (DamageNumbers* numbers = scene.findComponent<DamageNumbers>()) numbers->show(at, damage, struck);
}

void DamageNumbers::registerType(TypeRegistry& registry) {
  using D = DamageNumbers;
  registry.add<D>("DamageNumbers")
      .field("numberTemplate", &D::numberTemplate, "the floating number spawned at each hit (a FloatingNumber)")
      .field("hullColor", &D::hullColor, "colour of a hit on the player's hull")
      .field("enemyColor", &D::enemyColor, "colour of a hit on another ship")
      .field("spread", &D::spread, {"how far to either side numbers landing together start", "units", between(0, 20)});
}

}  // namespace bs
