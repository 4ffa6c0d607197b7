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

  // Grid cells along each side for a sea of that size: about eight units a cell.
  static int gridCells(float size);
  // The three waves of the swell: wave number (radians a unit), angular speed (radians a
  // second) and height (units).
  static std::array<Vector3, 3> waves(const SeaSurface& sea);

 private:
  void buildGrid(int cells);

  const GlFunctions* gl_ = nullptr;
  ShaderProgram program_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  int indexCount_ = 0;
  int cells_ = 0;
  unsigned shoreTexture_ = 0;
  bool hasShore_ = false;
};

}  // namespace bs
