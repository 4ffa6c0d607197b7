#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;

// Shows and hides an object from a button: panels, warnings and their dismiss buttons.
class ShowHide : public Component {
 public:
  Handle<SceneObject> target;  // the object shown and hidden; unset: this component's own object

  void Show();
  void Hide();
  void Toggle();

 private:
  SceneObject& subject() const;
};

}  // namespace bs
