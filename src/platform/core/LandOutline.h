#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

// The shore of a piece of land seen from above, in its own axes: an ellipse whose radius is
// bent by a few sine waves round the centre. What is drawn, what ships run into, what the
// navigation mesh leaves out and what the map shows are all read from it, so they agree.
// Every shore is star-shaped about the centre: one shore point per direction.
struct LandOutline {
  Vector2 halfSize{50.0f, 36.5f};  // the shore's half length along x and z before the bending, units
  // (k, amplitude, phase): the radius is multiplied by 1 + sum of amplitude * sin(k * angle + phase).
  std::vector<Vector3> wobble;

  // The factor the waves bend the radius by at an angle (radians from +x toward +z).
  float bendAt(float angle) const;
  // How far out a point lies as a fraction of the way to the shore: 1 on it, below 1 inside.
  float reach(float x, float z) const;
  bool contains(float x, float z) const { return reach(x, z) <= 1.0f; }
  // The point at that angle where the reach is `scale` (1: on the shore).
  Vector2 shorePoint(float angle, float scale = 1.0f) const;
  // `count` shore points at even angles from +x toward +z.
  std::vector<Vector2> ring(int count, float scale = 1.0f) const;
  // Empty when the outline can be drawn and collided with, else what is wrong: sizes must be
  // positive and the waves must leave the radius positive everywhere.
  std::string problem() const;
};

}  // namespace bs
