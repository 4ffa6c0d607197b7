/*
 * Describes a mark's kind and size to the type registry; the minimap halves size for land and
 * shoals but takes size.x of a boundary as a radius.
 */
#include "level/MapMark.h"

#include "platform/scene/TypeRegistry.h"

namespace bs {

void MapMark::registerType(TypeRegistry& registry) {
  registry.add<MapMark>("MapMark")
      .field("kind", &MapMark::kind, "what the object is on the map: land, shoal, find, wreck or boundary")
      .field("size", &MapMark::size,
             {"across and along the object, before its scale (a boundary: its radius first)", "units"});
}

}  // namespace bs
