#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/FieldDoc.h"
#include "platform/scene/OperationValues.h"

namespace bs {

// A registered field: scene configuration read from files, copied with templates,
// shown in the inspector and reached by scripts. Nothing else looks members up by name.
struct FieldInfo {
  std::string name;
  FieldDoc doc;
  std::string typeName;  // what a value must look like, for error messages
  bool reference = false;
  std::function<Json(const Component&)> get;
  // Reads a value from a scene file or a script, range checked; throws FieldError.
  std::function<void(Component&, const Json&, const FieldContext&)> set;
  std::function<void(Component&, const RemapTable&)> remap;
  // For reference fields: the objects referred to (one for a single reference).
  std::function<std::vector<SceneObject*>(const Component&)> targets;
};

// A public operation bound to buttons and sliders or called by scripts.
struct OperationInfo {
  std::string name;
  bool takesValue = false;  // called with a float (a slider's value, a damage amount)
  // What buttons and sliders call: set for an operation with no argument or one number.
  std::function<void(Component&, float)> call;
  // What each argument must be ("a number", "a text", ...), for scripts and messages.
  std::vector<std::string> parameters;
  bool returnsValue = false;
  // A rule of the game that depends on its arguments alone: called with no component.
  bool pure = false;
  std::string meaning;  // what the values are and what comes back, for the scene reference
  // Every argument as JSON (one per parameter); gives the result as JSON, null when there
  // is none. Throws OperationArgumentError for a wrong count or kind of argument. The
  // component is null for a pure operation.
  std::function<Json(Component*, const std::vector<Json>&)> invoke;

  bool bindable() const { return static_cast<bool>(call); }
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
};

template <typename T>
class TypeBuilder;

// Every component type the game knows, by name. Types are registered explicitly at start.
class TypeRegistry {
 public:
  TypeRegistry() = default;
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  template <typename T>
  TypeBuilder<T> add(std::string name);

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  std::vector<std::string> names() const;

  std::unique_ptr<Component> create(std::string_view name) const;
  // A copy of the component with its configuration and state; fails for unregistered types.
  std::unique_ptr<Component> clone(const Component& original) const;
  // Gives a component made in code its registered type, if any.
  void describe(Component& component) const;

 private:
  TypeInfo& insert(std::string name, std::type_index type);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <typename T>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  // A field; `member` may belong to a base class of T. The doc is the one place its
  // meaning, unit and accepted range are written.
  template <typename Owner, typename F>
    requires std::is_base_of_v<Owner, T>
  TypeBuilder& field(std::string name, F Owner::*member, FieldDoc doc = {}) {
    if (doc.range && !RangeCheck<F>::applies) {
      throw std::logic_error(info_.name + "." + name + ": a range is declared on a field that holds no numbers");
    }
    if (!doc.unit.empty() && !isKnownUnit(doc.unit)) {
      throw std::logic_error(info_.name + "." + name + ": \"" + doc.unit + "\" is not a known unit");
    }
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = FieldCodec<F>::typeName(&registry_);
    f.reference = isReference<F>();
    f.get = [member](const Component& c) { return FieldCodec<F>::write(static_cast<const T&>(c).*member); };
    f.set = [member, range = doc.range, readOnly = doc.readOnly, unit = doc.unit](Component& c, const Json& j,
                                                                                 const FieldContext& context) {
      if (readOnly) throw FieldError("working state, read-only: it is not set from outside");
      F& target = static_cast<T&>(c).*member;
      if (!range) {
        FieldCodec<F>::read(target, j, context);
        return;
      }
      // Read into a copy so a value out of range leaves the field as it was.
      F value = target;
      FieldCodec<F>::read(value, j, context);
      RangeCheck<F>::check(value, *range, unit);
      target = std::move(value);
    };
    f.remap = [member](Component& c, const RemapTable& table) {
      FieldCodec<F>::remap(static_cast<T&>(c).*member, table);
    };
    f.targets = [member](const Component& c) { return targetsOf(static_cast<const T&>(c).*member); };
    f.doc = std::move(doc);
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field with no sound default: every scene or template entry of the type must set it.
  template <typename Owner, typename F>
  requires std::is_base_of_v<Owner, T> TypeBuilder& required(std::string name, F Owner::*member, FieldDoc doc = {}) {
    doc.required = true;
    return field(std::move(name), member, std::move(doc));
  }

  // Working state a rule depends on: readable by scripts and the inspector, never set
  // from a scene file or a script.
  template <typename Owner, typename F>
    requires std::is_base_of_v<Owner, T>
  TypeBuilder& state(std::string name, F Owner::*member, FieldDoc doc = {}) {
    doc.readOnly = true;
    return field(std::move(name), member, std::move(doc));
  }

  // A public operation. One with no argument or one number is what buttons and sliders
  // bind to; scripts call any of them, and get back what it returns when that is a value.
  template <typename Owner, typename R, typename... A>
    requires std::is_base_of_v<Owner, T> && (OperationArgument<std::remove_cvref_t<A>> && ...)
  TypeBuilder& operation(std::string name, R (Owner::*method)(A...)) {
    addOperation<false, R, A...>(std::move(name), [method](Component* c, A... args) -> R {
      return (static_cast<T*>(c)->*method)(std::forward<A>(args)...);
    });
    return *this;
  }

  template <typename Owner, typename R, typename... A>
    requires std::is_base_of_v<Owner, T> && (OperationArgument<std::remove_cvref_t<A>> && ...)
  TypeBuilder& operation(std::string name, R (Owner::*method)(A...) const) {
    addOperation<false, R, A...>(std::move(name), [method](Component* c, A... args) -> R {
      return (static_cast<const T*>(c)->*method)(std::forward<A>(args)...);
    });
    return *this;
  }

  // A rule of the type that depends on its arguments alone (the compass's angle wrap):
  // scripts call it with no component of the type in the scene.
  template <typename R, typename... A>
    requires(OperationArgument<std::remove_cvref_t<A>> && ...)
  TypeBuilder& function(std::string name, R (*rule)(A...), std::string meaning = {}) {
    addOperation<true, R, A...>(std::move(name),
                                [rule](Component*, A... args) -> R { return rule(std::forward<A>(args)...); });
    info_.operations.back().meaning = std::move(meaning);
    return *this;
  }

  // Takes over every field and operation of an already registered base type.
  TypeBuilder& inherit(std::string_view baseName) {
    if (const TypeInfo* base = registry_.find(baseName)) {
      info_.fields.insert(info_.fields.begin(), base->fields.begin(), base->fields.end());
      info_.operations.insert(info_.operations.begin(), base->operations.begin(), base->operations.end());
    }
    return *this;
  }

 private:
  template <bool Pure, typename R, typename... A, typename Call>
  void addOperation(std::string name, Call call) {
    OperationInfo info;
    info.name = std::move(name);
    info.pure = Pure;
    info.parameters = {operationArgumentName<std::remove_cvref_t<A>>()...};
    info.returnsValue = OperationResult<std::remove_cvref_t<R>>;
    info.invoke = [call](Component* c, const std::vector<Json>& arguments) -> Json {
      if (arguments.size() != sizeof...(A)) {
        throw OperationArgumentError("takes " + std::to_string(sizeof...(A)) + " value" +
                                     (sizeof...(A) == 1 ? "" : "s") + ", got " + std::to_string(arguments.size()));
      }
      return invokeWith<R, A...>(call, c, arguments, std::index_sequence_for<A...>{});
    };
    if constexpr (!Pure && sizeof...(A) == 0) {
      info.call = [call](Component& c, float) { static_cast<void>(call(&c)); };
    } else if constexpr (!Pure && sizeof...(A) == 1) {
      using Only = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
      if constexpr (std::is_arithmetic_v<Only>) {
        info.takesValue = true;
        info.call = [call](Component& c, float value) { static_cast<void>(call(&c, static_cast<Only>(value))); };
      }
    }
    info_.operations.push_back(std::move(info));
  }

  template <typename R, typename... A, typename Call, std::size_t... I>
  static Json invokeWith(const Call& call, Component* c, const std::vector<Json>& arguments,
                         std::index_sequence<I...>) {
    std::tuple<std::remove_cvref_t<A>...> values{readArgument<std::remove_cvref_t<A>>(arguments[I], I)...};
    if constexpr (OperationResult<std::remove_cvref_t<R>>) {
      return writeOperationResult(call(c, std::get<I>(values)...));
    } else {
      call(c, std::get<I>(values)...);
      return nullptr;
    }
  }

  template <typename A>
  static A readArgument(const Json& value, std::size_t index) {
    try {
      return readOperationArgument<A>(value);
    } catch (const OperationArgumentError& problem) {
      throw OperationArgumentError("value " + std::to_string(index + 1) + ": " + problem.what());
    }
  }

  template <typename F>
  static constexpr bool isReference() {
    if constexpr (std::is_same_v<F, Handle<SceneObject>> || std::is_same_v<F, TemplateRef> ||
                  std::is_same_v<F, OperationBinding>) {
      return true;
    } else if constexpr (requires { typename F::value_type; } && !std::is_same_v<F, std::string>) {
      // lists, and values that may be absent
      return isReference<typename F::value_type>();
    } else if constexpr (requires(F f) { f.get(); }) {
      return true;
    } else {
      return false;
    }
  }

  template <typename F>
  static std::vector<SceneObject*> targetsOf(const F& value) {
    std::vector<SceneObject*> out;
    if constexpr (std::is_same_v<F, Handle<SceneObject>>) {
      out.push_back(value.get());
    } else if constexpr (std::is_same_v<F, TemplateRef>) {
      out.push_back(value.prototype());
    } else if constexpr (std::is_same_v<F, OperationBinding>) {
      out.push_back(value.target.get());
    } else if constexpr (requires { value.has_value(); }) {
      if (value) out = targetsOf(*value);
    } else if constexpr (requires { typename F::value_type; } && !std::is_same_v<F, std::string>) {
      for (const auto& item : value) {
        auto inner = targetsOf(item);
        out.insert(out.end(), inner.begin(), inner.end());
      }
    } else if constexpr (requires(F f) { f.get(); }) {
      auto* target = value.get();
      out.push_back(target ? &static_cast<const Component*>(target)->object() : nullptr);
    }
    return out;
  }

  TypeRegistry& registry_;
  TypeInfo& info_;
};

template <typename T>
TypeBuilder<T> TypeRegistry::add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  TypeInfo& info = insert(std::move(name), typeid(T));
  if constexpr (std::is_default_constructible_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(new T()); };
  }
  if constexpr (std::is_copy_constructible_v<T>) {
    info.clone = [](const Component& original) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    };
  }
  return TypeBuilder<T>(*this, info);
}

}  // namespace bs
