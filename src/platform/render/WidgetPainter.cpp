/*
 * Turns the widget trees of canvases into ImGui draw list commands, where whatever is added later
 * lies on top. Screen canvases share one mapping from canvas units to window pixels, while a world
 * canvas gets its own from the depth and place of its object in the view. Both then take the same
 * walk: parent before children, and for each object its picture or button face, map, slider and
 * text. World canvases are painted only in the pieces of their area that a given list of covering
 * rectangles leaves free, and the screen's own surfaces can be gathered as such a list. Icons come
 * from a store that may not have them ready yet, in which case that picture waits for a later
 * frame.
 */
#include "platform/render/WidgetPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <imgui.h>

#include "platform/core/MathConstants.h"
#include "platform/render/FontSet.h"
#include "platform/render/IconTextures.h"
#include "platform/render/ViewProjection.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/MapView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetSystem.h"

namespace bs {

namespace {

// Clamps before scaling so that a bright colour cannot spill into the neighbouring channel when
// the bytes are packed: 1.4 gives 255, and 0.5 gives 128.
ImU32 packed(Color c) {
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

ImVec2 at(float x, float y) { return {x, y}; }

// Widened to pointer size first, so the cast to ImGui's handle type does not mix integer sizes.
ImTextureID textureId(unsigned id) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id)); }

// A pie of the rectangle, clockwise from twelve o'clock, as a fan from its centre. Only the
// corners the pie passes need vertices: between them the edge is straight.
void radialFan(ImDrawList& list, const PixelRect& r, float fill, ImU32 color, ImVec2 uvMin, ImVec2 uvMax) {
  // An empty rectangle must stop here, since the texture coordinates below divide by its width and
  // height.
  if (fill <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  float full = kTwoPi;
  float end = std::min(fill, 1.0f) * full;
  // The angle from twelve o'clock to the top right corner: 45 degrees for a square, about 63 for a
  // rectangle twice as wide as it is high. The other three corners follow by symmetry.
  float corner = std::atan2(r.width * 0.5f, r.height * 0.5f);
  std::vector<float> angles{0.0f};
  // The corners come in rising order, so the list needs no sorting. On a square, a fill of 0.4
  // ends at 144 degrees and gives 0, 45, 135 and 144: three triangles.
  for (float a : {corner, kPi - corner, kPi + corner, full - corner}) {
    if (a < end) angles.push_back(a);
  }
  angles.push_back(end);
  Vector2 c = r.center();
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  // Follows a ray from the centre to the side it meets first. A ray nearly parallel to a pair of
  // sides gets a huge distance to them instead of a division by almost zero, so the other pair
  // decides.
  auto rim = [&](float a) {
    float dx = std::sin(a), dy = -std::cos(a);
    float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
    return ImVec2(c.x + dx * t, c.y + dy * t);
  };
  // Texture coordinates follow the position in the rectangle, so the pie uncovers a picture that
  // stands still. When both ends are the same point, every vertex gets that point.
  auto uv = [&](ImVec2 p) {
    return ImVec2(uvMin.x + (p.x - r.x) / r.width * (uvMax.x - uvMin.x), uvMin.y + (p.y - r.y) / r.height * (uvMax.y - uvMin.y));
  };
  int triangles = static_cast<int>(angles.size()) - 1;
  // The reserved counts must match what the loop writes: three vertices and three indices for each
  // triangle.
  list.PrimReserve(triangles * 3, triangles * 3);
  ImVec2 centre(c.x, c.y);
  for (int i = 0; i < triangles; ++i) {
    ImVec2 a = rim(angles[static_cast<std::size_t>(i)]);
    ImVec2 b = rim(angles[static_cast<std::size_t>(i) + 1]);
    // Read before the vertices are written, because each PrimWriteVtx moves the current index on.
    auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    list.PrimWriteVtx(centre, uv(centre), color);
    list.PrimWriteVtx(a, uv(a), color);
    list.PrimWriteVtx(b, uv(b), color);
    list.PrimWriteIdx(base);
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
    list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
  }
}

// A world canvas that passed the depth test, with its placement already worked out so that the
// whole set can be sorted before any is painted. The object is borrowed for the length of one
// paintWorld call.
struct WorldCanvas {
  SceneObject* object;
  Vector2 size;
  WidgetPainter::Mapping mapping;
  float depth;
};

}  // namespace

void WidgetPainter::paintScreen(Scene& scene, const WidgetSystem& widgets, ImDrawList& list) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : scene.findComponents<Canvas>()) {
    if (!canvas->worldSpace) canvases.push_back(canvas);
  }
  // Lower sort orders are painted first and end up underneath. The stable sort keeps canvases of
  // equal order as the scene listed them, so they do not swap places between frames while that
  // listing stays the same.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  Mapping mapping{{0.0f, 0.0f}, widgets.scale()};
  for (Canvas* canvas : canvases) paintCanvas(canvas->object(), widgets.canvasSize(), mapping, list);
}

namespace {
// Skips hidden subtrees just as paintTree does, so nothing unseen counts as a cover. An object
// without a WidgetRect adds nothing itself, but its children are still visited.
void gatherSurfaces(SceneObject& object, Vector2 canvasSize, float scale, std::vector<PixelRect>& out) {
  if (object.removed() || !object.activeSelf()) return;
  if (const WidgetRect* rect = object.getComponent<WidgetRect>()) {
    const Picture* picture = object.getComponent<Picture>();
    // A picture decides for its button: with a fully transparent tint the pair is no surface,
    // while a button without a picture counts because it gets a face of its own. Text alone never
    // counts.
    bool surface = (picture && picture->tint.a > 0.0f) || object.getComponent<Slider>() ||
                   object.getComponent<MapView>() || (!picture && object.getComponent<Button>());
    if (surface) {
      PixelRect r = rect->canvasRect(canvasSize);
      if (r.width > 0.0f && r.height > 0.0f)
        out.push_back({r.x * scale, r.y * scale, r.width * scale, r.height * scale});
    }
  }
  for (const auto& child : object.children()) gatherSurfaces(*child, canvasSize, scale, out);
}
}  // namespace

// The rectangles are in window pixels, placed with the same scale and zero offset as paintScreen
// uses. They may overlap or repeat.
std::vector<PixelRect> WidgetPainter::screenSurfaces(Scene& scene, const WidgetSystem& widgets) {
  std::vector<PixelRect> surfaces;
  for (Canvas* canvas : scene.findComponents<Canvas>()) {
    if (!canvas->worldSpace) gatherSurfaces(canvas->object(), widgets.canvasSize(), widgets.scale(), surfaces);
  }
  return surfaces;
}

// Cuts each cover out of the pieces left so far. The pieces never overlap, so a translucent canvas
// painted once in each is not blended twice. A cover of 40 by 40 at (30, 30) in an area of 100 by
// 100 at the origin leaves strips of 100 by 30 above and below, and 30 by 40 at each side.
std::vector<PixelRect> WidgetPainter::uncovered(const PixelRect& area, const std::vector<PixelRect>& covered,
                                                std::size_t limit) {
  std::vector<PixelRect> pieces{area};
  for (const PixelRect& c : covered) {
    std::vector<PixelRect> next;
    for (const PixelRect& p : pieces) {
      float left = std::max(p.x, c.x), right = std::min(p.x + p.width, c.x + c.width);
      float top = std::max(p.y, c.y), bottom = std::min(p.y + p.height, c.y + c.height);
      // Rectangles that merely touch do not overlap, and an empty cover removes nothing.
      if (left >= right || top >= bottom) {
        next.push_back(p);
        continue;
      }
      // The strips above and below the cover, then those beside it between them.
      if (top > p.y) next.push_back({p.x, p.y, p.width, top - p.y});
      if (bottom < p.y + p.height) next.push_back({p.x, bottom, p.width, p.y + p.height - bottom});
      if (left > p.x) next.push_back({p.x, top, left - p.x, bottom - top});
      if (right < p.x + p.width) next.push_back({right, top, p.x + p.width - right, bottom - top});
    }
    pieces = std::move(next);
    // Bounds the number of times a canvas is painted. Pieces beyond the limit are dropped, so part
    // of the free area may stay blank, but a covered part is never handed back.
    if (pieces.size() > limit) pieces.resize(limit);
    if (pieces.empty()) break;
  }
  return pieces;
}

void WidgetPainter::paintWorld(Scene& scene, const ViewProjection& view, Vector2 windowSize, ImDrawList& list,
                               const std::vector<PixelRect>& covered) {
  std::vector<WorldCanvas> shown;
  for (Canvas* canvas : scene.findComponents<Canvas>()) {
    if (!canvas->worldSpace) continue;
    SceneObject& object = canvas->object();
    // Only the object's position is projected, not its rotation, so a world canvas always lies
    // flat to the screen.
    auto point = view.toWindow(object.transform().position(), windowSize);
    if (!point || point->depth < view.nearClip || point->depth > view.farClip) continue;
    const WidgetRect* rect = object.getComponent<WidgetRect>();
    Vector2 size = rect ? rect->size : Vector2{100.0f, 100.0f};
    // The lower bound also keeps the division below away from zero.
    float perUnit = std::clamp(canvas->pixelsPerUnit, 1.0f, 1000.0f);
    // Window pixels for one canvas unit. With 50 pixels to a world unit at this depth, an object
    // scale of 1 and 100 canvas units to a world unit, the scale is 0.5, and a canvas of 200 by 80
    // covers 100 by 40 pixels around the projected point.
    float scale = view.pixelsPerUnit(point->depth, windowSize.y) * object.transform().lossyScale().y / perUnit;
    Mapping mapping{{point->pixel.x - size.x * 0.5f * scale, point->pixel.y - size.y * 0.5f * scale}, scale};
    shown.push_back({&object, size, mapping, point->depth});
  }
  // Farthest first, so nearer canvases are painted over those behind them.
  std::stable_sort(shown.begin(), shown.end(), [](const WorldCanvas& a, const WorldCanvas& b) { return a.depth > b.depth; });
  for (const WorldCanvas& c : shown) {
    PixelRect area = c.mapping.apply({0.0f, 0.0f, c.size.x, c.size.y});
    // Outlines and text may reach a little beyond the canvas's own rectangle.
    float margin = 4.0f * c.mapping.scale + 2.0f;
    // Widened before the covers are cut out, as the clip rectangles below come from these pieces.
    // At a scale of 0.5 the margin is 4 pixels on each side.
    area = {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
    for (const PixelRect& piece : uncovered(area, covered)) {
      // The whole canvas is painted again for each piece, with the clip letting only that piece
      // through. A canvas that is covered entirely has no pieces and costs no painting.
      list.PushClipRect(at(piece.x, piece.y), at(piece.x + piece.width, piece.y + piece.height), true);
      paintCanvas(*c.object, c.size, c.mapping, list);
      list.PopClipRect();
    }
  }
}

void WidgetPainter::paintCanvas(SceneObject& canvas, Vector2 canvasSize, const Mapping& mapping, ImDrawList& list) {
  paintTree(canvas, canvasSize, mapping, list);
}

// Paints an object before its children, so they lie on top of it. The shade is passed by value: a
// change made for one subtree does not reach its siblings.
void WidgetPainter::paintTree(SceneObject& object, Vector2 canvasSize, const Mapping& mapping, ImDrawList& list,
                              Color shade) {
  // The same walk as the hit test: hidden objects hide their subtree.
  if (object.removed() || !object.activeSelf()) return;
  if (const WidgetRect* rect = object.getComponent<WidgetRect>()) {
    paintObject(object, mapping.apply(rect->canvasRect(canvasSize)), mapping.scale, list, shade);
  }
  // What is drawn on a button that looks unavailable (its icon, its text) looks so too.
  if (const Button* button = object.getComponent<Button>(); button && (!button->clickable || button->dimmed)) {
    // Applied after the button itself is painted, since its picture or face takes its look from
    // currentTint. Buttons nested inside one another multiply their shades.
    shade = shade * kUnavailableShade;
  }
  for (const auto& child : object.children()) paintTree(*child, canvasSize, mapping, list, shade);
}

// The order here is the stacking order within one object, with its text last and so on top. The
// drawn button face stands in only where there is no picture.
void WidgetPainter::paintObject(SceneObject& object, const PixelRect& rect, float scale, ImDrawList& list,
                                Color shade) {
  const Button* button = object.getComponent<Button>();
  if (const Picture* picture = object.getComponent<Picture>()) {
    Color tint = (button ? picture->tint * button->currentTint() : picture->tint) * shade;
    const WidgetRect* widgetRect = object.getComponent<WidgetRect>();
    paintPicture(*picture, tint, rect, scale, list, object.transform().localEulerAngles().z,
                 widgetRect ? widgetRect->pivot : Vector2{0.5f, 0.5f});
  } else if (button) {
    paintButtonFace(*button, rect, scale, list);
  }
  if (const MapView* map = object.getComponent<MapView>()) paintMap(*map, rect, scale, list);
  if (const Slider* slider = object.getComponent<Slider>()) paintSlider(*slider, rect, list);
  if (const Label* label = object.getComponent<Label>()) paintLabel(*label, rect, scale, list, shade);
}

void WidgetPainter::paintPicture(const Picture& picture, Color tint, const PixelRect& r, float scale,
                                 ImDrawList& list, float turnDegrees, Vector2 pivot) {
  if (tint.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  // A whole picture ignores the fill amount, so a leftover value of zero does not hide it.
  float fill = picture.fillMethod == Picture::Fill::Whole ? 1.0f : picture.clampedFill();
  if (fill <= 0.0f) return;
  unsigned texture = 0;
  if (!picture.image.empty() && icons_) {
    // Asks with the full rectangle's size rather than the filled part's, so a changing fill does
    // not change the request.
    texture = icons_->get(picture.image, r.width, r.height);
    // Still being drawn: shown from a later frame. Not an icon at all: a plain rectangle.
    if (!texture && !icons_->failed(picture.image)) return;
  }
  ImU32 color = packed(tint);
  // The part shown by a horizontal (from the left) or vertical (from the bottom) fill.
  PixelRect shown = r;
  ImVec2 uvMin(0, 0), uvMax(1, 1);
  if (picture.fillMethod == Picture::Fill::Horizontal) {
    // The texture is cut along with the rectangle, not squeezed into it: a fill of 0.25 on a width
    // of 200 shows the left 50 pixels with the left quarter of the image.
    shown.width = r.width * fill;
    uvMax.x = fill;
  } else if (picture.fillMethod == Picture::Fill::Vertical) {
    shown.height = r.height * fill;
    // The filled part stands on the bottom edge. With y 100, height 80 and a fill of 0.25 it is 20
    // high and starts at 160, showing the image from 0.75 down.
    shown.y = r.y + r.height - shown.height;
    uvMin.y = 1.0f - fill;
  }
  // Full turns such as 360 degrees take the plain path below, which keeps the rounded corners.
  // Partly filled pictures are not turned.
  if (picture.fillMethod == Picture::Fill::Whole && std::fmod(turnDegrees, 360.0f) != 0.0f) {
    // A turned picture (a compass needle): its corners turned about the pivot. Screen y
    // points down, so a positive turn is anticlockwise as seen. Corners are not rounded.
    float radians = -turnDegrees * kRadiansPerDegree;
    float c = std::cos(radians), s = std::sin(radians);
    float px = r.x + pivot.x * r.width, py = r.y + pivot.y * r.height;
    auto corner = [&](float x, float y) {
      float dx = x - px, dy = y - py;
      return at(px + dx * c - dy * s, py + dx * s + dy * c);
    };
    // The corners run round the rectangle from the top left; the texture coordinates below are
    // listed in the same order and must stay matched to them.
    ImVec2 a = corner(r.x, r.y), b = corner(r.x + r.width, r.y);
    ImVec2 d = corner(r.x + r.width, r.y + r.height), e = corner(r.x, r.y + r.height);
    if (texture) {
      list.AddImageQuad(textureId(texture), a, b, d, e, ImVec2(0, 0), ImVec2(1, 0), ImVec2(1, 1), ImVec2(0, 1), color);
    } else {
      list.AddQuadFilled(a, b, d, e, color);
    }
    return;
  }
  if (texture) {
    if (picture.fillMethod == Picture::Fill::Radial) {
      // The fan writes raw triangles into the current draw command, so its texture has to be set
      // beforehand and restored afterwards.
      list.PushTextureID(textureId(texture));
      radialFan(list, r, fill, color, uvMin, uvMax);
      list.PopTextureID();
    } else {
      list.AddImage(textureId(texture), at(shown.x, shown.y), at(shown.x + shown.width, shown.y + shown.height), uvMin,
                    uvMax, color);
    }
    return;
  }
  if (picture.fillMethod == Picture::Fill::Radial) {
    // The font atlas holds a white pixel, so a pie sampling only that point shows the plain vertex
    // colour without changing texture.
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    radialFan(list, r, fill, color, white, white);
    return;
  }
  // A plain rounded rectangle, cut to the filled part so the rounding stays where it is.
  float rounding = std::max(0.0f, picture.cornerRadius * scale);
  list.PushClipRect(at(shown.x, shown.y), at(shown.x + shown.width, shown.y + shown.height), true);
  list.AddRectFilled(at(r.x, r.y), at(r.x + r.width, r.y + r.height), color, rounding);
  list.PopClipRect();
}

// The face for a button without a picture: the icon named "button" if it can be had, nothing while
// that is still pending, and a drawn rounded rectangle if it failed or there is no icon store.
void WidgetPainter::paintButtonFace(const Button& button, const PixelRect& r, float scale, ImDrawList& list) {
  Color tint = button.currentTint();
  unsigned texture = icons_ ? icons_->get("button", r.width, r.height) : 0;
  if (!texture && icons_ && !icons_->failed("button")) return;
  if (texture) {
    list.AddImage(textureId(texture), at(r.x, r.y), at(r.x + r.width, r.y + r.height), ImVec2(0, 0), ImVec2(1, 1),
                  packed(tint));
    return;
  }
  Color face = Color{0.20f, 0.45f, 0.70f, 1.0f} * tint;
  list.AddRectFilled(at(r.x, r.y), at(r.x + r.width, r.y + r.height), packed(face), 14.0f * scale);
  // The outline takes the tint's alpha, so it fades together with the face.
  list.AddRect(at(r.x, r.y), at(r.x + r.width, r.y + r.height), packed(Color{0.05f, 0.06f, 0.08f, tint.a}),
               14.0f * scale, 0, std::max(1.0f, 2.5f * scale));
}

// All sizes come from the rectangle's height, which is already in pixels, so no scale is needed. A
// height of 40 gives a track 16 high, 12 below the top, and a handle of radius 18.
void WidgetPainter::paintSlider(const Slider& slider, const PixelRect& r, ImDrawList& list) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  float trackHeight = r.height * 0.4f;
  float top = r.y + (r.height - trackHeight) * 0.5f;
  float rounding = trackHeight * 0.5f;
  float fraction = slider.fraction();
  Color dim = slider.interactable ? Color::white() : Color{0.6f, 0.6f, 0.6f, 0.8f};
  list.AddRectFilled(at(r.x, top), at(r.x + r.width, top + trackHeight), packed(slider.backgroundColor * dim), rounding);
  if (fraction > 0.0f) {
    list.AddRectFilled(at(r.x, top), at(r.x + r.width * fraction, top + trackHeight), packed(slider.fillColor * dim),
                       rounding);
  }
  float radius = r.height * 0.45f;
  // The handle's centre runs from edge to edge, so at either end half of it reaches past the
  // rectangle.
  ImVec2 handle(r.x + r.width * fraction, r.y + r.height * 0.5f);
  list.AddCircleFilled(handle, radius, packed(Color{0.96f, 0.94f, 0.88f, 1.0f} * dim), 32);
  list.AddCircle(handle, radius, packed(Color{0.10f, 0.10f, 0.12f, 0.9f}), 32, std::max(1.0f, radius * 0.12f));
}

void WidgetPainter::paintMap(const MapView& map, const PixelRect& r, float scale, ImDrawList& list) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  Vector2 c = r.center();
  float radius = std::min(r.width, r.height) * 0.5f;
  float edge = std::max(1.5f, 3.0f * scale);
  if (map.round) {
    list.AddCircleFilled(at(c.x, c.y), radius, packed(map.background), 64);
  } else {
    list.AddRectFilled(at(r.x, r.y), at(r.x + r.width, r.y + r.height), packed(map.background), 12.0f * scale);
  }
  list.PushClipRect(at(r.x, r.y), at(r.x + r.width, r.y + r.height), true);
  auto place = [&](Vector2 fraction) { return ImVec2(r.x + fraction.x * r.width, r.y + fraction.y * r.height); };
  for (const MapView::Mark& mark : map.marks) {
    // The test below looks at the mark's middle, with a pixel to spare. Rings are exempt, because
    // one centred outside the circle may still cross the map.
    ImVec2 p = place(mark.at);
    // A round map shows what lies inside its circle only.
    if (map.round && std::hypot(p.x - c.x, p.y - c.y) > radius + 1.0f && mark.shape != MapView::Mark::Shape::Ring)
      continue;
    ImU32 color = packed(mark.color);
    // Screen y points down and the angle is not negated, so a positive turn is clockwise here,
    // opposite to paintPicture. An arrow points up at 0 and right at 90 degrees.
    float turn = mark.turnDegrees * kRadiansPerDegree;
    float cs = std::cos(turn), sn = std::sin(turn);
    switch (mark.shape) {
      case MapView::Mark::Shape::Ellipse: {
        // Both radii are fractions of the map's width, so a map that is not square does not
        // stretch the shape. At least one pixel keeps a tiny one visible.
        float a = std::max(mark.radii.x * r.width, 1.0f), b = std::max(mark.radii.y * r.width, 1.0f);
        constexpr int kCorners = 24;
        ImVec2 corners[kCorners];
        for (int i = 0; i < kCorners; ++i) {
          float t = kTwoPi * static_cast<float>(i) / kCorners;
          float x = a * std::cos(t), y = b * std::sin(t);
          corners[i] = ImVec2(p.x + x * cs - y * sn, p.y + x * sn + y * cs);
        }
        list.AddConvexPolyFilled(corners, kCorners, color);
        break;
      }
      case MapView::Mark::Shape::Outline: {
        // A fan from the middle: every shore the map draws is star-shaped about it.
        for (std::size_t i = 0; i < mark.points.size(); ++i) {
          // The remainder joins the last point back to the first. With no points the loop does not
          // run, so it never divides by zero.
          ImVec2 a = place(mark.points[i]), b = place(mark.points[(i + 1) % mark.points.size()]);
          list.AddTriangleFilled(p, a, b, color);
        }
        break;
      }
      case MapView::Mark::Shape::Ring: list.AddCircle(p, mark.radii.x * r.width, color, 64, edge); break;
      case MapView::Mark::Shape::Dot: {
        // Dots and arrows are sized in canvas units across, not as a fraction of the map: 10 at a
        // scale of 1.5 gives a radius of 7.5 pixels.
        float size = std::max(2.0f, mark.radii.x * scale * 0.5f);
        list.AddCircleFilled(p, size + 1.2f, packed(Color{0.02f, 0.03f, 0.05f, 0.9f * mark.color.a}), 16);
        list.AddCircleFilled(p, size, color, 16);
        break;
      }
      case MapView::Mark::Shape::Arrow: {
        float size = std::max(4.0f, mark.radii.x * scale * 0.5f);
        auto corner = [&](float x, float y) { return ImVec2(p.x + x * cs - y * sn, p.y + x * sn + y * cs); };
        ImVec2 tip = corner(0, -size * 1.3f), left = corner(-size * 0.8f, size), right = corner(size * 0.8f, size),
               notch = corner(0, size * 0.45f);
        ImU32 ink = packed(Color{0.02f, 0.03f, 0.05f, 0.95f});
        // Starting at the tip matters: the fill splits the quad from its first corner to the
        // third, here tip to notch, and both halves then stay inside the shape despite the dent.
        list.AddQuadFilled(tip, right, notch, left, color);
        list.AddQuad(tip, right, notch, left, ink, std::max(1.0f, 1.5f * scale));
        break;
      }
    }
  }
  list.PopClipRect();
  if (map.round) {
    // Drawn over the marks, and moved in by half its thickness so the outer side of the stroke
    // meets the circle: radius 100 and edge 3 put its middle at 98.5.
    list.AddCircle(at(c.x, c.y), radius - edge * 0.5f, packed(map.rim), 64, edge);
  } else {
    list.AddRect(at(r.x, r.y), at(r.x + r.width, r.y + r.height), packed(map.rim), 12.0f * scale, 0, edge);
  }
}

// Splits at line breaks and, with a positive wrap width, at words too. The lines are views into
// the given text, which must outlive them.
std::vector<WidgetPainter::Line> WidgetPainter::breakLines(ImFont& font, float pixels, std::string_view text,
                                                           float wrapWidth) {
  std::vector<Line> lines;
  float glyphScale = pixels / font.FontSize;
  std::size_t start = 0;
  // Includes the end position, so a text ending in a break gets a last empty line: "a" and a break
  // give "a" and "". Empty lines still take up height.
  while (start <= text.size()) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    const char* begin = text.data() + start;
    const char* end = text.data() + stop;
    do {
      const char* cut = end;
      // An empty line (two line breaks in a row) stays empty: nothing of the break is kept.
      if (wrapWidth > 0.0f && begin < end) {
        cut = font.CalcWordWrapPositionA(glyphScale, begin, end, wrapWidth);
        if (cut == begin) cut = begin + 1;  // a single glyph wider than the box still shows
        // Never split inside a UTF-8 sequence.
        while (cut < end && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80) ++cut;
      }
      const char* trimmed = cut;
      while (trimmed > begin && (trimmed[-1] == ' ' || trimmed[-1] == '\r')) --trimmed;
      // Measured without the trailing spaces, which would otherwise push centred and right-aligned
      // lines to the left.
      float width = font.CalcTextSizeA(pixels, 1e9f, 0.0f, begin, trimmed).x;
      lines.push_back({std::string_view(begin, static_cast<std::size_t>(trimmed - begin)), width});
      // The spaces at a wrap are dropped, so the next line starts at a glyph. If nothing but
      // spaces is left, no further line is made.
      begin = cut;
      while (begin < end && *begin == ' ') ++begin;
    } while (begin < end);
    start = stop + 1;
  }
  return lines;
}

void WidgetPainter::paintLabel(const Label& label, const PixelRect& r, float scale, ImDrawList& list, Color shade) {
  Color shown = label.color * shade;
  if (label.text.empty() || shown.a <= 0.0f) return;
  float pixels = std::clamp(label.fontSize, 1.0f, 400.0f) * scale;
  ImFont* font = fonts_.pick(pixels);
  if (!font) return;
  std::vector<Line> lines = breakLines(*font, pixels, label.text, label.wrap ? r.width : 0.0f);
  // Each line is as high as the font size. Three lines of 20 pixels in a height of 100 start 20
  // down when centred and 40 down at the end; text taller than the box spills out equally at both
  // sides when centred.
  float total = pixels * static_cast<float>(lines.size());
  float y = r.y;
  if (label.vertical == Label::Align::Center) y += (r.height - total) * 0.5f;
  if (label.vertical == Label::Align::End) y += r.height - total;
  ImU32 color = packed(shown);
  ImU32 edge = packed(Color{0.02f, 0.03f, 0.05f, 0.85f * shown.a});
  float thickness = std::max(1.0f, pixels / 15.0f);
  for (const Line& line : lines) {
    float x = r.x;
    if (label.horizontal == Label::Align::Center) x += (r.width - line.width) * 0.5f;
    if (label.horizontal == Label::Align::End) x += r.width - line.width;
    const char* begin = line.text.data();
    const char* end = begin + line.text.size();
    if (label.outline) {
      // Eight copies, 45 degrees apart, form the outline: at 30 pixels they are shifted by 2. The
      // text itself has to follow them to lie on top.
      for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * kPi / 4.0f;
        list.AddText(font, pixels, at(x + std::cos(a) * thickness, y + std::sin(a) * thickness), edge, begin, end);
      }
    }
    list.AddText(font, pixels, at(x, y), color, begin, end);
    y += pixels;
  }
}

}  // namespace bs
