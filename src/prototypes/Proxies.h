#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// A marker that drops its own looks: when its object is created it takes the object's mesh
// off and then itself, leaving the object invisible with whatever else it carries.
class Proxies : public Component {
 public:
  void onCreate() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
