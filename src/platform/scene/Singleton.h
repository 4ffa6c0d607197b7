#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// A component of which a scene holds one: the class-wide reference remembers it, and the
// accessor looks for it in the scene when the reference is empty (no instance yet, or the
// scene it was in has gone). Usage: class Controller : public Singleton<Controller>.
template <typename T>
class Singleton : public Component {
 public:
  // The one instance in the scene, or null with the error line "Can't find T!".
  static T* instance(Scene& scene) {
    if (T* remembered = instance_.get()) {
      if (!remembered->removed() && &remembered->scene() == &scene) return remembered;
    }
    T* found = scene.findComponent<T>(true);
    instance_ = Handle<T>(found);
    if (!found) scene.log().error("Can't find " + typeNameIn(scene) + "!");
    return found;
  }

 private:
  static std::string typeNameIn(Scene& scene) {
    if (const TypeInfo* info = scene.engine().types().find(typeid(T))) return info->name;
    return typeid(T).name();
  }

  static inline Handle<T> instance_;
};

}  // namespace bs
