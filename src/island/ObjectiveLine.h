#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class Label;
class SceneObject;
class TypeRegistry;

// The level screen's line that says what to do next: the next building and what it still
// lacks, and first of all to sail to the island while its button is out of reach. It reads
// the current record and the island button and writes a label; it takes no controls.
class ObjectiveLine : public Component {
 public:
  Handle<Label> label;
  Handle<SceneObject> islandButton;  // shown while the island is in reach

  void onFrame() override;

  static void registerType(TypeRegistry& registry);

 private:
  // What the line was last written from: in reach, the ten building flags and the stocks.
  std::array<int, 16> shownFor_{};
  bool written_ = false;
};

}  // namespace bs
