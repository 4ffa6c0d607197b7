#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/LandOutline.h"
#include "platform/render/artkit/Palette.h"

namespace bs {

// Everything the art kit needs to draw a piece of land: its shore, and for an island its
// hills, the flat building sites, trees, boulders and the colours of its ground. Sizes in
// units in the land's own axes; y = 0 is the sea surface.
struct LandForm {
  enum class Kind {
    Island,  // a beach ring, then grass rising to hills, flat sites for the buildings
    Shoal,   // a low sandbar, its crest just breaking the surface
    Rock,    // jagged stone standing out of the water
  };
  struct Hill {
    float x, z, height, spread;
  };
  struct Site {
    float x, z, radius;  // flat ground around the centre
  };

  Kind kind = Kind::Island;
  LandOutline outline;
  float beach = 0.12f;  // the part of the way in from the shore that is beach, a fraction
  std::vector<Hill> hills;
  std::vector<Site> sites;
  int trees = 24;
  int boulders = 7;
  std::uint64_t seed = 7;
  // How far the drawn ground reaches round the centre, units; 0: from the shore's size.
  Vector2 extent;
  Color grass = Palette::grass;
  Color darkGrass = Palette::darkGrass;
  Color sand = Palette::sand;
  Color stone = Palette::rock;

  // Level 1's home island, about 100 by 73 units at the waterline.
  static LandForm homeIsland();
  // The sandbar and the rock the gallery and tests draw.
  static LandForm shoal();
  static LandForm rock();

  // The ground's height at a point of the land's own axes (islands and shoals).
  float height(float x, float z) const;
  // The ground without hills, waves or sites: sea bed, beach, plateau (islands).
  float base(float x, float z) const;
  bool onSite(float x, float z, float margin) const;
};

}  // namespace bs
