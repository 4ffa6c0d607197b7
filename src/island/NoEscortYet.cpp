#include "island/NoEscortYet.h"

#include "island/InterfaceOstrov.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace bs {

void NoEscortYet::menuOpened(InterfaceOstrov& island) {
  constexpr std::size_t kCommission = 10;  // the building list's entry after the ten buildings
  if (island.butBildungScroll.size() <= kCommission) return;
  if (Button* button = island.butBildungScroll[kCommission].get()) button->object().setActive(false);
}

}  // namespace bs
