#pragma once

#include "platform/scene/Component.h"

namespace bs {

class Scene;
class SceneObject;

// A panel that takes every press while it is shown: the pause panel, a find, the island
// menu, a notice. Buttons and sliders outside the top-most shown one do nothing, whether a
// pointer, a key or a script presses them, so no control behind a panel that stops time
// can start it again (or open a second such panel over the first).
class ModalPanel : public Component {
 public:
  // The shown modal panel drawn last (canvas sort order, then scene order), or null.
  static const ModalPanel* topmost(const Scene& scene);
  // The top-most shown panel when `widget` is not inside it; null when the widget may act.
  static const ModalPanel* blocking(const SceneObject& widget);
};

}  // namespace bs
