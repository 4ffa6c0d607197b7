#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace bs {

// Shows or hides the object behind a handle. Scene references to effects and panels may
// be left unset, and their objects may be gone, so an empty handle is quietly skipped.
inline void show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* target = object.get()) target->setActive(shown);
}

}  // namespace bs
