#pragma once

#include "platform/scene/Component.h"

namespace bs {

class Scene;
class SceneObject;

// A panel that takes every press while it is shown: the pause panel, a find, the island
// menu, a notice. Buttons and sliders outside the top-most shown one do nothing, whether a
// pointer, a key or a script presses them, so no control behind a panel that stops time
// can start it again (or open a second such panel over the first).
//
// A warning notice is modal only while time stands still (over the island menu, say): shown
// while the game runs, it takes no controls, so the helm and the guns answer under it. A
// panel that holds always (a find, the game over) puts any such notice away as it opens,
// so no notice is ever drawn over it.
class ModalPanel : public Component {
 public:
  bool whileTimeRuns = true;  // false: holds the controls only while time stands still

  void onActivate() override;

  // Whether it holds the controls now (shown, and time stopped if it asks for that).
  bool holding() const;
  // The holding modal panel drawn last (canvas sort order, then scene order), or null.
  static const ModalPanel* topmost(const Scene& scene);
  // The top-most holding panel when `widget` is not inside it; null when the widget may act.
  static const ModalPanel* blocking(const SceneObject& widget);
};

}  // namespace bs
