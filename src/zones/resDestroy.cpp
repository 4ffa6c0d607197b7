#include "zones/resDestroy.h"

#include "level/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "zones/ShipTags.h"

namespace bs {

void resDestroy::onStart() {
  if (!_openMenuRes) _openMenuRes = scene().findComponent<GameManager>(true);
}

void resDestroy::pickUp(SceneObject& other) {
  if (taken_ || !ShipTags::friendly(other)) return;
  if (!_openMenuRes) onStart();  // a ship may touch it before its first frame
  GameManager* level = _openMenuRes.get();
  if (!level) {
    // Without the controller no panel would open, and nothing could start time again.
    noController_.write(engine().log(), "resDestroy '" + object().name() + "': no GameManager; the spot stays");
    return;
  }
  taken_ = true;
  level->_openMenuFindResource = true;
  engine().setTimeScale(0.0f);
  scene().remove(object());
}

void resDestroy::registerType(TypeRegistry& registry) {
  registry.add<resDestroy>("resDestroy")
      .field("_openMenuRes", &resDestroy::_openMenuRes, {"the level controller; unset: found in the scene"})
      .state("taken", &resDestroy::taken_, {"the spot has been picked up"});
}

}  // namespace bs
