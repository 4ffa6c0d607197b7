#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace bs {

class SceneObject;
class TypeRegistry;

// A value that does not fit its field: "expected a number, got a string".
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a field needs to read its value from a scene file or a script.
struct FieldContext {
  const TypeRegistry* registry = nullptr;
  // An object by path ("/Level/Player", "./leftGuns", "../Canvas"); null when missing.
  std::function<SceneObject*(std::string_view path)> findObject;
  // A template's prototype by name; null when there is no such template.
  std::function<SceneObject*(std::string_view name)> findTemplate;
};

}  // namespace bs
