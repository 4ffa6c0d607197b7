#include "zones/FindPickup.h"

#include "level/GameManager.h"
#include "level/NoticeFeed.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "zones/ShipTags.h"

namespace bs {

void FindPickup::onStart() {
  if (!_openMenuRes) _openMenuRes = scene().findComponent<GameManager>(true);
}

void FindPickup::touch(SceneObject& other) {
  if (taken_ || !ShipTags::friendly(other)) return;
  if (!_openMenuRes) onStart();  // a ship may touch it before its first frame
  GameManager* level = _openMenuRes.get();
  if (!level) {
    // Without the controller no panel would open, and nothing could start time again.
    noController_.write(engine().log(), typeName() + " '" + object().name() + "': no GameManager; the find stays");
    return;
  }
  taken_ = true;
  pickUp(*level);
  NoticeFeed::postTextIn(scene(), noticeKey());
  engine().setTimeScale(0.0f);
  scene().remove(object());
}

}  // namespace bs
