#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "level/MapMark.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/MapView.h"

namespace bs {

class SceneObject;
class TypeRegistry;
class WidgetRect;

// The level's map in a corner of the screen, north up: the island, shoals and rocks, the
// boundary ring, the finds (objects with a MapMark), the player's ship as an arrow along
// its heading, enemy ships and the escort (by their tags). The map key shows and hides it;
// a window too small for it to be read, or too narrow for it to keep clear of the rest of
// the screen, hides it too.
class Minimap : public Component {
 public:
  Handle<MapView> view;
  Vector2 centre{0.0f, 0.0f};  // world x, z at the middle of the map
  float radius = 480.0f;       // world units from the middle to the map's edge
  float minimumPixels = 150.0f;
  std::vector<Handle<WidgetRect>> keepClearOf;
  bool shownByPlayer = true;

  Color landColor{0.42f, 0.62f, 0.32f, 1.0f};
  Color shoalColor{0.86f, 0.78f, 0.52f, 0.9f};
  Color findColor{1.0f, 0.85f, 0.3f, 1.0f};
  Color wreckColor{0.75f, 0.55f, 0.35f, 1.0f};
  Color boundaryColor{0.95f, 0.45f, 0.3f, 0.8f};
  Color playerColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color enemyColor{1.0f, 0.25f, 0.2f, 1.0f};
  Color escortColor{0.4f, 0.9f, 0.5f, 1.0f};

  void onStart() override;
  void onFrame() override;
  void toggle() { shownByPlayer = !shownByPlayer; }

  // Where a world point lies on the map, as a fraction of its rectangle (0,0 top left).
  Vector2 toMap(Vector3 world) const;
  // Whether the map is on screen now, and why not.
  bool fits() const;

  // What a map legend explains, each as the map draws it.
  enum class Legend { Island, Shoal, Boundary, Find, Wreck, Player, Escort, Enemy };
  static constexpr int kLegendEntries = 8;
  // One mark of that kind, in the middle of a legend's small map, in the colours of `colours`.
  static MapView::Mark legendMark(Legend entry, const Minimap& colours);

  static void registerType(TypeRegistry& registry);

 private:
  void mark();
  bool clearOfTheRest() const;

  bool fits_ = true;
  std::vector<Handle<MapMark>> marks_;  // in drawing order
  std::uint64_t arrivalsSeen_ = 0;      // MapMark::arrivals() at the last look (none made: none to find)
};

}  // namespace bs
