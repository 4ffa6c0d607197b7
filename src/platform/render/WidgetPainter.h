#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/ui/WidgetRect.h"

struct ImDrawList;
struct ImFont;

namespace bs {

class Button;
class FontSet;
class IconTextures;
class Label;
class MapView;
class Picture;
class Scene;
class SceneObject;
class Slider;
class WidgetSystem;
struct ViewProjection;

// Draws the widget model into a Dear ImGui draw list: pictures (icons or rounded
// rectangles, tinted, partly filled), button looks, sliders and outlined labels. Screen
// widgets land exactly where WidgetSystem lays them out and in the order its hit tests
// use, so what is seen is what a click reaches.
class WidgetPainter {
 public:
  // The icon and text of a button that looks unavailable: greyed and a little faded.
  static constexpr Color kUnavailableShade{0.6f, 0.6f, 0.6f, 0.7f};

  // Icons may be null (then pictures draw as plain rectangles).
  WidgetPainter(const FontSet& fonts, IconTextures* icons) : fonts_(fonts), icons_(icons) {}

  // Every screen canvas of the scene, lowest sort order first, then scene order.
  void paintScreen(Scene& scene, const WidgetSystem& widgets, ImDrawList& list);
  // Every world canvas (health bars) centred on its object and facing the camera, far ones
  // first. `windowSize` in window pixels. Nothing is drawn inside `covered` (window pixels):
  // the screen's panels lie over the world's bars, however see-through they are.
  void paintWorld(Scene& scene, const ViewProjection& view, Vector2 windowSize, ImDrawList& list,
                  const std::vector<PixelRect>& covered = {});
  // The window rectangles of the shown screen widgets that draw a surface (pictures,
  // sliders, button faces, maps), which world canvases go under.
  static std::vector<PixelRect> screenSurfaces(Scene& scene, const WidgetSystem& widgets);
  // What is left of a rectangle outside the covering ones, as rectangles (at most `limit`;
  // beyond it the rest is left out, not drawn over a panel).
  static std::vector<PixelRect> uncovered(const PixelRect& area, const std::vector<PixelRect>& covered,
                                          std::size_t limit = 32);

  // Canvas pixels to window pixels: window = offset + canvas x scale.
  struct Mapping {
    Vector2 offset;
    float scale = 1.0f;
    PixelRect apply(const PixelRect& r) const {
      return {offset.x + r.x * scale, offset.y + r.y * scale, r.width * scale, r.height * scale};
    }
  };
  // One canvas and everything shown under it.
  void paintCanvas(SceneObject& canvas, Vector2 canvasSize, const Mapping& mapping, ImDrawList& list);

  // Lines of text as they are laid out in a rectangle (for drawing and for tests).
  struct Line {
    std::string_view text;
    float width;
  };
  static std::vector<Line> breakLines(ImFont& font, float pixels, std::string_view text, float wrapWidth);

 private:
  // `shade` multiplies the colours of everything under a button that looks unavailable.
  void paintTree(SceneObject& object, Vector2 canvasSize, const Mapping& mapping, ImDrawList& list,
                 Color shade = Color::white());
  void paintObject(SceneObject& object, const PixelRect& rect, float scale, ImDrawList& list,
                   Color shade = Color::white());
  // turnDegrees: the object's own turn about z (positive turns anticlockwise on screen),
  // about pivot (a fraction of the rectangle). Only whole pictures turn.
  void paintPicture(const Picture& picture, Color tint, const PixelRect& rect, float scale, ImDrawList& list,
                    float turnDegrees = 0.0f, Vector2 pivot = {0.5f, 0.5f});
  void paintButtonFace(const Button& button, const PixelRect& rect, float scale, ImDrawList& list);
  void paintSlider(const Slider& slider, const PixelRect& rect, ImDrawList& list);
  void paintLabel(const Label& label, const PixelRect& rect, float scale, ImDrawList& list,
                  Color shade = Color::white());
  void paintMap(const MapView& map, const PixelRect& rect, float scale, ImDrawList& list);

  const FontSet& fonts_;
  IconTextures* icons_;
};

}  // namespace bs
