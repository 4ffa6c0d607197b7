/*
 * Describes a map mark's kind, size and outline to the type registry; Minimap reads these fields
 * each frame, so a change to one shows on the next drawing.
 */
#include "level/MapMark.h"

#include "platform/scene/TypeRegistry.h"

namespace bs {

void MapMark::registerType(TypeRegistry& registry) {
  registry.add<MapMark>("MapMark")
      .field("kind", &MapMark::kind, "what the object is on the map: land, shoal, find, wreck or boundary")
      .field("size", &MapMark::size,
             {"across and along the object, before its scale (a boundary: its radius first)", "units"})
      .field("outline", &MapMark::outline,
             {"land's shore as [x, z] points in the object's own axes, drawn instead of the ellipse", "units"});
}

}  // namespace bs
