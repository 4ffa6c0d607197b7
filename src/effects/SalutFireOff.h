#pragma once

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// Removes its object a fixed time after it starts: a salute's own removal timer.
class SalutFireOff : public Component {
 public:
  static constexpr double kLifetimeSeconds = 4.5;  // game time from start to removal

  void onStart() override;

  static void registerType(TypeRegistry& registry);

 private:
  Routine removeLater();
};

}  // namespace bs
