/*
 * Defines, for each supported field type, how it is named in error messages, written to JSON, read
 * back and adjusted after a copy. Plain values need no adjusting, so their remap is empty;
 * references use theirs to point at the copied objects. Lists, optionals, component handles and
 * bindings build on the codec of what they contain, so conversions nest. A read assigns its target
 * after the value has been accepted, and a refused value throws FieldError and leaves the field as
 * it was.
 */
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/JsonText.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/FieldContext.h"
#include "platform/scene/Handle.h"
#include "platform/scene/OperationBinding.h"
#include "platform/scene/RemapTable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace bs {

std::string componentTypeNameOf(const TypeRegistry* registry, std::type_index type);
// Being noreturn, it can end a function that must return a value, and code after a failed check
// can rely on that check.
[[noreturn]] void throwExpected(const std::string& expected, const Json& got);
float readFloat(const Json& value);
Json writeFloat(float value);

// How one field type is read from and written to JSON, and remapped on copy.
// Specialised for every type a registered field may have.
template <typename T, typename Enable = void>
struct FieldCodec;

// Strict on purpose of type: 0, 1 and "true" are refused, not converted.
template <>
struct FieldCodec<bool> {
  static std::string typeName(const TypeRegistry*) { return "true or false"; }
  static Json write(const bool& v) { return v; }
  static void read(bool& v, const Json& j, const FieldContext&) {
    if (!j.is_boolean()) throwExpected("true or false", j);
    v = j.get<bool>();
  }
  static void remap(bool&, const RemapTable&) {}
};

template <>
struct FieldCodec<int> {
  static std::string typeName(const TypeRegistry*) { return "an integer"; }
  static Json write(const int& v) { return v; }
  static void read(int& v, const Json& j, const FieldContext&) {
    if (j.is_number_integer()) {
      auto wide = j.get<long long>();
      if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        throwExpected("a 32-bit integer", j);
      }
      v = static_cast<int>(wide);
      return;
    }
    if (j.is_number_unsigned()) throwExpected("a 32-bit integer", j);
    if (j.is_number_float()) {
      double d = j.get<double>();
      // A whole number written with a point or exponent is accepted: 3.0 reads as 3 and 1e3 as
      // 1000, while 3.5 falls through to the error.
      if (std::floor(d) == d && std::fabs(d) <= 2147483647.0) {
        v = static_cast<int>(d);
        return;
      }
    }
    throwExpected("an integer", j);
  }
  static void remap(int&, const RemapTable&) {}
};

template <>
struct FieldCodec<float> {
  static std::string typeName(const TypeRegistry*) { return "a number"; }
  static Json write(const float& v) { return writeFloat(v); }
  static void read(float& v, const Json& j, const FieldContext&) { v = readFloat(j); }
  static void remap(float&, const RemapTable&) {}
};

template <>
struct FieldCodec<std::string> {
  static std::string typeName(const TypeRegistry*) { return "a string"; }
  static Json write(const std::string& v) { return v; }
  static void read(std::string& v, const Json& j, const FieldContext&) {
    if (!j.is_string()) throwExpected("a string", j);
    v = j.get<std::string>();
  }
  static void remap(std::string&, const RemapTable&) {}
};

template <>
struct FieldCodec<Vector3> {
  static std::string typeName(const TypeRegistry*) { return "[x, y, z]"; }
  static Json write(const Vector3& v) { return Json::array({writeFloat(v.x), writeFloat(v.y), writeFloat(v.z)}); }
  static void read(Vector3& v, const Json& j, const FieldContext&) {
    if (!j.is_array() || j.size() != 3) throwExpected("[x, y, z]", j);
    // The three numbers are read before the assignment, so [1, 2, "x"] throws without changing v.
    v = {readFloat(j[0]), readFloat(j[1]), readFloat(j[2])};
  }
  static void remap(Vector3&, const RemapTable&) {}
};

template <>
struct FieldCodec<Vector2> {
  static std::string typeName(const TypeRegistry*) { return "[x, y]"; }
  static Json write(const Vector2& v) { return Json::array({writeFloat(v.x), writeFloat(v.y)}); }
  static void read(Vector2& v, const Json& j, const FieldContext&) {
    if (!j.is_array() || j.size() != 2) throwExpected("[x, y]", j);
    v = {readFloat(j[0]), readFloat(j[1])};
  }
  static void remap(Vector2&, const RemapTable&) {}
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static std::string typeName(const TypeRegistry*) { return "[x, y, z] in degrees"; }
  // The angles are worked out again from the quaternion, so a rewritten file may show different
  // angles for the same rotation.
  static Json write(const Quaternion& q) { return FieldCodec<Vector3>::write(q.eulerAngles()); }
  static void read(Quaternion& q, const Json& j, const FieldContext& context) {
    Vector3 euler;
    FieldCodec<Vector3>::read(euler, j, context);
    q = Quaternion::euler(euler);
  }
  static void remap(Quaternion&, const RemapTable&) {}
};

// Colours as [r, g, b] or [r, g, b, a], channels 0 to 1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static std::string typeName(const TypeRegistry*) { return "[r, g, b, a] or \"#rrggbb\""; }
  static Json write(const Color& c) {
    return Json::array({writeFloat(c.r), writeFloat(c.g), writeFloat(c.b), writeFloat(c.a)});
  }
  static void read(Color& c, const Json& j, const FieldContext&);
  static void remap(Color&, const RemapTable&) {}
};

// Stored as the object's path, which is looked up again on reading. A handle whose object is gone
// is written as null.
template <>
struct FieldCodec<Handle<SceneObject>> {
  static std::string typeName(const TypeRegistry*) { return "an object path or null"; }
  static Json write(const Handle<SceneObject>& h);
  static void read(Handle<SceneObject>& h, const Json& j, const FieldContext& context);
  static void remap(Handle<SceneObject>& h, const RemapTable& table) {
    // If the table holds a copy of the target, the handle moves to that copy. Otherwise it keeps
    // its target, so references to things outside the copied objects stay shared.
    if (SceneObject* copy = table.object(h.get())) h = Handle<SceneObject>(copy);
  }
};

// A reference to a component: the path of the object that carries it.
template <typename T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static std::string typeName(const TypeRegistry* registry) {
    return "the path of an object with a " + componentTypeNameOf(registry, typeid(T)) + " or null";
  }
  static Json write(const Handle<T>& h) {
    T* target = h.get();
    if (!target) return nullptr;
    return static_cast<Component*>(target)->object().path();
  }
  static void read(Handle<T>& h, const Json& j, const FieldContext& context) {
    if (j.is_null()) {
      h = nullptr;
      return;
    }
    Handle<SceneObject> object;
    FieldCodec<Handle<SceneObject>>::read(object, j, context);
    // The path names just the object, so the component is found again by the field's type. It must
    // already be attached when this runs, or the read fails.
    T* found = object->template getComponent<T>();
    if (!found) {
      throw FieldError("object " + j.get<std::string>() + " has no " + componentTypeNameOf(context.registry, typeid(T)));
    }
    h = Handle<T>(found);
  }
  static void remap(Handle<T>& h, const RemapTable& table) {
    // The table returns a plain Component; the cast relies on that being the copy of this target,
    // and so a T as well.
    if (Component* copy = table.component(h.get())) h = Handle<T>(static_cast<T*>(copy));
  }
};

template <>
struct FieldCodec<TemplateRef> {
  static std::string typeName(const TypeRegistry*) { return "a template name or null"; }
  static Json write(const TemplateRef& t) {
    // Without a prototype null is written, because a name that cannot be found would make the
    // later read throw.
    if (!t.prototype()) return nullptr;
    return t.name;
  }
  static void read(TemplateRef& t, const Json& j, const FieldContext& context);
  // Always the template itself, never a copy of it.
  static void remap(TemplateRef&, const RemapTable&) {}
};

template <>
struct FieldCodec<OperationBinding> {
  static std::string typeName(const TypeRegistry*) {
    return "{\"target\": object path, \"type\": component type, \"operation\": name}";
  }
  static Json write(const OperationBinding& b);
  static void read(OperationBinding& b, const Json& j, const FieldContext& context);
  static void remap(OperationBinding& b, const RemapTable& table) {
    // The type and operation are names that hold for original and copy alike; only the target has
    // to move.
    FieldCodec<Handle<SceneObject>>::remap(b.target, table);
  }
};

// Enums are written by name when EnumNames<T> is specialised with the names in order
// (a constexpr array of const char*), else as integers.
template <typename T>
struct EnumNames;

// For an enum without a specialisation EnumNames<T> is incomplete, and the test gives false
// instead of a compile error. The specialisation must therefore be visible before the codec of
// that enum is first used.
template <typename T>
concept NamedEnum = requires { EnumNames<T>::names; };

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static std::string typeName(const TypeRegistry*) {
    if constexpr (NamedEnum<T>) {
      std::string out = "one of";
      for (const char* name : EnumNames<T>::names) out += std::string(" \"") + name + "\"";
      return out;
    } else {
      return "an integer";
    }
  }
  static Json write(const T& v) {
    if constexpr (NamedEnum<T>) {
      auto index = static_cast<std::size_t>(v);
      // A negative value becomes a huge index and fails this test too, so names is not read out of
      // bounds.
      if (index < EnumNames<T>::names.size()) return EnumNames<T>::names[index];
    }
    return static_cast<int>(v);
  }
  static void read(T& v, const Json& j, const FieldContext& context) {
    if constexpr (NamedEnum<T>) {
      if (j.is_string()) {
        const auto& names = EnumNames<T>::names;
        for (std::size_t i = 0; i < names.size(); ++i) {
          if (j.get<std::string>() == names[i]) {
            // The position in names is the enum value, so the enumerators must count up from 0
            // without gaps, in the same order. With names "low", "high", the text "high" is found
            // at 1 and becomes the enumerator of value 1.
            v = static_cast<T>(i);
            return;
          }
        }
      }
      // An enum with names is not read from a number: integers end here just as unknown names do.
      throwExpected(typeName(context.registry), j);
    } else {
      int raw = 0;
      FieldCodec<int>::read(raw, j, context);
      v = static_cast<T>(raw);
    }
  }
  static void remap(T&, const RemapTable&) {}
};

// A value that may be absent (working state such as the last launch speed): null then.
template <typename T>
struct FieldCodec<std::optional<T>> {
  static std::string typeName(const TypeRegistry* registry) { return FieldCodec<T>::typeName(registry) + " or null"; }
  static Json write(const std::optional<T>& v) { return v ? FieldCodec<T>::write(*v) : Json(nullptr); }
  static void read(std::optional<T>& v, const Json& j, const FieldContext& context) {
    // Null is taken here before T sees it, so an optional handle becomes absent and not a present
    // handle to nothing.
    if (j.is_null()) {
      v.reset();
      return;
    }
    T value{};
    FieldCodec<T>::read(value, j, context);
    v = std::move(value);
  }
  static void remap(std::optional<T>& v, const RemapTable& table) {
    if (v) FieldCodec<T>::remap(*v, table);
  }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static std::string typeName(const TypeRegistry* registry) {
    // Names nest like the types: a list of optional floats is "a list of a number or null".
    return "a list of " + FieldCodec<T>::typeName(registry);
  }
  static Json write(const std::vector<T>& list) {
    Json out = Json::array();
    for (const T& item : list) out.push_back(FieldCodec<T>::write(item));
    return out;
  }
  static void read(std::vector<T>& list, const Json& j, const FieldContext& context) {
    if (!j.is_array()) throwExpected(typeName(context.registry), j);
    // Entries are read into a new list, so one bad entry leaves the old list complete. They start
    // default-constructed, which T must allow.
    std::vector<T> values(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::read(values[i], j[i], context);
      } catch (const FieldError& failure) {
        // Each level puts its position in front, so a fault inside a list of lists starts "entry
        // 2: entry 0: ".
        throw FieldError("entry " + std::to_string(i) + ": " + failure.what());
      }
    }
    list = std::move(values);
  }
  static void remap(std::vector<T>& list, const RemapTable& table) {
    // Entries are adjusted in place, which keeps their order and number.
    for (T& item : list) FieldCodec<T>::remap(item, table);
  }
};

}  // namespace bs
