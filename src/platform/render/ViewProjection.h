#pragma once

#include <optional>

#include <glm/mat4x4.hpp>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace bs {

class Transform;

// The camera's matrices for GL. The world is left-handed (x right, y up, z forward); the
// view and projection are built left-handed too, so clip space comes out as GL expects
// and game code never flips an axis. Seen from outside, a face whose normal is
// cross(b - a, c - a) is wound clockwise on screen, so the renderer sets GL_CW as front.
struct ViewProjection {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  Vector3 position;
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Vector3 forward{0, 0, 1};
  float verticalFov = 50.0f;  // degrees
  float nearClip = 0.5f;
  float farClip = 2500.0f;

  static ViewProjection fromPose(Vector3 position, Quaternion rotation, float fovDegrees, float aspect,
                                 float nearClip, float farClip);

  // A world point in window pixels (origin top left, y down) with its depth along the view;
  // nothing for a point behind the camera.
  struct WindowPoint {
    Vector2 pixel;
    float depth;
  };
  std::optional<WindowPoint> toWindow(Vector3 world, Vector2 windowSize) const;
  // Window pixels covered by one world unit at that depth.
  float pixelsPerUnit(float depth, float windowHeight) const;

  // Whether any of a sphere (world units) may lie inside the view's frustum: false only for
  // one wholly outside one of its six planes.
  bool mayShow(Vector3 center, float radius) const;

  // Position, rotation and accumulated scale of an object as a model matrix.
  static glm::mat4 modelMatrix(const Transform& transform);
};

}  // namespace bs
