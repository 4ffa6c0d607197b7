#include "platform/ui/WidgetSystem.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"

namespace bs {

// Sizes below 1 become 1, so scale() stays above zero; canvasSize() and toCanvas() divide by it.
void WidgetSystem::setWindowSize(int width, int height) {
  window_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

float WidgetSystem::scale() const { return window_.y / Canvas::kReferenceHeight; }

// Height is fixed and width follows the window's shape: 1280 x 720 gives a scale of 720 / 1080 =
// 0.667 and a canvas 1920 wide.
Vector2 WidgetSystem::canvasSize() const { return {window_.x / scale(), Canvas::kReferenceHeight}; }

Vector2 WidgetSystem::toCanvas(Vector2 windowPoint) const { return windowPoint * (1.0f / scale()); }

Vector2 WidgetSystem::toWindow(Vector2 canvasPoint) const { return canvasPoint * scale(); }

namespace {
struct Candidate {
  int sortOrder;
  int sequence;
  SceneObject* object;
};

// The nearest parent widget that is a button or a slider, up to the canvas.
SceneObject* controlAbove(SceneObject& widget) {
  for (SceneObject* up = widget.parent(); up; up = up->parent()) {
    if (up->getComponent<Button>() || up->getComponent<Slider>()) return up;
    if (up->getComponent<Canvas>()) break;
  }
  return nullptr;
}

// Adds a parent before its children, so children count as drawn over it. A removed or inactive
// object ends the walk there, leaving out its whole subtree.
void collect(SceneObject& object, int sortOrder, int& sequence, std::vector<Candidate>& out) {
  if (object.removed() || !object.activeSelf()) return;
  if (object.getComponent<WidgetRect>()) out.push_back({sortOrder, sequence++, &object});
  for (const auto& child : object.children()) collect(*child, sortOrder, sequence, out);
}
}  // namespace

WidgetSystem::Hit WidgetSystem::hitTest(Scene& scene, Vector2 point) const {
  // Widgets in drawing order: canvases by sort order, then scene order; the last one under
  // the point is on top.
  std::vector<Candidate> widgets;
  int sequence = 0;
  for (Canvas* canvas : scene.findComponents<Canvas>()) {
    if (canvas->worldSpace) continue;
    collect(canvas->object(), canvas->sortOrder, sequence, widgets);
  }
  std::stable_sort(widgets.begin(), widgets.end(),
                   [](const Candidate& a, const Candidate& b) { return a.sortOrder < b.sortOrder; });
  Hit hit;
  Vector2 size = canvasSize();
  for (const Candidate& c : widgets) {
    SceneObject* object = c.object;
    Button* button = object->getComponent<Button>();
    Slider* slider = object->getComponent<Slider>();
    Picture* picture = object->getComponent<Picture>();
    bool blocks = button || slider || (picture && picture->blocksPointer);
    if (!blocks) continue;
    if (!object->getComponent<WidgetRect>()->canvasRect(size).contains(point)) continue;
    // An icon or portrait drawn on a button is part of it: the press is the button's.
    if (!button && !slider) {
      if (SceneObject* owner = controlAbove(*object)) {
        object = owner;
        button = owner->getComponent<Button>();
        slider = owner->getComponent<Slider>();
      }
    }
    hit.object = object;
    hit.button = button && button->clickable ? button : nullptr;
    hit.slider = slider && slider->interactable ? slider : nullptr;
  }
  // Behind a modal panel the pointer touches the panel: nothing there acts, and nothing
  // behind it (the sea) hears the click either.
  const ModalPanel* modal = ModalPanel::topmost(scene);
  if (modal && (!hit.object || ModalPanel::blocking(*hit.object))) {
    hit.object = &modal->object();
    hit.button = nullptr;
    hit.slider = nullptr;
  }
  return hit;
}

// Maps the pointer's x to a fraction of the slider's width: with x 200 and width 400, a pointer at
// 300 gives 0.25. Zero width returns early, before the division.
void WidgetSystem::dragSlider(Slider& slider, Vector2 point) const {
  auto* rect = slider.object().getComponent<WidgetRect>();
  if (!rect) return;
  PixelRect r = rect->canvasRect(canvasSize());
  if (r.width <= 0) return;
  slider.setFraction((point.x - r.x) / r.width);
}

bool WidgetSystem::pointerDown(Scene& scene, Vector2 windowPoint) {
  pointer_ = toCanvas(windowPoint);
  Hit hit = hitTest(scene, pointer_);
  if (hit.button) {
    pressed_ = Handle<Button>(hit.button);
    hit.button->pressed = true;
  }
  if (hit.slider) {
    dragging_ = Handle<Slider>(hit.slider);
    hit.slider->dragging = true;
    dragSlider(*hit.slider, pointer_);
  }
  return hit.object != nullptr;
}

void WidgetSystem::pointerMove(Scene& scene, Vector2 windowPoint) {
  pointer_ = toCanvas(windowPoint);
  Hit hit = hitTest(scene, pointer_);
  Button* was = hovered_.get();
  if (was && was != hit.button) was->hovered = false;
  hovered_ = Handle<Button>(hit.button);
  if (hit.button) hit.button->hovered = true;
  // Follows the handle and not the hit, so a drag continues after the pointer leaves the slider.
  if (Slider* slider = dragging_.get()) dragSlider(*slider, pointer_);
}

void WidgetSystem::pointerUp(Scene& scene, Vector2 windowPoint) {
  pointer_ = toCanvas(windowPoint);
  if (Slider* slider = dragging_.get()) {
    dragSlider(*slider, pointer_);
    slider->dragging = false;
  }
  dragging_ = nullptr;
  Button* pressed = pressed_.get();
  // Cleared before press() runs, so whatever the click triggers finds no press still in progress.
  pressed_ = nullptr;
  if (!pressed) return;
  pressed->pressed = false;
  // A click counts when the pointer is released over the button it went down on.
  Hit hit = hitTest(scene, pointer_);
  if (hit.button == pressed) pressed->press();
}

bool WidgetSystem::pointerOverWidget(Scene& scene) const { return hitTest(scene, pointer_).object != nullptr; }

}  // namespace bs
