#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/artkit/MeshBuilder.h"
#include "platform/render/artkit/MeshData.h"

namespace bs {

// How one faction's ship looks. Lengths are the design's, in units at a scale of 1; the hull's
// waterline is y = 0 and its bow points along +z.
struct ShipStyle {
  // The ship is built at this share of every length below: small enough that a crew's top
  // speed of one unit a second carries the hull its own length in a few seconds. 0.1 to 2.
  float modelScale = 0.36f;
  float hullLength = 12.4f;                             // stern to stem at the waterline, 6 to 20
  float halfBeam = 2.0f;                                // half the widest breadth, 0.8 to 4
  float draft = 1.2f;                                   // keel below the waterline, 0.4 to 3
  float freeboard = 1.6f;                               // deck above the waterline amidships, 0.8 to 3
  float sheer = 0.7f;                                   // rise of the deck toward the stern, 0 to 2
  float bowspritLength = 2.6f;                          // beyond the stem, 0 to 5
  int gunsPerSide = 5;                                  // 0 to 12
  std::vector<float> mastPlaces{0.26f, 0.5f, 0.74f};    // along the hull, 0 stern to 1 stem
  std::vector<float> mastHeights{10.8f, 13.0f, 12.2f};  // mast tops above the waterline
  int sailTiers = 3;                                    // square sails on each mast, 1 to 3
  float courseWidth = 5.6f;                             // width of the lowest sail of the tallest mast
  bool quarterdeck = true;                              // a raised deck over the stern
  Color hull{0.80f, 0.62f, 0.40f};
  Color topside{0.88f, 0.76f, 0.54f};
  Color trim{0.96f, 0.86f, 0.46f};
  Color bottom{0.55f, 0.36f, 0.26f};
  std::vector<Color> sailColumns{{0.96f, 0.95f, 0.90f}};
  MeshBuilder::FlagPattern flag;
};

// The sailing ships, their guns and shot, and what is left when they sink.
class ShipModels {
 public:
  static ShipStyle playerStyle();
  static ShipStyle enemyStyle();
  static ShipStyle escortStyle();

  // A whole ship: hull, gun ports with barrels, masts, yards, sails, rigging and flags.
  // Anchors: "gun_left_N" and "gun_right_N" at each muzzle (direction outward), "mast_top_N",
  // "flag", "bow", "stern" and "deck".
  static MeshData ship(const std::string& name, const ShipStyle& style);
  // A loose cannon on its carriage, barrel along +z with its axis through the origin;
  // anchor "muzzle".
  static MeshData gun();
  static MeshData cannonball();
  // Two broken hull pieces, a floating mast with a torn sail, planks and a barrel.
  static MeshData wreck();
};

}  // namespace bs
