/*
 * Redraws the level's map from the scene each frame while it is on screen. onFrame first takes the
 * map key, then measures whether the window has room, and only when both the player's choice and
 * the room allow it rebuilds the view's list of marks. World positions pass through toMap into
 * fractions of the map's rectangle. The list's order is the drawing order, so ground comes first
 * and the player last. Marked objects are kept in a cached list, while ships are looked up by tag
 * every time.
 */
#include "level/Minimap.h"

#include <algorithm>

#include "level/MapMark.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/MapView.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "shared/Tags.h"

namespace bs {

namespace {
constexpr float kFindPixels = 14.0f;   // reference pixels across a find's dot
constexpr float kShipPixels = 18.0f;   // and a ship's
constexpr float kArrowPixels = 26.0f;  // the player's arrow

// Both comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

void Minimap::onStart() {
  if (!view) view = Handle<MapView>(scene().findComponent<MapView>(true));
}

// World z grows northward but map y grows downward, hence the minus. With radius 480 and centre
// 0,0 the map spans 960 units, so x 240, z 240 lands at 0.75, 0.25. The radius is held at 1 or
// more to keep the division valid. Points beyond the edge give values outside 0 to 1; nothing is
// clipped here.
Vector2 Minimap::toMap(Vector3 world) const {
  float across = std::max(radius, 1.0f) * 2.0f;
  return {0.5f + (world.x - centre.x) / across, 0.5f - (world.z - centre.y) / across};
}

bool Minimap::fits() const { return fits_; }

bool Minimap::clearOfTheRest() const {
  const WidgetSystem* widgets = services().widgets;
  MapView* map = view.get();
  const WidgetRect* own = map ? map->object().getComponent<WidgetRect>() : nullptr;
  // Without a widget system or a rectangle to measure, the map counts as fitting.
  if (!widgets || !own) return true;
  PixelRect mine = widgets->rectOf(*own);
  // The height is scaled to window pixels before the test, since minimumPixels is about what the
  // eye can read; exactly the minimum still passes.
  if (mine.height * widgets->scale() < minimumPixels) return false;
  for (const Handle<WidgetRect>& other : keepClearOf) {
    const WidgetRect* rect = other.get();
    // Hidden widgets take no room, so a panel only pushes the map away while it is open.
    if (rect && rect->object().activeInHierarchy() && overlap(mine, widgets->rectOf(*rect))) return false;
  }
  return true;
}

void Minimap::onFrame() {
  const Input* input = services().input;
  // The key flips the player's choice even while the map has no room; the choice takes effect once
  // it fits again.
  if (input && input->pressed(InputActions::kMinimap)) shownByPlayer = !shownByPlayer;
  // Measured while the map is hidden too, otherwise it could not come back when room returns.
  fits_ = clearOfTheRest();
  MapView* map = view.get();
  if (!map) return;
  bool shown = shownByPlayer && fits_;
  if (map->object().activeSelf() != shown) map->object().setActive(shown);
  if (shown) mark();
}

// Needs a live view, which onFrame has checked.
void Minimap::mark() {
  MapView& map = *view;
  map.marks.clear();
  float across = std::max(radius, 1.0f) * 2.0f;
  // Finding the marks walks the whole scene, so it is done only when a mark came or went;
  // where they stand is read every frame.
  bool oneWent = std::any_of(marks_.begin(), marks_.end(), [](const Handle<MapMark>& m) { return !m.get(); });
  // The arrivals count catches marks made or shown again, and a dead handle catches removed ones.
  // A mark that is merely hidden triggers no search; the loop below skips it.
  if (arrivalsSeen_ != MapMark::arrivals() || oneWent) {
    std::vector<MapMark*> found = scene().findComponents<MapMark>();
    // Ground first, the finds and the ring over it, the ships on top.
    std::stable_sort(found.begin(), found.end(), [](const MapMark* a, const MapMark* b) {
      auto rank = [](MapMark::Kind kind) {
        return kind == MapMark::Kind::Land ? 0 : kind == MapMark::Kind::Shoal ? 1 : 2;
      };
      // Finds, wrecks and the ring share rank 2, and the stable sort leaves equals in the order
      // the scene gave them.
      return rank(a->kind) < rank(b->kind);
    });
    marks_.assign(found.begin(), found.end());
    arrivalsSeen_ = MapMark::arrivals();
  }
  for (const Handle<MapMark>& handle : marks_) {
    const MapMark* mark = handle.get();
    if (!mark || !mark->object().activeInHierarchy()) continue;
    const Transform& at = mark->transform();
    MapView::Mark drawn;
    drawn.at = toMap(at.position());
    Vector3 scale = at.lossyScale();
    switch (mark->kind) {
      case MapMark::Kind::Land:
      case MapMark::Kind::Shoal:
        drawn.shape = MapView::Mark::Shape::Ellipse;
        // Size is a full width, so it is halved, then divided by the map's span: size 10 at scale
        // 1 on a 960-unit map gives a radius of about 0.005.
        drawn.radii = {mark->size.x * scale.x * 0.5f / across, mark->size.y * scale.z * 0.5f / across};
        drawn.turnDegrees = at.eulerAngles().y;
        drawn.color = mark->kind == MapMark::Kind::Land ? landColor : shoalColor;
        if (!mark->outline.empty()) {
          drawn.shape = MapView::Mark::Shape::Outline;
          // Each shore point goes through the object's transform before toMap, so the outline
          // needs no turn or radii of its own.
          for (const Vector2& p : mark->outline) drawn.points.push_back(toMap(at.transformPoint({p.x, 0.0f, p.y})));
        }
        break;
      case MapMark::Kind::Find:
      case MapMark::Kind::Wreck:
        drawn.shape = MapView::Mark::Shape::Dot;
        // Dots and arrows are sized in reference pixels rather than map fractions, so they stay
        // readable whatever the radius.
        drawn.radii = {kFindPixels, kFindPixels};
        drawn.color = mark->kind == MapMark::Kind::Find ? findColor : wreckColor;
        break;
      case MapMark::Kind::Boundary:
        drawn.shape = MapView::Mark::Shape::Ring;
        // Here size.x is already a radius, so it is not halved, and the object's scale is left
        // out.
        drawn.radii = {mark->size.x / across, mark->size.x / across};
        drawn.color = boundaryColor;
        break;
    }
    map.marks.push_back(drawn);
  }
  auto ships = [&](std::string_view tag, Color color) {
    for (SceneObject* ship : scene().findAllWithTag(tag)) {
      map.marks.push_back(
          {MapView::Mark::Shape::Dot, toMap(ship->transform().position()), {kShipPixels, kShipPixels}, 0, color});
    }
  };
  ships(Tags::kEnemy, enemyColor);
  ships(Tags::kUnit, escortColor);
  // Added last so that the player's arrow lies over every other mark; its heading is the ship's
  // turn about the vertical axis.
  for (SceneObject* player : scene().findAllWithTag(Tags::kPlayer)) {
    map.marks.push_back({MapView::Mark::Shape::Arrow,
                         toMap(player->transform().position()),
                         {kArrowPixels, kArrowPixels},
                         player->transform().eulerAngles().y,
                         playerColor});
  }
}

// Static, with the colours passed in, so a legend works without a map in the scene. Ellipse and
// ring radii are fractions of the small map: the ring's 0.4 reaches from 0.1 to 0.9.
MapView::Mark Minimap::legendMark(Legend entry, const Minimap& colours) {
  using Shape = MapView::Mark::Shape;
  const Vector2 middle{0.5f, 0.5f};
  switch (entry) {
    case Legend::Island: return {Shape::Ellipse, middle, {0.36f, 0.26f}, 20.0f, colours.landColor};
    case Legend::Shoal: return {Shape::Ellipse, middle, {0.34f, 0.14f}, 30.0f, colours.shoalColor};
    case Legend::Boundary: return {Shape::Ring, middle, {0.4f, 0.4f}, 0.0f, colours.boundaryColor};
    case Legend::Find: return {Shape::Dot, middle, {kFindPixels, kFindPixels}, 0.0f, colours.findColor};
    case Legend::Wreck: return {Shape::Dot, middle, {kFindPixels, kFindPixels}, 0.0f, colours.wreckColor};
    case Legend::Player: return {Shape::Arrow, middle, {kArrowPixels, kArrowPixels}, 0.0f, colours.playerColor};
    case Legend::Escort: return {Shape::Dot, middle, {kShipPixels, kShipPixels}, 0.0f, colours.escortColor};
    case Legend::Enemy: return {Shape::Dot, middle, {kShipPixels, kShipPixels}, 0.0f, colours.enemyColor};
  }
  // Reached only by a value outside the enum. A new entry needs a case above and a higher
  // kLegendEntries, or MapLegend will not draw it.
  return {};
}

void Minimap::registerType(TypeRegistry& registry) {
  using M = Minimap;
  registry.add<M>("Minimap")
      .field("view", &M::view, "the map drawn in the screen's corner; found when unset")
      .field("centre", &M::centre, {"world x and z at the map's middle", "units"})
      .field("radius", &M::radius, {"world distance from the middle to the map's edge", "units", above(0)})
      .field("minimumPixels", &M::minimumPixels,
             {"below this height in the window the map cannot be read and is hidden", "px", atLeast(0)})
      .field("keepClearOf", &M::keepClearOf, "widgets the map may not cover; where it would, it is hidden")
      .field("shownByPlayer", &M::shownByPlayer, "on, unless the map key turned it off")
      .field("landColor", &M::landColor, "colour of land")
      .field("shoalColor", &M::shoalColor, "colour of shoals and rocks")
      .field("findColor", &M::findColor, "colour of floating cargo")
      .field("wreckColor", &M::wreckColor, "colour of wrecks")
      .field("boundaryColor", &M::boundaryColor, "colour of the boundary ring")
      .field("playerColor", &M::playerColor, "colour of the player's arrow")
      .field("enemyColor", &M::enemyColor, "colour of enemy ships")
      .field("escortColor", &M::escortColor, "colour of the escort")
      .state("fits", &M::fits_, "the window leaves room for the map")
      .operation("Toggle", &M::toggle);
}

}  // namespace bs
