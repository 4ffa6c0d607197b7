#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"

namespace bs {

class TypeRegistry;

// How an object of the level shows on the minimap: land, a shoal or rock, a find at sea, or
// the boundary ring. Ships need none: the map finds them by their tags.
class MapMark : public Component {
 public:
  enum class Kind { Land, Shoal, Find, Wreck, Boundary };

  Kind kind = Kind::Land;
  // Across (x) and along (z) of the object's own axes, before its scale; the ring's radius
  // is `size.x`.
  Vector2 size{10.0f, 10.0f};
  // The shore in the object's own axes (x, z), before its scale: drawn instead of the
  // ellipse of `size` when given. Land writes its own (Landmass).
  std::vector<Vector2> outline;

  // Called on creation too: a component's first activation follows its onCreate.
  void onActivate() override { ++arrivals_; }
  // Rises whenever a mark is made or shown again, so the map knows when to look for marks.
  static std::uint64_t arrivals() { return arrivals_; }

  static void registerType(TypeRegistry& registry);

 private:
  static inline std::uint64_t arrivals_ = 0;
};

template <>
struct EnumNames<MapMark::Kind> {
  static constexpr std::array<const char*, 5> names = {"land", "shoal", "find", "wreck", "boundary"};
};

}  // namespace bs
