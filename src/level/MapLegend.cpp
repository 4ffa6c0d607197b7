/*
 * Fills a row of small maps with one sample mark each, once at start, using Minimap::legendMark so
 * the key and the level's map share shapes and colours. Later colour changes do not reach it.
 */
#include "level/MapLegend.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/MapView.h"

namespace bs {

void MapLegend::onStart() {
  const Minimap& colours = minimap ? *minimap : defaultColours_;
  for (std::size_t entry = 0; entry < marks.size() && entry < Minimap::kLegendEntries; ++entry) {
    // An empty slot is skipped but still uses up its position, so the slots after it keep their
    // meaning.
    MapView* view = marks[entry].get();
    if (!view) continue;
    view->marks = {Minimap::legendMark(static_cast<Minimap::Legend>(entry), colours)};
  }
}

void MapLegend::registerType(TypeRegistry& registry) {
  registry.add<MapLegend>("MapLegend")
      .field("marks", &MapLegend::marks,
             "a small map for each entry: island, shoal, sea's edge, cargo, wreck, your ship, escort, enemy")
      .field("minimap", &MapLegend::minimap, "the level's map whose colours it shows; unset: the map's defaults");
}

}  // namespace bs
