#include "platform/ui/UiComponents.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetRect.h"

namespace bs {

void registerUiComponents(TypeRegistry& registry) {
  registry.add<Canvas>("Canvas")
      .field("worldSpace", &Canvas::worldSpace)
      .field("pixelsPerUnit", &Canvas::pixelsPerUnit, "reference pixels per world unit, 1 to 1000")
      .field("sortOrder", &Canvas::sortOrder);
  registry.add<WidgetRect>("WidgetRect")
      .field("anchorMin", &WidgetRect::anchorMin, "fraction of the parent, 0,0 top left")
      .field("anchorMax", &WidgetRect::anchorMax, "fraction of the parent, 1,1 bottom right")
      .field("pivot", &WidgetRect::pivot, "fraction of the widget")
      .field("size", &WidgetRect::size, "reference pixels, added to the anchors' span")
      .field("position", &WidgetRect::position, "reference pixels from the anchor, y down");
  registry.add<Label>("Label")
      .field("text", &Label::text)
      .field("fontSize", &Label::fontSize, "reference pixels, 8 to 200")
      .field("color", &Label::color)
      .field("horizontal", &Label::horizontal)
      .field("vertical", &Label::vertical)
      .field("wrap", &Label::wrap)
      .field("outline", &Label::outline);
  registry.add<Picture>("Picture")
      .field("image", &Picture::image, "art-kit icon name, empty for a plain rectangle")
      .field("tint", &Picture::tint)
      .field("fillMethod", &Picture::fillMethod)
      .field("fill", &Picture::fill, "fraction shown, 0 to 1")
      .field("cornerRadius", &Picture::cornerRadius, "reference pixels")
      .field("blocksPointer", &Picture::blocksPointer);
  registry.add<Button>("Button")
      .field("clickable", &Button::clickable)
      .field("onClick", &Button::onClick)
      .field("normalTint", &Button::normalTint)
      .field("hoverTint", &Button::hoverTint)
      .field("pressedTint", &Button::pressedTint)
      .field("disabledTint", &Button::disabledTint)
      .operation("Press", &Button::press);
  registry.add<ButtonShortcut>("ButtonShortcut")
      .field("action", &ButtonShortcut::action, "input action name, e.g. Back")
      .field("buttons", &ButtonShortcut::buttons, "tried in order; the first shown and clickable is pressed");
  registry.add<Slider>("Slider")
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("onValueChanged", &Slider::onValueChanged)
      .field("fillColor", &Slider::fillColor)
      .field("backgroundColor", &Slider::backgroundColor)
      .operation("SetValue", &Slider::setValue);
}

}  // namespace bs
