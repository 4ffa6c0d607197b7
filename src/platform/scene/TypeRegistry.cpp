/*
 * Keeps one description per component type, reachable by registered name and by C++ type, and uses
 * it to make and copy components. The descriptions are owned by a list in registration order,
 * while both maps hold plain pointers into it. Components made here carry a pointer to their
 * description, so the registry must outlive their use of it.
 */
#include "platform/scene/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace bs {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  // The first match wins, and inherit puts base entries in front, so a base field hides a later
  // one of the same name.
  for (const FieldInfo& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
  for (const OperationInfo& o : operations) {
    if (o.name == operationName) return &o;
  }
  return nullptr;
}

TypeInfo& TypeRegistry::insert(std::string name, std::type_index type) {
  if (auto found = byName_.find(name); found != byName_.end()) {
    // Registering twice replaces the description, so a register function may run again.
    TypeInfo& info = *found->second;
    // TypeBuilder appends, so without clearing, a second run would leave duplicates and lookups
    // would keep finding the old entries.
    info.fields.clear();
    info.operations.clear();
    return info;
  }
  // Each description has its own heap allocation, so its address holds when types_ grows.
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  TypeInfo& ref = *info;
  byName_[name] = &ref;
  byType_[type] = &ref;
  types_.push_back(std::move(info));
  return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto found = byName_.find(std::string(name));
  return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& info : types_) out.push_back(info->name);
  return out;
}

std::unique_ptr<Component> TypeRegistry::create(std::string_view name) const {
  const TypeInfo* info = find(name);
  // A type without a default constructor is registered with an empty create function and also
  // gives null.
  if (!info || !info->create) return nullptr;
  std::unique_ptr<Component> component = info->create();
  component->type_ = info;
  return component;
}

std::unique_ptr<Component> TypeRegistry::clone(const Component& original) const {
  // A component built directly in code may have no description yet, so its runtime type is looked
  // up instead.
  const TypeInfo* info = original.type_ ? original.type_ : find(typeid(original));
  if (!info || !info->clone) return nullptr;
  std::unique_ptr<Component> copy = info->clone(original);
  copy->type_ = info;
  return copy;
}

void TypeRegistry::describe(Component& component) const {
  if (!component.type_) component.type_ = find(typeid(component));
}

std::string componentTypeNameOf(const TypeRegistry* registry, std::type_index type) {
  if (registry) {
    if (const TypeInfo* info = registry->find(type)) return info->name;
  }
  int status = 0;
  // The demangled text is allocated with malloc and must be released with free, which accepts null
  // if demangling failed.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drops the four characters of the namespace: "bs::Door" becomes "Door".
  if (name.rfind("bs::", 0) == 0) name = name.substr(4);
  return name;
}

}  // namespace bs
