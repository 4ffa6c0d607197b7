#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class FirePlayerGunsController;
class Label;
class Picture;
class SceneObject;
class TypeRegistry;

// The three elevation buttons as the player reads them: the one whose preset is in force
// wears its mark at full colour while the others (and their badges) are dimmed, and each
// carries the damage its hits deal, read from the player's ball so the badge never
// disagrees with a hit. The lists run in button order, by range: short (the normal
// preset's flat guns), middle (the low preset's 3 degrees, which carry farther than flat),
// long.
class ElevationIndicator : public Component {
 public:
  Handle<FirePlayerGunsController> fireControl;
  TemplateRef ball;
  std::vector<Handle<SceneObject>> chosenMarks;
  std::vector<Handle<Picture>> faces;
  std::vector<Handle<Label>> damageLabels;
  Color dimmedTint{0.55f, 0.55f, 0.6f, 1.0f};

  static constexpr int kButtons = 3;

  void onStart() override;
  void onFrame() override;

  // The button (0 short: normal, 1 middle: low, 2 long) of a shot type.
  static int buttonOf(int shotType);

  static void registerType(TypeRegistry& registry);

 private:
  void writeDamages();

  std::vector<Color> labelColors_;  // the badges' own colours, shown on the chosen one
};

}  // namespace bs
