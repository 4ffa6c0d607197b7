#include "player/Kompas.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// Only the remainder is taken and it keeps the angle's sign: -190 stays -190. Exactly 180
// stays 180; only what lies above it folds.
float Kompas::WrapAngle(float angle) {
  float folded = std::fmod(angle, 360.0f);
  if (folded > 180.0f) folded -= 360.0f;
  return folded;
}

void Kompas::onFrame() {
  SceneObject* north = kompasNord.get();
  SceneObject* pointer = kompasStr.get();
  if (!north || !pointer) return;
  pointer->transform().lookAt(north->transform().position());
  float bearing = WrapAngle(pointer->transform().localEulerAngles().y);
  transform().setEulerAngles({0.0f, 0.0f, -bearing});
}

void Kompas::registerType(TypeRegistry& registry) {
  registry.add<Kompas>("Kompas")
      .field("kompasNord", &Kompas::kompasNord, "the marker standing for north")
      .field("kompasStr", &Kompas::kompasStr,
             "pointer object turned toward the marker; its parent turns with the ship")
      .function("WrapAngle", &Kompas::WrapAngle, "an angle in degrees, folded as the needle folds it");
}

}  // namespace bs
