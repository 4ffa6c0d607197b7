#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/LandOutline.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Handle.h"

namespace bs {

class Engine;
class Scene;
class TypeRegistry;
struct LandForm;

// A piece of land in the sea (an island, a shoal, a rock) described once by its outline and
// its ground. Made, it gives its object everything that follows from that outline: the
// drawn model, the solid collider ships and balls meet, the hazard zone at the shore, the
// map's outline, and its building objects placed on their flat sites. The navigation mesh
// leaves out the colliders' footprints, so it follows the same outline. A scene lists none
// of those parts itself.
class Landmass : public Component {
 public:
  enum class Kind { Island, Shoal, Rock };

  Kind kind = Kind::Island;
  Vector2 halfSize{50.0f, 36.5f};
  std::vector<Vector3> wobble;
  float beach = 0.12f;
  std::vector<std::vector<float>> hills;  // [x, z, height, spread] each
  std::vector<Vector3> sites;             // [x, z, radius] each
  std::vector<Handle<SceneObject>> builtOn;
  int trees = 24;
  int boulders = 7;
  int seed = 7;
  Color grass{0.42f, 0.64f, 0.30f};
  Color darkGrass{0.30f, 0.50f, 0.24f};
  Color sand{0.91f, 0.83f, 0.60f};
  Color stone{0.50f, 0.47f, 0.44f};
  Vector2 groundExtent;   // 0, 0: from the shore's size
  float solidTop = 0.0f;  // 0: by kind
  float solidBottom = -4.0f;
  float hazardScale = 0.0f;  // 0: no hazard zone
  int outlinePoints = 48;

  // Made when its scene is ready, before the navigation mesh is baked from the colliders;
  // a Landmass spawned later is made when it is created.
  void onCreate() override { make(); }
  void make();

  LandOutline outline() const;
  LandForm form() const;
  // The model's name: the same form always gives the same name.
  std::string meshName() const;
  // Empty when the land can be made, else what is wrong with its fields.
  std::string problem() const;
  // Every problem of the scene's land, "PATH: what is wrong" each.
  static std::vector<std::string> problems(const Scene& scene);
  // On every scene load, before the hooks installed after it: land that cannot be made
  // fails the load naming it, the rest is made.
  static void install(Engine& engine);

  // The prism standing on the outline scaled by `scale`, from `bottom` to `top`: its walls
  // and its top, in the object's own axes.
  static void prism(const std::vector<Vector2>& ring, float bottom, float top, std::vector<Vector3>& vertices,
                    std::vector<int>& triangles);

  static void registerType(TypeRegistry& registry);

 private:
  float top() const;
  void makeColliders();
  void placeBuildings() const;

  bool made_ = false;
};

template <>
struct EnumNames<Landmass::Kind> {
  static constexpr std::array<const char*, 3> names = {"island", "shoal", "rock"};
};

}  // namespace bs
