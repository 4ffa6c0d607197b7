#pragma once

#include "platform/render/artkit/IconCanvas.h"

namespace bs {

// Pictures of the island's ten buildings, each on its patch of ground, drawn into a 100-unit
// square: for the service record, the help pages and the building switches.
class BuildingIcons {
 public:
  static void farm(IconCanvas& canvas);        // a red barn beside a wheat field
  static void sawmill(IconCanvas& canvas);     // a plank shed with a round saw and logs
  static void market(IconCanvas& canvas);      // a stall under a striped awning, crates in front
  static void quarry(IconCanvas& canvas);      // a cut rock face with blocks
  static void tavern(IconCanvas& canvas);      // a timber-framed house with a tankard sign
  static void mine(IconCanvas& canvas);        // a propped entrance in a hill and an ore cart
  static void forge(IconCanvas& canvas);       // a stone smithy with a smoking chimney and an anvil
  static void fort(IconCanvas& canvas);        // battlemented walls and a tower with a flag
  static void port(IconCanvas& canvas);        // a pier on piles over the water and a crane
  static void lighthouse(IconCanvas& canvas);  // a striped tower throwing its light
};

}  // namespace bs
