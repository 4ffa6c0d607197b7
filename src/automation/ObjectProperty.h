#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/JsonText.h"

namespace bs {

class SceneObject;

// What a script reads of a scene object itself, named after the object or a component on
// it: `active` (in the hierarchy), `activeSelf`, `position`, `x`/`y`/`z`, `rotation`
// (Euler degrees, each 0 to 360), `yaw`, `localPosition`, `localRotation`, `name`, `tag`.
// World values unless the name says local. `rotation` and `yaw` may also be set.
class ObjectProperty {
 public:
  // The value, or nothing when the word names no property.
  static std::optional<Json> read(const SceneObject& object, std::string_view word);
  // Values shown as "(x, y, z)".
  static bool isVector(std::string_view word);
  static bool settable(std::string_view word);
  // Sets a settable property; throws std::invalid_argument for a value of the wrong kind.
  static void write(SceneObject& object, std::string_view word, const Json& value);
  // "active, activeSelf, position, ..." for messages.
  static std::string names();
};

}  // namespace bs
