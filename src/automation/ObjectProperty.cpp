/*
 * Gives scripts a fixed set of words for what an object holds itself, apart from the fields of its
 * components. Reading, the vector test, the settable test and the list of names each compare the
 * word on their own, so a new property has to be entered in each of them that applies to it.
 * Vectors and booleans pass through FieldCodec, and its FieldError leaves write as
 * std::invalid_argument, the same type an unsettable word throws.
 */
#include "automation/ObjectProperty.h"

#include <stdexcept>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneObject.h"

namespace bs {

namespace {

Json vector(Vector3 v) { return FieldCodec<Vector3>::write(v); }

constexpr const char* kNames[] = {"active",   "activeSelf", "position",      "x",             "y",    "z",
                                  "rotation", "yaw",        "localPosition", "localRotation", "name", "tag"};

}  // namespace

std::optional<Json> ObjectProperty::read(const SceneObject& object, std::string_view word) {
  const Transform& transform = object.transform();
  if (word == "active") return object.activeInHierarchy();
  if (word == "activeSelf") return object.activeSelf();
  if (word == "position") return vector(transform.position());
  if (word == "x") return writeFloat(transform.position().x);
  if (word == "y") return writeFloat(transform.position().y);
  if (word == "z") return writeFloat(transform.position().z);
  if (word == "rotation") return vector(transform.eulerAngles());
  if (word == "yaw") return writeFloat(transform.eulerAngles().y);
  if (word == "localPosition") return vector(transform.localPosition());
  if (word == "localRotation") return vector(transform.localEulerAngles());
  if (word == "name") return object.name();
  if (word == "tag") return object.tag();
  // Not an error here: the caller can go on to try the word as a component type or a field.
  return std::nullopt;
}

bool ObjectProperty::isVector(std::string_view word) {
  return word == "position" || word == "rotation" || word == "localPosition" || word == "localRotation";
}

bool ObjectProperty::settable(std::string_view word) {
  return word == "rotation" || word == "yaw" || word == "activeSelf";
}

void ObjectProperty::write(SceneObject& object, std::string_view word, const Json& value) {
  Transform& transform = object.transform();
  FieldContext context;
  try {
    if (word == "rotation") {
      Vector3 euler;
      FieldCodec<Vector3>::read(euler, value, context);
      transform.setEulerAngles(euler);
    } else if (word == "yaw") {
      // The three angles are set together, so the other two are read back first and keep their
      // values.
      Vector3 euler = transform.eulerAngles();
      euler.y = readFloat(value);
      transform.setEulerAngles(euler);
    } else if (word == "activeSelf") {
      bool active = false;
      FieldCodec<bool>::read(active, value, context);
      object.setActive(active);
    } else {
      throw std::invalid_argument(std::string(word) + " cannot be set");
    }
  } catch (const FieldError& problem) {
    throw std::invalid_argument(problem.what());
  }
}

std::string ObjectProperty::names() {
  std::string out;
  // The separator goes before each name but the first, so none trails at the end.
  for (const char* name : kNames) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

}  // namespace bs
