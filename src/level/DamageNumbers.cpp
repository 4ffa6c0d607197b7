#include "level/DamageNumbers.h"

#include <algorithm>
#include <cmath>

#include "level/FloatingNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetRect.h"

namespace bs {

namespace {
// A number's size in world units, from its world canvas.
Vector2 worldSizeOf(const SceneObject& number) {
  const auto* canvas = number.getComponent<Canvas>();
  const auto* rect = number.getComponent<WidgetRect>();
  if (!canvas || !rect || !(canvas->pixelsPerUnit > 0.0f)) return {0, 0};
  return rect->size * (1.0f / canvas->pixelsPerUnit);
}
}  // namespace

Vector3 DamageNumbers::placeFor(Vector3 at, Vector2 size) {
  std::erase_if(inAir_, [](const Handle<SceneObject>& number) { return !number.get(); });
  // The balls of a broadside land a moment apart on one hull: each number would cover the
  // one before. All rise alike, so a number put one height above another stays clear of it.
  std::vector<Vector3> others;
  for (const Handle<SceneObject>& number : inAir_) others.push_back(number->transform().position());
  std::sort(others.begin(), others.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; });
  Vector3 place = at;
  float step = size.y + gap;
  for (Vector3 other : others) {
    float across = std::hypot(other.x - place.x, other.z - place.z);
    // Faced to the camera from anywhere, a number may lie across the view its full width.
    if (across < size.x && std::abs(other.y - place.y) < step) place.y = other.y + step;
  }
  return place;
}

void DamageNumbers::show(Vector3 at, float damage, Struck struck) {
  const SceneObject* original = numberTemplate.prototype();
  if (!original || !std::isfinite(damage) || damage <= 0.0f) return;
  Vector3 place = placeFor(at, worldSizeOf(*original));
  SceneObject& number = scene().spawn(*original, place, Quaternion::identity());
  inAir_.emplace_back(number.handle());
  FloatingNumber* floating = number.getComponent<FloatingNumber>();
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
      .field("numberTemplate", &D::numberTemplate,
             "the floating number spawned at each hit (a FloatingNumber on a world canvas)")
      .field("hullColor", &D::hullColor, "colour of a hit on the player's hull")
      .field("enemyColor", &D::enemyColor, "colour of a hit on another ship")
      .field("gap", &D::gap,
             {"space left between numbers stacked over one another as hits land together", "units", between(0, 10)});
}

}  // namespace bs
