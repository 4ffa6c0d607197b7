#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class Label;
class TypeRegistry;

// The demo scene's bell buoy: shows the engine's loop, routines, templates and a button
// working through a script. Every `interval` seconds of game time it spawns a copy of
// `buoy` beside itself; its button rings it and the label counts the rings.
class DemoBell : public Component {
 public:
  TemplateRef buoy;
  Handle<Label> label;
  // Refilled every frame as the menus do, so a language switch shows at once.
  Handle<Label> titleLabel;
  float interval = 1.0f;
  int maxBuoys = 5;
  int rings = 0;
  int buoys = 0;
  int frames = 0;

  void onStart() override;
  void onFrame() override;
  void Ring();
  void Pause();
  void Resume();

 private:
  Routine layBuoys();
};

void registerDemoComponents(TypeRegistry& registry);

}  // namespace bs
