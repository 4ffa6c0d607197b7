#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// Shows one of the game's texts beyond the language lists (GameTexts) in the label on its
// object, kept current every frame so a language switch shows at once.
class GameTextLabel : public Component {
 public:
  std::string key;  // the text's key in the language's second file

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
