#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class Label;
class TypeRegistry;

// The enemy ships sunk in this level, on the level screen, with a notice for each: whoever
// sank it (the player, a battery, a shoal).
class BattleTally : public Component {
 public:
  Handle<Label> txtSunk;

  void onStart() override;
  void EnemySunk();

  int sunk() const { return sunk_; }

  static void registerType(TypeRegistry& registry);

 private:
  void showCount();

  int sunk_ = 0;
};

}  // namespace bs
