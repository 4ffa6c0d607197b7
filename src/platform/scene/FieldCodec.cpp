/*
 * Converts the less simple field types between JSON and memory, and calls component operations
 * through bindings. Reads check the JSON and throw FieldError on a mismatch, while objects and
 * templates are found through the callbacks in the context. A binding names its type and operation
 * as text; both are looked up when it is read and again at each invoke, because the target may
 * have gone in between. By then a failure is logged and returned as false, not thrown.
 */
#include "platform/scene/FieldCodec.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void throwExpected(const std::string& expected, const Json& got) {
  std::string shown = jsonForDisplay(got, 40);
  throw FieldError("expected " + expected + ", got " + describeJsonType(got) + " " + shown);
}

float readFloat(const Json& value) {
  if (!value.is_number()) throwExpected("a number", value);
  double d = value.get<double>();
  // The limit is the largest finite float. It is tested on the double because casting a value
  // beyond the float range is undefined; 1e39 is valid JSON and is refused here.
  if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) throwExpected("a finite 32-bit number", value);
  return static_cast<float>(d);
}

Json writeFloat(float value) {
  // Shortest text that reads back to the same float, kept as a number.
  if (std::floor(value) == value && std::fabs(value) < 1e15f) return static_cast<long long>(value);
  // Widening 0.1f straight to double would store 0.10000000149011612; parsing the short text
  // stores 0.1.
  return Json::parse(formatNumber(value));
}

void FieldCodec<Color>::read(Color& c, const Json& j, const FieldContext&) {
  if (j.is_string()) {
    std::string text = j.get<std::string>();
    auto hex = [&](std::size_t at) -> float {
      auto digit = [&](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        throwExpected("a colour \"#rrggbb\"", j);
      };
      // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
      return static_cast<float>(digit(text[at]) * 16 + digit(text[at + 1])) / 255.0f;
    };
    // The length is settled before hex runs, so the pairs it indexes exist. Seven characters mean
    // no alpha pair: "#ff8000" gives 1, 0.502, 0 and alpha 1.
    if (text.size() != 7 && text.size() != 9) throwExpected("a colour \"#rrggbb\" or \"#rrggbbaa\"", j);
    if (text[0] != '#') throwExpected("a colour \"#rrggbb\"", j);
    c = {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throwExpected("[r, g, b, a] or \"#rrggbb\"", j);
  c = {readFloat(j[0]), readFloat(j[1]), readFloat(j[2]), j.size() == 4 ? readFloat(j[3]) : 1.0f};
}

Json FieldCodec<Handle<SceneObject>>::write(const Handle<SceneObject>& h) {
  SceneObject* target = h.get();
  if (!target) return nullptr;
  return target->path();
}

void FieldCodec<Handle<SceneObject>>::read(Handle<SceneObject>& h, const Json& j, const FieldContext& context) {
  if (j.is_null()) {
    h = nullptr;
    return;
  }
  if (!j.is_string()) throwExpected("an object path or null", j);
  std::string path = j.get<std::string>();
  SceneObject* found = context.findObject ? context.findObject(path) : nullptr;
  // A context without a finder counts as a path that leads nowhere. The object referred to must
  // already exist when this field is read.
  if (!found) throw FieldError("no object at path " + path);
  h = Handle<SceneObject>(found);
}

void FieldCodec<TemplateRef>::read(TemplateRef& t, const Json& j, const FieldContext& context) {
  if (j.is_null()) {
    t = {};
    return;
  }
  if (!j.is_string()) throwExpected("a template name or null", j);
  std::string name = j.get<std::string>();
  SceneObject* prototype = context.findTemplate ? context.findTemplate(name) : nullptr;
  if (!prototype) throw FieldError("no template named " + name);
  // Name and prototype change together after the lookup, so a failed read leaves the old reference
  // whole.
  t.name = name;
  t.root = Handle<SceneObject>(prototype);
}

Json FieldCodec<OperationBinding>::write(const OperationBinding& b) {
  if (b.empty()) return nullptr;
  return Json{{"target", FieldCodec<Handle<SceneObject>>::write(b.target)}, {"type", b.type},
              {"operation", b.operation}};
}

void FieldCodec<OperationBinding>::read(OperationBinding& b, const Json& j, const FieldContext& context) {
  if (j.is_null()) {
    b = {};
    return;
  }
  if (!j.is_object()) throwExpected(typeName(context.registry), j);
  // Unknown keys are looked for before missing ones, so a misspelt key is reported by its name and
  // not as a missing operation.
  for (const auto& [key, value] : j.items()) {
    if (key != "target" && key != "type" && key != "operation") {
      throw FieldError("unknown key '" + key + "' (expected target, type, operation)");
    }
  }
  if (!j.contains("target") || !j.contains("type") || !j.contains("operation")) {
    throw FieldError("a binding needs target, type and operation");
  }
  if (!j["type"].is_string() || !j["operation"].is_string()) throwExpected(typeName(context.registry), j);
  // Filled and checked apart from b, which keeps its old value if a later step throws.
  OperationBinding parsed;
  FieldCodec<Handle<SceneObject>>::read(parsed.target, j["target"], context);
  parsed.type = j["type"].get<std::string>();
  parsed.operation = j["operation"].get<std::string>();
  const TypeInfo* info = context.registry ? context.registry->find(parsed.type) : nullptr;
  if (!info) throw FieldError("unknown component type " + parsed.type);
  const OperationInfo* operation = info->operation(parsed.operation);
  if (!operation) throw FieldError(parsed.type + " has no operation " + parsed.operation);
  if (!operation->bindable()) {
    throw FieldError(parsed.type + "." + parsed.operation +
                     " takes other values than none or one number: a button or slider cannot call it");
  }
  if (!parsed.target->componentOfType(parsed.type)) {
    throw FieldError("object " + parsed.target->path() + " has no " + parsed.type);
  }
  b = std::move(parsed);
}

std::string OperationBinding::describe() const {
  SceneObject* object = target.get();
  return (object ? object->path() : std::string("(removed object)")) + " " + type + "." + operation;
}

bool OperationBinding::invoke(const TypeRegistry& registry, Log& log, std::optional<float> value) const {
  if (empty()) return false;
  SceneObject* object = target.get();
  // A handle can still lead to an object whose removal was already asked for, so removed() is
  // tested besides null.
  if (!object || object->removed()) {
    log.error("binding " + describe() + ": the target object is gone");
    return false;
  }
  const TypeInfo* info = registry.find(type);
  const OperationInfo* op = info ? info->operation(operation) : nullptr;
  Component* component = object->componentOfType(type);
  if (!op || !op->bindable() || !component) {
    log.error("binding " + describe() + ": no such operation on the target");
    return false;
  }
  try {
    // Without a value the operation is passed 0.
    op->call(*component, value.value_or(0.0f));
  } catch (const std::exception& failure) {
    log.error(type + "." + operation + " on '" + object->name() + "' failed: " + failure.what());
    return false;
  }
  return true;
}

}  // namespace bs
