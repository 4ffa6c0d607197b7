/*
 * Gives the land an obstacle covers as world points, from its footprint or else from a
 * sixteen-sided ring.
 */
#include "platform/navigation/NavigationObstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/scene/SceneObject.h"

namespace bs {

std::vector<Vector3> NavigationObstacle::worldPoints() const {
  std::vector<Vector3> points;
  const Transform& t = transform();
  if (!footprint.empty()) {
    for (Vector3 local : footprint) points.push_back(t.transformPoint(local));
    return points;
  }
  if (!(radius > 0.0f) || !std::isfinite(radius)) return points;
  Vector3 scale = t.lossyScale();
  // Dividing by the cosine puts the ring's sides, not its corners, at the radius, so the whole
  // circle is covered: 10 gives corners at about 10.2.
  float reach = radius * std::max(std::fabs(scale.x), std::fabs(scale.z)) / std::cos(kPi / 16.0f);
  Vector3 middle = t.position();
  for (int i = 0; i < 16; ++i) {
    float angle = kTwoPi * static_cast<float>(i) / 16.0f;
    points.push_back({middle.x + std::cos(angle) * reach, middle.y, middle.z + std::sin(angle) * reach});
  }
  return points;
}

}  // namespace bs
