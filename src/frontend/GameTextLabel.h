#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace bs {

// Shows one of the game's texts beyond the language table (GameTexts) in the Label of its
// object, by key, refreshed every frame so a language switch shows at once.
class GameTextLabel : public Component {
 public:
  std::string key;

  void onFrame() override;
};

}  // namespace bs
