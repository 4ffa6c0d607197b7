#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;

// Shows and hides an object from a button: panels, warnings and their dismiss buttons.
class ShowHide : public Component {
 public:
  Handle<SceneObject> target;

  void Show();
  void Hide();
  void Toggle();

 private:
  SceneObject& subject() const;
};

}  // namespace bs
