/*
 * Builds the camera's matrices from a pose and answers questions with them: where a world point
 * lands in the window, how large a unit looks at a depth, and whether a sphere may be seen.
 * fromPose corrects unusable lens values first, so the projection and pixelsPerUnit work from the
 * same field of view.
 */
#include "platform/render/ViewProjection.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Transform.h"

namespace bs {

namespace {
glm::vec3 toGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// glm's constructor takes w first.
glm::quat toGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
}  // namespace

ViewProjection ViewProjection::fromPose(Vector3 position, Quaternion rotation, float fovDegrees, float aspect,
                                        float nearClip, float farClip) {
  ViewProjection out;
  out.position = position;
  out.forward = rotation * Vector3::forward();
  out.up = rotation * Vector3::up();
  out.right = rotation * Vector3::right();
  out.verticalFov = std::clamp(std::isfinite(fovDegrees) ? fovDegrees : 50.0f, 1.0f, 170.0f);
  out.nearClip = std::max(nearClip, 1e-3f);
  // Keeping far at least twice near avoids a zero depth range, which the projection divides by.
  out.farClip = std::max(farClip, out.nearClip * 2.0f);
  float safeAspect = aspect > 1e-4f && std::isfinite(aspect) ? aspect : 1.0f;
  out.view = glm::lookAtLH(toGlm(position), toGlm(position + out.forward), toGlm(out.up));
  out.projection = glm::perspectiveLH_NO(glm::radians(out.verticalFov), safeAspect, out.nearClip, out.farClip);
  out.viewProjection = out.projection * out.view;
  return out;
}

std::optional<ViewProjection::WindowPoint> ViewProjection::toWindow(Vector3 world, Vector2 windowSize) const {
  glm::vec4 clip = viewProjection * glm::vec4(world.x, world.y, world.z, 1.0f);
  // w is the depth along the view; at or below zero the division would fail or mirror the point.
  if (clip.w <= 1e-5f) return std::nullopt;
  float x = clip.x / clip.w;
  float y = clip.y / clip.w;
  return WindowPoint{{(x * 0.5f + 0.5f) * windowSize.x, (0.5f - y * 0.5f) * windowSize.y}, clip.w};
}

float ViewProjection::pixelsPerUnit(float depth, float windowHeight) const {
  // With a 90 degree view, depth 10 and a window 1000 pixels high, half the height spans 10 units,
  // giving 50 pixels per unit.
  float halfHeight = std::tan(glm::radians(verticalFov) * 0.5f) * std::max(depth, 1e-4f);
  return windowHeight * 0.5f / halfHeight;
}

// The frustum's planes come from the rows of the matrix (clip space -w <= x, y, z <= w).
bool ViewProjection::mayShow(Vector3 center, float radius) const {
  const glm::mat4& m = viewProjection;
  auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  glm::vec4 w = row(3);
  glm::vec4 point(center.x, center.y, center.z, 1.0f);
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      glm::vec4 plane = w + side * row(axis);
      float length = glm::length(glm::vec3(plane));
      // The plane is not normalised, so the radius is scaled by its length instead.
      if (length > 0.0f && glm::dot(plane, point) < -radius * length) return false;
    }
  }
  return true;
}

glm::mat4 ViewProjection::modelMatrix(const Transform& transform) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), toGlm(transform.position()));
  m *= glm::mat4_cast(toGlm(transform.rotation()));
  return glm::scale(m, toGlm(transform.lossyScale()));
}

}  // namespace bs
