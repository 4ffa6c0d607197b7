#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class TypeRegistry;

// A toggle of the level screen: the resource panel and the health panel each flip between
// shown and hidden.
class ChangeResourceHeath : public Component {
 public:
  Handle<SceneObject> PlResource;
  Handle<SceneObject> PlHealth;

  void ChangeParanRersource();

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
