#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class Engine;
class Label;
class Picture;
class SceneObject;
class TypeRegistry;

// Draws the advert the house provider has on screen over whatever scene is current: the
// game spawns one into every scene it loads, and since the advert lives in the provider, a
// scene change does not cut it off. A countdown shows until the close button comes; a
// rewarded advert counts down to its reward. While an advert covers the game the game's
// input stands still; Back (Esc) closes it once it may be closed.
class HouseAdvertPanel : public Component {
 public:
  Handle<SceneObject> panel;  // shown while an advert is on screen
  Handle<Label> caption, title, text, countdown, closeText;
  Handle<Picture> picture;
  Handle<SceneObject> closeButton;
  std::vector<std::string> images;  // one picture per advert of the provider, in its order

  void onFrame() override;
  void onRemove() override;
  // The close button.
  void Close();

  static void registerType(TypeRegistry& registry);
};

// Spawns the HouseAdvert template into every scene the engine loads.
void addHouseAdvertToScenes(Engine& engine);

}  // namespace bs
