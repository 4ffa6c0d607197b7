#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class TypeRegistry;
class WidgetRect;

// Slides the fire-control panel in and out from the screen's edge.
class moveButPanel : public Component {
 public:
  Handle<WidgetRect> panelFire;

  static constexpr float kShownX = 0.0f;    // reference pixels
  static constexpr float kHiddenX = 130.0f;  // reference pixels

  void onStart() override;
  void PanelGameOn();
  void PanelGameOff();

  static void registerType(TypeRegistry& registry);

 private:
  void slideTo(float x);
};

}  // namespace bs
