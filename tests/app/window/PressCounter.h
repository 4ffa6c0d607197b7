#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace bs::test {

// A button target that counts its presses.
class PressCounter : public Component {
 public:
  int presses = 0;
  void press() { ++presses; }

  static void registerType(TypeRegistry& registry) {
    if (!registry.find("PressCounter")) registry.add<PressCounter>("PressCounter").operation("Press", &PressCounter::press);
  }
};

}  // namespace bs::test
