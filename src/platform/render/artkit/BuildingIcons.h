#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// The island menu's pictures: the ten buildings as small scenes on a patch of grass, the
// port's escort ship, and an empty slot for a choice not made yet.
class BuildingIcons {
 public:
  static void farm(IconCanvas& canvas);
  static void sawmill(IconCanvas& canvas);
  static void market(IconCanvas& canvas);
  static void quarry(IconCanvas& canvas);
  static void tavern(IconCanvas& canvas);
  static void mine(IconCanvas& canvas);
  static void forge(IconCanvas& canvas);
  static void fort(IconCanvas& canvas);
  static void port(IconCanvas& canvas);
  static void lighthouse(IconCanvas& canvas);
  static void escortShip(IconCanvas& canvas);
  static void unknown(IconCanvas& canvas);
};

}  // namespace bs
