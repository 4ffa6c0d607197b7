/*
 * Resolves the object on each call, the target or else the component's own, then sets its active
 * flag; Toggle flips the object's own flag.
 */
#include "level/ShowHide.h"

#include "platform/scene/SceneObject.h"

namespace bs {

SceneObject& ShowHide::subject() const {
  SceneObject* chosen = target.get();
  return chosen ? *chosen : object();
}

void ShowHide::Show() { subject().setActive(true); }

void ShowHide::Hide() { subject().setActive(false); }

void ShowHide::Toggle() {
  SceneObject& chosen = subject();
  chosen.setActive(!chosen.activeSelf());
}

}  // namespace bs
