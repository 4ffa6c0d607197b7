#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Vector3.h"

namespace bs {

// A 2D shape as a signed distance: negative inside, positive outside, in design units.
// Coordinates have y growing downward, as in a picture; angles are in degrees clockwise from
// the +x axis. Shapes combine (union, cut, intersection) and move without losing their
// smooth edges, which is what lets the canvas anti-alias every outline the same way.
class VectorShape {
 public:
  static VectorShape circle(Vector2 center, float radius);
  static VectorShape ellipse(Vector2 center, Vector2 radii, float degrees = 0.0f);
  // A band of the given width centred on the circle.
  static VectorShape ring(Vector2 center, float radius, float width);
  // Part of a ring, from one angle clockwise to the other, with round ends.
  static VectorShape arc(Vector2 center, float radius, float fromDegrees, float toDegrees, float width);
  static VectorShape rectangle(Vector2 min, Vector2 max, float cornerRadius = 0.0f);
  // Any simple polygon, either winding.
  static VectorShape polygon(std::vector<Vector2> points);
  // A stroke with round ends.
  static VectorShape line(Vector2 a, Vector2 b, float width);
  static VectorShape polyline(std::vector<Vector2> points, float width, bool closed = false);
  // A star of `points` tips between the outer and inner radius, the first tip straight up.
  static VectorShape star(Vector2 center, int points, float outer, float inner, float degrees = 0.0f);

  VectorShape operator|(const VectorShape& other) const;  // either
  VectorShape operator-(const VectorShape& other) const;  // this without the other
  VectorShape operator&(const VectorShape& other) const;  // both
  VectorShape grown(float by) const;                      // outline pushed out (negative: in)
  VectorShape moved(Vector2 by) const;
  VectorShape rotated(Vector2 pivot, float degrees) const;
  VectorShape scaled(Vector2 pivot, float factor) const;
  // Mirrored across the vertical line x = axis.
  VectorShape mirrored(float axis) const;

  float distance(Vector2 p) const { return distance_(p); }
  // A box that holds every point inside the shape.
  Vector2 min() const { return min_; }
  Vector2 max() const { return max_; }

 private:
  VectorShape(std::function<float(Vector2)> distance, Vector2 min, Vector2 max)
      : distance_(std::move(distance)), min_(min), max_(max) {}

  std::function<float(Vector2)> distance_;
  Vector2 min_;
  Vector2 max_;
};

}  // namespace bs
