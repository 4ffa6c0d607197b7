#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace bs {

class TypeRegistry;

// Shows one of the game's texts beyond the language lists (GameTexts) in the label on its
// object, set when the object starts; a language change shows at the next start.
class GameTextLabel : public Component {
 public:
  std::string key;  // the text's key in the language's second file

  void onStart() override;

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
