#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

class TypeRegistry;

// The playable sea: two radii around this object's position. The island interface checks
// the ship against them once a second (warning beyond the first, level lost beyond the
// second). Made, it lays its ring of buoys on the first radius, evenly round from north,
// each a child named Buoy00, Buoy01, ...
class Boundary : public Component {
 public:
  float warningRadius = 450.0f;
  float destroyRadius = 550.0f;
  TemplateRef buoy;
  int buoyCount = 36;
  float buoyScale = 2.5f;

  void onCreate() override;

  // Straight-line distance of a world point from the centre.
  float distanceTo(Vector3 point) const;
  // Strictly beyond: a ship exactly on a radius is still inside it (550 warns, 551 is lost).
  bool beyondWarning(Vector3 point) const { return distanceTo(point) > warningRadius; }
  bool beyondDestroy(Vector3 point) const { return distanceTo(point) > destroyRadius; }

  static void registerType(TypeRegistry& registry);
};

}  // namespace bs
