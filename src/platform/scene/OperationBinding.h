#pragma once

#include <optional>
#include <string>

#include "platform/scene/Handle.h"

namespace bs {

class Log;
class SceneObject;
class TypeRegistry;

// A button's or slider's call: the operation of a component type on a target object.
// In scene files: {"target": "/Level/Island", "type": "InterfaceOstrov", "operation": "OpenMenuOstrov"}.
struct OperationBinding {
  Handle<SceneObject> target;
  std::string type;
  std::string operation;

  bool empty() const { return operation.empty(); }
  // Calls the operation (with value for one that takes a number). Failures are logged
  // with the binding's names and give false.
  bool invoke(const TypeRegistry& registry, Log& log, std::optional<float> value = std::nullopt) const;
  std::string describe() const;
};

}  // namespace bs
