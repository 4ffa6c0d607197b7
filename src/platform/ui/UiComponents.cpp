/*
 * Makes the widget components known to the type registry, so that they can be set up and called by
 * name. Each add ties a type name to its class, and the calls chained to it expose members through
 * pointers, with a help text and for some a unit and a range. Values that change only as the game
 * runs, such as Slider::dragging, are left out or, like a button's press count, given as state.
 */
#include "platform/ui/UiComponents.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MapView.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetRect.h"

namespace bs {

void registerUiComponents(TypeRegistry& registry) {
  // WidgetSystem::hitTest passes over world-space canvases, so a button laid on one gets no
  // pointer presses.
  registry.add<Canvas>("Canvas")
      .field("worldSpace", &Canvas::worldSpace,
             "sits at its object and faces the camera (health bars); false covers the screen")
      .field("pixelsPerUnit", &Canvas::pixelsPerUnit,
             {"world canvases: how many reference pixels fill one world unit", "px/unit", between(1, 1000)})
      .field("sortOrder", &Canvas::sortOrder, "screen canvases draw in this order, then in scene order");
  // The size is the whole width only when both anchors are equal. In a parent 1000 wide, anchors
  // at 0 and 1 with a size of -40 give a width of 960, while two anchors at 0.5 with a size of 100
  // give 100.
  registry.add<WidgetRect>("WidgetRect")
      .field("anchorMin", &WidgetRect::anchorMin, {"top-left anchor in the parent, 0,0 its top left", "fraction"})
      .field("anchorMax", &WidgetRect::anchorMax,
             {"bottom-right anchor in the parent, 1,1 its bottom right", "fraction"})
      .field("pivot", &WidgetRect::pivot, {"the point of the widget that its position places", "fraction"})
      .field("size", &WidgetRect::size, {"added to the span between the anchors", "px"})
      .field("position", &WidgetRect::position, {"moves the pivot from its anchor point, y down", "px"});
  // A label is no target for hitTest, so text by itself lets a press through to what lies behind
  // it.
  registry.add<Label>("Label")
      .field("text", &Label::text, "the text shown")
      .field("fontSize", &Label::fontSize, {"height of the letters", "px", between(8, 200)})
      .field("color", &Label::color, "colour of the letters")
      .field("horizontal", &Label::horizontal, "alignment across the rectangle")
      .field("vertical", &Label::vertical, "alignment down the rectangle")
      .field("wrap", &Label::wrap, "break lines at the rectangle's width")
      .field("outline", &Label::outline, "a dark edge so the text reads over the sea");
  // Code can still set fill outside the range given here; clampedFill brings 1.3 down to 1 and
  // -0.2 up to 0. A picture that blocks the pointer inside a button or slider hands the press to
  // that control.
  registry.add<Picture>("Picture")
      .field("image", &Picture::image, "art-kit icon name; empty draws a plain rectangle")
      .field("tint", &Picture::tint, "multiplies the image's colours")
      .field("fillMethod", &Picture::fillMethod, "how a partial fill is cut")
      .field("fill", &Picture::fill,
             {"share of the image shown, for bars and countdown rings", "fraction", between(0, 1)})
      .field("cornerRadius", &Picture::cornerRadius, {"rounds the corners of a plain rectangle", "px", atLeast(0)})
      .field("blocksPointer", &Picture::blocksPointer, "a click on it does not reach what lies behind");
  // hitTest looks at clickable and not at dimmed, which is why a dimmed button can still be
  // pressed.
  registry.add<Button>("Button")
      .field("clickable", &Button::clickable, "false ignores presses and shows the disabled tint")
      .field("dimmed", &Button::dimmed, "shows the disabled tint yet takes presses (a refusal explains why)")
      .field("onClick", &Button::onClick, "the operation a press calls")
      .field("normalTint", &Button::normalTint, "tint at rest")
      .field("hoverTint", &Button::hoverTint, "tint under the pointer")
      .field("pressedTint", &Button::pressedTint, "tint while held down")
      .field("disabledTint", &Button::disabledTint, "tint while not clickable")
      .state("presses", &Button::presses, "presses that reached the bound operation")
      .operation("Press", &Button::press);
  registry.add<ButtonShortcut>("ButtonShortcut")
      .field("action", &ButtonShortcut::action, "the input action that presses a button, e.g. Back")
      .field("buttons", &ButtonShortcut::buttons, "tried in order; the first shown and clickable is pressed");
  // With the flag true, the panel also puts shown notices away when it is activated.
  registry.add<ModalPanel>("ModalPanel")
      .field("whileTimeRuns", &ModalPanel::whileTimeRuns,
             "holds the controls while the game runs too; false: only while time stands still (a notice)");
  // The marks are not registered, because the map's owner lays them anew each frame.
  registry.add<MapView>("MapView")
      .field("background", &MapView::background, "colour of the map's backdrop")
      .field("rim", &MapView::rim, "colour of its edge")
      .field("round", &MapView::round, "a round map; false: the whole rectangle");
  // SetValue is bound to setValue, so a changed value calls onValueChanged, unlike
  // setValueSilently. A slider that is not interactable still stops the pointer: hitTest reports
  // its object but no slider to drag.
  registry.add<Slider>("Slider")
      .field("minValue", &Slider::minValue, "value at the left end")
      .field("maxValue", &Slider::maxValue, "value at the right end")
      .field("value", &Slider::value, "the current value, kept between the ends")
      .field("wholeNumbers", &Slider::wholeNumbers, "rounds the value to whole numbers")
      .field("interactable", &Slider::interactable, "false: the pointer cannot move it (a bar that only shows)")
      .field("onValueChanged", &Slider::onValueChanged, "the operation called with each new value")
      .field("fillColor", &Slider::fillColor, "colour of the track up to the value")
      .field("backgroundColor", &Slider::backgroundColor, "colour of the rest of the track")
      .operation("SetValue", &Slider::setValue);
}

}  // namespace bs
