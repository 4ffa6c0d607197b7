#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/render/artkit/MeshData.h"

namespace bs {

// Writes flat-shaded low-poly meshes compactly. Parts are added in a local frame that the
// transform calls move; push and pop (or a Scope) save and restore that frame and the colour.
// Every solid comes out closed with outward normals, also under a mirroring scale; triangles
// too small to see are dropped rather than stored.
class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name);

  // Restores the frame and colour of its construction when it goes out of scope.
  class Scope {
   public:
    explicit Scope(MeshBuilder& builder) : builder_(builder) { builder_.push(); }
    ~Scope() { builder_.pop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    MeshBuilder& builder_;
  };
  [[nodiscard]] Scope scope() { return Scope(*this); }

  void setColor(Color color) { color_ = color; }
  Color color() const { return color_; }

  void push();
  void pop();
  // Each composes onto the current frame, so later parts are placed inside it.
  void translate(Vector3 offset);
  void rotate(Quaternion rotation);
  // Euler angles in degrees, applied z, then x, then y, as everywhere in the engine.
  void rotate(float xDegrees, float yDegrees, float zDegrees);
  void scale(Vector3 factors);
  Vector3 toModel(Vector3 local) const;
  Vector3 directionToModel(Vector3 local) const;

  // Faces; the normal follows cross(b - a, c - a).
  void triangle(Vector3 a, Vector3 b, Vector3 c);
  void quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
  // A convex planar loop, stored as one face.
  void convexPolygon(std::span<const Vector3> loop);
  // Both sides of a thin surface, each nudged along its own normal so neither hides the other.
  void doubleSidedTriangle(Vector3 a, Vector3 b, Vector3 c);
  void doubleSidedQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

  // Solids.
  void box(Vector3 center, Vector3 size);
  // A box narrowing from bottomSize (x, z) at baseCenter to topSize (x, z) at height; a zero
  // top gives a pyramid.
  void taperedBox(Vector3 baseCenter, Vector2 bottomSize, Vector2 topSize, float height);
  // A gable roof: base size.x wide and size.z long on baseCenter, ridge size.y high along z.
  void prism(Vector3 baseCenter, Vector3 size);
  // An n-sided frustum standing on baseCenter along +y (sides 3 to 64); radiusTop 0 is a cone.
  void cylinder(Vector3 baseCenter, float radiusBottom, float radiusTop, float height, int sides);
  void cone(Vector3 baseCenter, float radius, float height, int sides) {
    cylinder(baseCenter, radius, 0.0f, height, sides);
  }
  // A cylinder from one point to another (spars, barrels, logs); radiusTo < 0 means radius.
  void rod(Vector3 from, Vector3 to, float radius, int sides, float radiusTo = -1.0f);
  // Subdivided icosahedron (subdivisions 0 to 4). Roughness (0 to 0.5, a fraction of the
  // radius) pushes each corner in or out by a seeded amount: rocks and ore lumps.
  void icosphere(Vector3 center, float radius, int subdivisions, float roughness = 0.0f,
                 std::uint64_t seed = 1);
  // The upper half of such a sphere standing on baseCenter, closed by a flat bottom: hills.
  void dome(Vector3 baseCenter, float radius, int subdivisions, float roughness = 0.0f,
            std::uint64_t seed = 1);
  // Any simple polygon (either winding) given in the local x-z plane, extruded from y = bottom
  // to y = top.
  void extrude(std::span<const Vector2> outline, float bottom, float top);

  // Cloth. A square sail hangs from the origin (top edge centre) along -y in the local x-y
  // plane, topWidth wide at the yard and bottomWidth at the foot, and billows toward +z by
  // billow at its middle. Column colours repeat from both edges inward, so stripes stay
  // symmetric; none means the current colour.
  void sail(float topWidth, float bottomWidth, float height, float billow, int columns, int rows,
            std::span<const Color> columnColors = {});
  // A fore-and-aft sail between three points, bellied along `belly` (a local offset at its middle).
  void triangularSail(Vector3 head, Vector3 tack, Vector3 clew, Vector3 belly);
  // Colour of a flag at (along the fly 0..1 from the hoist, up the hoist 0..1).
  using FlagPattern = std::function<Color(float along, float up)>;
  // A flat flag in the local y-z plane: the hoist on the origin from y = 0 to height, flying
  // toward +z for length; each small triangle takes the pattern's colour at its middle.
  void flag(float length, float height, int columns, int rows, const FlagPattern& pattern);

  // Adds another mesh's faces and anchors in the current frame; anchor names get the prefix.
  void append(const MeshData& other, const std::string& anchorPrefix = "");
  void anchor(const std::string& name, Vector3 localPoint, Vector3 localDirection = Vector3::up());

  std::size_t triangleCount() const { return mesh_.indices.size() / 3; }
  // The finished mesh with its bounds; the builder is left empty.
  MeshData finish();

  // Faces smaller than this are not stored: square units, 1e-8 to 1e-4.
  static constexpr float kMinimumArea = 1e-6f;
  // How far each side of a double-sided surface is moved off the other: units, 0.001 to 0.05.
  static constexpr float kSideOffset = 0.006f;

 private:
  struct Frame {
    Vector3 x{1, 0, 0};
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
    Vector3 origin;
    Vector3 point(Vector3 p) const { return x * p.x + y * p.y + z * p.z + origin; }
    Vector3 direction(Vector3 d) const { return x * d.x + y * d.y + z * d.z; }
    bool mirrors() const { return Vector3::dot(Vector3::cross(x, y), z) < 0.0f; }
  };
  struct Saved {
    Frame frame;
    Color color;
  };

  void emit(std::span<const Vector3> modelPoints, Color color);
  void emitLocal(std::span<const Vector3> localPoints);
  // Emits the loop so that its normal points along the local direction `outward`.
  void emitFacing(std::vector<Vector3> localPoints, Vector3 outward);
  void sphere(Vector3 center, float radius, int subdivisions, float roughness, std::uint64_t seed, bool cut);

  MeshData mesh_;
  Frame frame_;
  Color color_ = Color::white();
  std::vector<Saved> saved_;
};

}  // namespace bs
