#pragma once

#include <array>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/FrameContext.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShoreDistanceField.h"

namespace bs {

class SeaSurface;

// Draws the sea: a grid lifted by a running swell, shaded by depth toward the shore, with
// foam along it, sun glitter and the sky's reflection. Shallow water lets the ground show.
class SeaPass {
 public:
  SeaPass() = default;
  SeaPass(const SeaPass&) = delete;
  SeaPass& operator=(const SeaPass&) = delete;
  ~SeaPass();

  std::string init(const GlFunctions& gl);
  // Takes a freshly baked shore field for the sea drawn next.
  void setShore(const ShoreDistanceField& field);
  void draw(const FrameContext& frame, const SeaSurface& sea, Vector3 center);

  // The grid's cells along each side, whatever the sea's size.
  static constexpr int kGridCells = 96;
  // Cells under the camera are about this many units across.
  static constexpr float kNearCell = 6.0f;
  // How the grid spreads over a sea of a given size: a vertex at t (-1 to 1 across the grid)
  // lies offset(t) units from the grid's middle, linear near it and growing with the cube.
  struct GridSpread {
    float reach = 0.0f;     // world units from the middle to the edge
    float linear = 1.0f;    // share of the linear term, 0 to 1
    float nearCell = 0.0f;  // world units across a cell at the middle
    float offset(float t) const;
  };
  static GridSpread gridSpread(float size);
  // The grid's middle for a camera: its position snapped to the near cells, on the sea's plane.
  static Vector3 gridOrigin(Vector3 camera, float nearCell);
  // The three waves of the swell: wave number (radians a unit), angular speed (radians a
  // second) and height (units).
  static std::array<Vector3, 3> waves(const SeaSurface& sea);

 private:
  void buildGrid(int cells);

  const GlFunctions* gl_ = nullptr;
  // One program for each choice of the light terms a frame needs (sun glint, moon and
  // lanterns), so a term that is off costs nothing.
  static constexpr std::size_t kSunGlint = 1;
  static constexpr std::size_t kNightLights = 2;
  std::array<ShaderProgram, 4> programs_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  int indexCount_ = 0;
  unsigned shoreTexture_ = 0;
  bool hasShore_ = false;
};

}  // namespace bs
