/*
 * Builds 2D shapes as a function giving the signed distance at a point, paired with a box around
 * the inside. The basic shapes compute that distance directly; the operators and moves copy the
 * functions of their operands and wrap them, so a result stays valid after its operands are gone.
 * Asking a combined shape for a distance therefore runs through the whole nest of functions.
 * Whoever adds a shape must supply a box that is never too small, though it may be loose.
 */
#include "platform/render/artkit/VectorShape.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/MathConstants.h"

namespace bs {

namespace {

float length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a, ap = p - a;
  float span = dot(ab, ab);
  // A segment of zero length counts as its point a, which avoids dividing by zero.
  float t = span > 0.0f ? std::clamp(dot(ap, ab) / span, 0.0f, 1.0f) : 0.0f;
  return length(ap - ab * t);
}

// With y growing downward a positive angle turns clockwise on screen: (1, 0) by 90 degrees becomes
// (0, 1), which points down.
Vector2 rotate(Vector2 v, float degrees) {
  float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Box {
  Vector2 min, max;
};

Box pointsBox(const std::vector<Vector2>& points, float pad) {
  // Starts inside out so that the first point sets both corners; with no points it stays that way,
  // min above max.
  Box box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vector2 p : points) {
    box.min = {std::min(box.min.x, p.x - pad), std::min(box.min.y, p.y - pad)};
    box.max = {std::max(box.max.x, p.x + pad), std::max(box.max.y, p.y + pad)};
  }
  return box;
}

// The box of a box turned about a pivot.
Box turnedBox(Vector2 min, Vector2 max, Vector2 pivot, float degrees) {
  // Turns the box and not the shape, so repeated turns loosen it: a 10 by 10 box grows to about
  // 14.1 after 45 degrees and to 20 after turning back.
  std::vector<Vector2> corners = {min, {max.x, min.y}, max, {min.x, max.y}};
  for (Vector2& c : corners) c = pivot + rotate(c - pivot, degrees);
  return pointsBox(corners, 0.0f);
}

}  // namespace

VectorShape VectorShape::circle(Vector2 center, float radius) {
  return {[=](Vector2 p) { return length(p - center) - radius; }, center - Vector2{radius, radius},
          center + Vector2{radius, radius}};
}

VectorShape VectorShape::ellipse(Vector2 center, Vector2 radii, float degrees) {
  float rx = std::max(radii.x, 1e-4f), ry = std::max(radii.y, 1e-4f);
  Box box = turnedBox(center - Vector2{rx, ry}, center + Vector2{rx, ry}, center, degrees);
  return {[=](Vector2 p) {
            Vector2 q = rotate(p - center, -degrees);
            // k is 1 on the outline, and dividing by the gradient turns it into units. With radii
            // 7 and 11, the point (14, 0) from the centre has k = 2 and gradient 14 / 49, giving
            // 7. At the centre the gradient vanishes, hence the separate answer below.
            float k = length({q.x / rx, q.y / ry});
            float gradient = length({q.x / (rx * rx), q.y / (ry * ry)});
            if (gradient < 1e-6f) return -std::min(rx, ry);
            // First-order distance: exact on the outline, close enough either side of it.
            return k * (k - 1.0f) / gradient;
          },
          box.min, box.max};
}

VectorShape VectorShape::ring(Vector2 center, float radius, float width) {
  float outer = radius + width * 0.5f;
  return {[=](Vector2 p) { return std::fabs(length(p - center) - radius) - width * 0.5f; },
          center - Vector2{outer, outer}, center + Vector2{outer, outer}};
}

VectorShape VectorShape::arc(Vector2 center, float radius, float fromDegrees, float toDegrees, float width) {
  // Brings the sweep into (0, 360]: from 350 to 10 gives -340, then 20, while equal angles give a
  // full turn.
  float sweep = std::fmod(toDegrees - fromDegrees, 360.0f);
  if (sweep <= 0.0f) sweep += 360.0f;
  Vector2 start = center + rotate({radius, 0}, fromDegrees);
  Vector2 end = center + rotate({radius, 0}, fromDegrees + sweep);
  float outer = radius + width * 0.5f;
  return {[=](Vector2 p) {
            Vector2 d = p - center;
            float angle = std::atan2(d.y, d.x) / kRadiansPerDegree - fromDegrees;
            angle = std::fmod(angle, 360.0f);
            if (angle < 0.0f) angle += 360.0f;
            // Outside the sweep the nearer end point counts, which makes the round ends.
            float edge =
                angle <= sweep ? std::fabs(length(d) - radius) : std::min(length(p - start), length(p - end));
            return edge - width * 0.5f;
          },
          center - Vector2{outer, outer}, center + Vector2{outer, outer}};
}

VectorShape VectorShape::rectangle(Vector2 min, Vector2 max, float cornerRadius) {
  Vector2 center = (min + max) * 0.5f;
  Vector2 half = (max - min) * 0.5f;
  // A radius over half the shorter side is cut to that half, giving a pill. Expects min <= max on
  // both axes, as clamp needs ordered limits.
  float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  return {[=](Vector2 p) {
            Vector2 q{std::fabs(p.x - center.x) - half.x + r, std::fabs(p.y - center.y) - half.y + r};
            Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term measures from outside the inner box, the second is the negative depth
            // within it; subtracting r rounds the corners.
            return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
          },
          min, max};
}

VectorShape VectorShape::polygon(std::vector<Vector2> points) {
  Box box = pointsBox(points, 0.0f);
  // Copies of the shape share one point list, so copying stays cheap however many points there
  // are.
  auto shared = std::make_shared<const std::vector<Vector2>>(std::move(points));
  return {[shared](Vector2 p) {
            const auto& pts = *shared;
            if (pts.size() < 3) return 1e30f;
            float nearest = 1e30f;
            bool inside = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              Vector2 a = pts[j], b = pts[i];
              nearest = std::min(nearest, segmentDistance(p, a, b));
              // Flips for each edge crossed by a ray going right from p, so an odd count means
              // inside and winding has no effect. The first test also rules out level edges, whose
              // a.y - b.y would divide by zero.
              if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
                inside = !inside;
              }
            }
            return inside ? -nearest : nearest;
          },
          box.min, box.max};
}

VectorShape VectorShape::line(Vector2 a, Vector2 b, float width) { return polyline({a, b}, width); }

VectorShape VectorShape::polyline(std::vector<Vector2> points, float width, bool closed) {
  Box box = pointsBox(points, width * 0.5f);
  // Two points are not closed, as the way back would only retrace the line. The box above already
  // covers the repeated point.
  if (closed && points.size() > 2) points.push_back(points.front());
  auto shared = std::make_shared<const std::vector<Vector2>>(std::move(points));
  return {[shared, width](Vector2 p) {
            const auto& pts = *shared;
            float nearest = pts.empty() ? 1e30f : length(p - pts.front());
            for (std::size_t i = 1; i < pts.size(); ++i)
              nearest = std::min(nearest, segmentDistance(p, pts[i - 1], pts[i]));
            return nearest - width * 0.5f;
          },
          box.min, box.max};
}

VectorShape VectorShape::star(Vector2 center, int points, float outer, float inner, float degrees) {
  std::vector<Vector2> corners;
  points = std::max(points, 2);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate 180 / points degrees apart, 36 for five tips; -90 is up because y
    // grows downward.
    float angle = -90.0f + degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points);
    corners.push_back(center + rotate({i % 2 == 0 ? outer : inner, 0.0f}, angle));
  }
  return polygon(std::move(corners));
}

VectorShape VectorShape::operator|(const VectorShape& other) const {
  auto a = distance_, b = other.distance_;
  // Right outside the union, but inside it can understate the depth. Where parts merely touch, the
  // value is 0 along the joint, so overlap them if no edge should show there.
  return {[a, b](Vector2 p) { return std::min(a(p), b(p)); },
          {std::min(min_.x, other.min_.x), std::min(min_.y, other.min_.y)},
          {std::max(max_.x, other.max_.x), std::max(max_.y, other.max_.y)}};
}

VectorShape VectorShape::operator-(const VectorShape& other) const {
  auto a = distance_, b = other.distance_;
  return {[a, b](Vector2 p) { return std::max(a(p), -b(p)); }, min_, max_};
}

VectorShape VectorShape::operator&(const VectorShape& other) const {
  auto a = distance_, b = other.distance_;
  // Operands that lie apart leave a box whose min exceeds its max.
  return {[a, b](Vector2 p) { return std::max(a(p), b(p)); },
          {std::max(min_.x, other.min_.x), std::max(min_.y, other.min_.y)},
          {std::min(max_.x, other.max_.x), std::min(max_.y, other.max_.y)}};
}

VectorShape VectorShape::grown(float by) const {
  auto a = distance_;
  // Shrinking keeps the old box, which is loose but still holds the shape.
  Vector2 pad{std::max(by, 0.0f), std::max(by, 0.0f)};
  return {[a, by](Vector2 p) { return a(p) - by; }, min_ - pad, max_ + pad};
}

VectorShape VectorShape::moved(Vector2 by) const {
  auto a = distance_;
  return {[a, by](Vector2 p) { return a(p - by); }, min_ + by, max_ + by};
}

VectorShape VectorShape::rotated(Vector2 pivot, float degrees) const {
  auto a = distance_;
  Box box = turnedBox(min_, max_, pivot, degrees);
  return {[a, pivot, degrees](Vector2 p) { return a(pivot + rotate(p - pivot, -degrees)); }, box.min,
          box.max};
}

VectorShape VectorShape::scaled(Vector2 pivot, float factor) const {
  auto a = distance_;
  float f = std::max(factor, 1e-4f);
  // Looks the point up at the original size, then scales the distance back. A circle of radius 10
  // doubled about its centre, asked at 30 units, gives (15 - 10) * 2 = 10.
  return {[a, pivot, f](Vector2 p) { return a(pivot + (p - pivot) * (1.0f / f)) * f; },
          pivot + (min_ - pivot) * f, pivot + (max_ - pivot) * f};
}

VectorShape VectorShape::mirrored(float axis) const {
  auto a = distance_;
  return {[a, axis](Vector2 p) {
            // Reflection swaps the sides, so the old max gives the new min: 20 to 40 across axis
            // 50 becomes 60 to 80.
            return a({2.0f * axis - p.x, p.y});
          },
          {2.0f * axis - max_.x, min_.y},
          {2.0f * axis - min_.x, max_.y}};
}

}  // namespace bs
