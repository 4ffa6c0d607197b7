/*
 * Moves an object along a cubic curve by advancing one parameter each frame and evaluating the
 * curve there. The parameter is unbounded, while a copy held to 0..1 feeds both the position and
 * the heading. Control objects are read anew each frame, so moving one reshapes the curve under
 * way.
 */
#include "prototypes/BezierMove.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

// The weights add up to 1 for every c: at 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector3 BezierMove::point(const std::array<Vector3, 4>& p, float c) {
  float u = 1.0f - c;
  return p[0] * (u * u * u) + p[1] * (3.0f * u * u * c) + p[2] * (3.0f * u * c * c) + p[3] * (c * c * c);
}

// The derivative of point() by c; its length varies, and it is zero where neighbouring points
// coincide at an end.
Vector3 BezierMove::direction(const std::array<Vector3, 4>& p, float c) {
  float u = 1.0f - c;
  return (p[1] - p[0]) * (3.0f * u * u) + (p[2] - p[1]) * (6.0f * u * c) + (p[3] - p[2]) * (3.0f * c * c);
}

void BezierMove::onFrame() {
  // Advances before the points are checked, so time spent with a control point absent still
  // counts.
  t += time().deltaTime * kSpeed;
  services().log->info(formatNumber(t));
  std::array<Vector3, 4> points;
  const Handle<SceneObject>* controls[] = {&P0, &P1, &P2, &P3};
  for (std::size_t i = 0; i < points.size(); ++i) {
    SceneObject* control = controls[i]->get();
    if (!control) {
      noPoints_.write(*services().log, object().path() + ": BezierMove needs all four control points P0 to P3");
      return;
    }
    points[i] = control->transform().position();
  }
  float c = std::clamp(t, 0.0f, 1.0f);
  transform().setPosition(point(points, c));
  Vector3 along = direction(points, c);
  // A zero derivative gives no heading, so the last rotation stays.
  if (along.lengthSquared() > 0.0f) transform().setRotation(Quaternion::lookRotation(along, Vector3::up()));
}

void BezierMove::registerType(TypeRegistry& registry) {
  registry.add<BezierMove>("BezierMove")
      .field("P0", &BezierMove::P0, "where the curve starts")
      .field("P1", &BezierMove::P1, "the first control point, pulling the start's direction")
      .field("P2", &BezierMove::P2, "the second control point, pulling the end's direction")
      .field("P3", &BezierMove::P3, "where the curve ends")
      .field("t", &BezierMove::t, {"how far along the curve: 0 at the start, 1 and beyond at the end", "fraction"});
}

}  // namespace bs
