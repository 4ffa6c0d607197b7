#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/OperationBinding.h"

namespace bs {

// Several operations behind one button: a button binds to Run, which calls each binding
// in order (the cease-fire button's FireOff and noFire, a pause button and its panel).
class ClickActions : public Component {
 public:
  std::vector<OperationBinding> calls;

  void Run();
};

}  // namespace bs
