/*
 * Turns JSON text into live objects in a target scene, or into one object tree for a template, in
 * three stages. begin parses and checks the document without creating objects in the target and
 * lists its nodes with parents ahead of children. step then builds the listed nodes under a work
 * budget, queuing the field values it meets, and sets those values once the last node exists, so a
 * reference may name an object that comes later in the document. Nodes and queued fields point
 * into the parsed JSON, which must stay unchanged until the work ends. The first failure stops the
 * build.
 */
#include "platform/scene/SceneFileBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/scene/Engine.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {
// The closed list of keys a node may have: checkNode rejects anything else, so a new key has to be
// added here as well as read in buildNode. The error text is made from the same list.
constexpr std::array kObjectKeys = {"name", "tag", "active", "position", "rotation", "scale",
                                     "template", "components", "children", "overrides"};

// Escapes a key for use as one step of a JSON Pointer, where a slash separates steps and a tilde
// starts an escape. The override key "guns/left" becomes "guns~1left", so the reported path still
// reads as one key rather than two.
std::string escapePointer(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// A number a 32-bit float holds: 1e300 would become infinity and poison the physics.
bool isFloat(const Json& value) {
  if (!value.is_number()) return false;
  double number = value.get<double>();
  return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

// Integers pass too, since isFloat accepts JSON numbers of either kind. Once this holds, buildNode
// can read elements 0 to 2 as floats without checking again.
bool isVector3(const Json& value) {
  return value.is_array() && value.size() == 3 && std::all_of(value.begin(), value.end(), isFloat);
}

std::string listOfKeys() {
  std::string out;
  for (const char* key : kObjectKeys) out += (out.empty() ? "" : ", ") + std::string(key);
  return out;
}
}  // namespace

SceneFileBuilder::SceneFileBuilder(Engine& engine, Scene& target, std::string fileLabel, Kind kind)
    : engine_(engine), target_(target), label_(std::move(fileLabel)), kind_(kind) {}

// Keeps the first error and ignores later ones, so the message names the original cause. It
// returns false in all cases, which lets callers report and leave in one statement. An empty path
// is shown as "/", the document itself.
bool SceneFileBuilder::fail(const std::string& path, const std::string& message) {
  if (error_.empty()) error_ = label_ + ": " + (path.empty() ? "/" : path) + ": " + message;
  return false;
}

// Expects a fresh builder, because nodes_ is appended to and not cleared. A template document is
// itself one root node, so its error paths start at "/name"; a scene document wraps its roots in
// "objects", giving paths such as "/objects/0/name".
bool SceneFileBuilder::begin(std::string_view text) {
  JsonParseResult parsed = parseJsonText(text);
  if (!parsed.ok()) {
    error_ = label_ + ": " + parsed.error;
    return false;
  }
  // The document moves into the member before checking starts, because checkNode stores addresses
  // of nodes inside it.
  document_ = std::move(parsed.value);
  if (kind_ == Kind::Template) return checkNode(document_, "", -1);

  if (!document_.is_object()) return fail("", "expected an object with \"name\" and \"objects\", got " +
                                                  describeJsonType(document_));
  for (const auto& [key, value] : document_.items()) {
    if (key != "name" && key != "objects") {
      return fail("/" + escapePointer(key), "unknown key '" + key + "' (expected name, objects)");
    }
  }
  if (document_.contains("name")) {
    if (!document_["name"].is_string()) return fail("/name", "expected a string, got " + describeJsonType(document_["name"]));
    sceneName_ = document_["name"].get<std::string>();
  }
  if (!document_.contains("objects")) return fail("", "missing \"objects\"");
  const Json& objects = document_["objects"];
  if (!objects.is_array()) return fail("/objects", "expected an array, got " + describeJsonType(objects));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!checkNode(objects[i], "/objects/" + std::to_string(i), -1)) return false;
  }
  return true;
}

// Checks a node and, recursively, its children, then relies on nothing being built yet: a mistake
// deep in the tree is reported before the first object appears. The parent argument is an index
// into nodes_, or -1 for a root.
bool SceneFileBuilder::checkNode(const Json& node, const std::string& path, int parent) {
  if (!node.is_object()) return fail(path, "expected an object, got " + describeJsonType(node));
  for (const auto& [key, value] : node.items()) {
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
      return fail(path + "/" + escapePointer(key), "unknown key '" + key + "' (expected one of " + listOfKeys() + ")");
    }
  }
  if (!node.contains("name")) return fail(path, "missing \"name\"");
  if (!node["name"].is_string()) return fail(path + "/name", "expected a string, got " + describeJsonType(node["name"]));
  if (node.contains("tag")) {
    const Json& tag = node["tag"];
    if (!tag.is_string()) return fail(path + "/tag", "expected a string, got " + describeJsonType(tag));
    if (!engine_.knownTag(tag.get<std::string>())) return fail(path + "/tag", "unknown tag \"" + tag.get<std::string>() + "\"");
  }
  if (node.contains("active") && !node["active"].is_boolean()) {
    return fail(path + "/active", "expected true or false, got " + describeJsonType(node["active"]));
  }
  for (const char* key : {"position", "rotation"}) {
    if (node.contains(key) && !isVector3(node[key])) {
      return fail(path + "/" + key, "expected [x, y, z] of 32-bit numbers, got " + jsonForDisplay(node[key], 40));
    }
  }
  if (node.contains("scale") && !isVector3(node["scale"]) && !isFloat(node["scale"])) {
    return fail(path + "/scale", "expected [x, y, z] or a number, got " + jsonForDisplay(node["scale"], 40));
  }
  if (node.contains("template")) {
    const Json& name = node["template"];
    if (!name.is_string()) return fail(path + "/template", "expected a template name, got " + describeJsonType(name));
    // An instance of a template inside that template's own file would contain itself.
    std::string chain = engine_.templates().loadingChain(name.get<std::string>());
    if (!chain.empty()) return fail(path + "/template", "template " + name.get<std::string>() + " contains itself: " + chain);
    std::string why;
    if (!engine_.templates().find(name.get<std::string>(), &why)) return fail(path + "/template", why);
  }
  if (node.contains("overrides")) {
    if (!node.contains("template")) return fail(path + "/overrides", "only an instance of a template has overrides");
    if (!checkOverrides(node["overrides"], path + "/overrides")) return false;
  }
  // The node is listed before its children, so a parent's index is always lower than theirs and
  // buildNode finds the parent already built. An index is passed down instead of a pointer because
  // nodes_ can reallocate while the children are added.
  int self = static_cast<int>(nodes_.size());
  nodes_.push_back({&node, path, parent, {}});
  if (node.contains("components")) {
    const Json& components = node["components"];
    if (!components.is_array()) return fail(path + "/components", "expected an array, got " + describeJsonType(components));
    for (std::size_t i = 0; i < components.size(); ++i) {
      std::string at = path + "/components/" + std::to_string(i);
      const Json& component = components[i];
      if (!component.is_object()) return fail(at, "expected an object, got " + describeJsonType(component));
      if (!component.contains("type") || !component["type"].is_string()) return fail(at, "missing \"type\"");
      std::string type = component["type"].get<std::string>();
      const TypeInfo* info = engine_.types().find(type);
      // A type that is registered but has no create function is rejected like an unknown one,
      // since buildNode must be able to make the component from its name.
      if (!info || !info->create) return fail(at + "/type", "unknown component type \"" + type + "\"");
    }
  }
  if (node.contains("children")) {
    const Json& children = node["children"];
    if (!children.is_array()) return fail(path + "/children", "expected an array, got " + describeJsonType(children));
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (!checkNode(children[i], path + "/children/" + std::to_string(i), self)) return false;
    }
  }
  return true;
}

// Checks the shape alone. Whether the named objects and components exist can be told only from a
// spawned instance, so queueOverrides tests that later.
bool SceneFileBuilder::checkOverrides(const Json& overrides, const std::string& path) {
  if (!overrides.is_object()) {
    return fail(path, "expected {\"object/path\": {\"Type\": {fields}}}, got " + describeJsonType(overrides));
  }
  for (const auto& [objectPath, byType] : overrides.items()) {
    std::string at = path + "/" + escapePointer(objectPath);
    if (!byType.is_object()) return fail(at, "expected {\"Type\": {fields}}, got " + describeJsonType(byType));
    for (const auto& [type, fields] : byType.items()) {
      if (!fields.is_object()) {
        return fail(at + "/" + escapePointer(type), "expected {field: value}, got " + describeJsonType(fields));
      }
    }
  }
  return true;
}

namespace {
// "Type" or "Type[2]": the type name and which of its components on the object.
bool splitTypeIndex(const std::string& key, std::string& type, std::size_t& index) {
  index = 0;
  type = key;
  std::size_t open = key.find('[');
  if (open == std::string::npos) return true;
  // Needs a closing bracket at the very end and at least one character between the brackets. For
  // "Gun[2]" the size is 6 and open is 3, so 5 > 5 is false and it passes; for "Gun[]" 5 > 4 is
  // true and it is refused.
  if (key.back() != ']' || open + 2 > key.size() - 1) return false;
  std::string digits = key.substr(open + 1, key.size() - open - 2);
  // At most four digits, so the index cannot exceed 9999 and stoul cannot overflow or throw.
  if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  type = key.substr(0, open);
  index = static_cast<std::size_t>(std::stoul(digits));
  return true;
}
}  // namespace

// Finds the component each override entry names and queues its fields without setting them,
// because a value may refer to an object not built yet. The queue keeps the address of the JSON
// passed in, so that JSON must outlive the applyFields calls.
bool SceneFileBuilder::queueOverrides(SceneObject& instance, const Json& overrides, const std::string& path) {
  for (const auto& [objectPath, byType] : overrides.items()) {
    std::string at = path + "/" + escapePointer(objectPath);
    // "." stands for the instance itself. Other paths are taken relative to it: "guns/left" is
    // resolved as "./guns/left", so the template root's own name is not part of the path.
    SceneObject* object = objectPath == "." ? &instance : resolve(instance, "./" + objectPath);
    if (!object) return fail(at, "the template has no object '" + objectPath + "'");
    for (const auto& [key, fields] : byType.items()) {
      std::string type;
      std::size_t index = 0;
      if (!splitTypeIndex(key, type, index)) return fail(at + "/" + escapePointer(key), "expected Type or Type[i]");
      Component* found = nullptr;
      std::size_t seen = 0;
      for (const auto& component : object->components()) {
        if (component->typeName() != type) continue;
        // The count moves only on components of the wanted type. With components Gun, Light, Gun,
        // the key "Gun[1]" picks the third one, and plain "Gun" picks the first.
        if (seen++ == index) {
          found = component.get();
          break;
        }
      }
      if (!found) {
        return fail(at + "/" + escapePointer(key), "object '" + object->name() + "' has no " + key + " component");
      }
      fields_.push_back({Handle<Component>(found), &fields, at + "/" + escapePointer(key)});
    }
  }
  return true;
}

// Creates or spawns one object, applies its own settings and queues the fields of its components.
// The order inside matters: overrides are matched against the components that came with the
// template, before the node's own components are added.
bool SceneFileBuilder::buildNode(Node& node) {
  const Json& json = *node.json;
  SceneObject* parent = nullptr;
  if (node.parent >= 0) {
    parent = nodes_[node.parent].object.get();
    // Steps may be spread over time and the parent is held by handle, so it can have been
    // destroyed since it was built.
    if (!parent) return fail(node.path, "its parent was not built");
  }
  std::string name = json["name"].get<std::string>();
  SceneObject* object;
  if (json.contains("template")) {
    // Looked up again although checkNode already found it, since time may have passed between
    // checking and building.
    SceneObject* prototype = engine_.templates().find(json["template"].get<std::string>());
    if (!prototype) return fail(node.path + "/template", "template is gone");
    // This spawn keeps the template's local transform, so position, rotation or scale missing from
    // the node stay as the template has them.
    object = &target_.spawn(*prototype, parent);
    object->setName(name);
    const Json& outside = engine_.templates().outsideReferences(json["template"].get<std::string>());
    // References the template could not settle itself are queued ahead of the node's overrides.
    // Fields are applied in queue order, so an override of the same field is set later and wins.
    if (!outside.empty() && !queueOverrides(*object, outside, node.path + "/template")) return false;
    if (json.contains("overrides") && !queueOverrides(*object, json["overrides"], node.path + "/overrides")) return false;
  } else {
    object = &target_.createObject(name, parent);
  }
  node.object = Handle<SceneObject>(object);
  if (json.contains("tag")) object->setTag(json["tag"].get<std::string>());
  if (json.contains("active")) object->setActive(json["active"].get<bool>());
  Transform& transform = object->transform();
  auto vector = [](const Json& v) {
    return Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  };
  if (json.contains("position")) transform.setLocalPosition(vector(json["position"]));
  if (json.contains("rotation")) transform.setLocalEulerAngles(vector(json["rotation"]));
  if (json.contains("scale")) {
    const Json& scale = json["scale"];
    // A single number scales all axes alike: 2 gives (2, 2, 2).
    transform.setLocalScale(scale.is_number() ? Vector3::one() * scale.get<float>() : vector(scale));
  }
  if (json.contains("components")) {
    const Json& components = json["components"];
    for (std::size_t i = 0; i < components.size(); ++i) {
      std::unique_ptr<Component> component = engine_.types().create(components[i]["type"].get<std::string>());
      Component& added = object->addComponent(std::move(component));
      // The final true marks a component written out in full, which makes applyFields insist on
      // its required fields.
      fields_.push_back(
          {Handle<Component>(&added), &components[i], node.path + "/components/" + std::to_string(i), true});
    }
  }
  return true;
}

// Walks a path one name at a time and returns null as soon as a step fails. A leading "/" starts
// from the roots this builder made, not from the scene's other objects; a leading "." starts at
// from. Any other start, or an empty part as in "/a//b", gives null.
SceneObject* SceneFileBuilder::resolve(SceneObject& from, std::string_view path) const {
  if (path.empty()) return nullptr;
  SceneObject* at = nullptr;
  std::size_t start = 0;
  if (path[0] == '/') {
    start = 1;
  } else if (path[0] == '.') {
    at = &from;
  } else {
    return nullptr;
  }
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) return nullptr;
    if (!at) {
      // Roots are searched in document order and the first with a matching name is taken. Those
      // not built yet, or since destroyed, are passed over.
      for (const Node& node : nodes_) {
        SceneObject* root = node.parent < 0 ? node.object.get() : nullptr;
        if (root && root->name() == part) {
          at = root;
          break;
        }
      }
    } else if (part == ".") {
      continue;
    } else if (part == "..") {
      at = at->parent();
    } else {
      at = at->child(part);
    }
    if (!at) return nullptr;
  }
  return at;
}

// Sets the queued values of one component, stopping at the first that fails; values set before it
// stay set. It must run after the last node is built, because resolve sees built objects only.
bool SceneFileBuilder::applyFields(const PendingFields& pending) {
  Component* component = pending.component.get();
  if (!component) return fail(pending.path, "component is gone");
  const TypeInfo* info = component->typeInfo();
  SceneObject& owner = component->object();
  FieldContext context;
  context.registry = &engine_.types();
  context.findObject = [&](std::string_view path) { return resolve(owner, path); };
  context.findTemplate = [&](std::string_view name) -> SceneObject* {
    std::string why;
    SceneObject* prototype = engine_.templates().find(name, &why);
    // Thrown rather than returned as null so that the reason reaches the catch around field->set
    // and is reported with the field's path.
    if (!prototype) throw FieldError(why);
    return prototype;
  };
  for (const auto& [key, value] : pending.json->items()) {
    if (key == "type") continue;
    const FieldInfo* field = info ? info->field(key) : nullptr;
    std::string at = pending.path + "/" + escapePointer(key);
    if (!field) {
      std::string known;
      if (info) {
        for (const FieldInfo& f : info->fields) known += (known.empty() ? "" : ", ") + f.name;
      }
      return fail(at, "unknown field '" + key + "' of " + component->typeName() +
                          (known.empty() ? " (it has no fields)" : " (fields: " + known + ")"));
    }
    // While a template is being read, a path to something outside it has no target yet. Such a
    // value is kept aside, and the instance's builder queues it after spawning. If that instance
    // lies in another template, the value comes through here again and is passed on to that
    // template's instances.
    if (kind_ == Kind::Template && field->reference && refersOutside(value)) {
      keepForInstances(*component, key, value);
      continue;
    }
    try {
      field->set(*component, value, context);
    } catch (const FieldError& failure) {
      return fail(at, failure.what());
    }
  }
  // Overrides name just the fields they change, so they skip this test. Presence in the JSON is
  // what counts: a required reference kept for instances passes although the template's own field
  // was not set.
  if (pending.wholeComponent && info) {
    for (const FieldInfo& field : info->fields) {
      if (field.doc.required && !pending.json->contains(field.name)) {
        return fail(pending.path,
                    component->typeName() + " needs a value for '" + field.name + "' (" + field.doc.summary() + ")");
      }
    }
  }
  return true;
}

// Tells whether a value holds an absolute path whose first name is not a root of this document.
// Relative paths count as inside. Arrays and objects are searched in depth, and one outside path
// is enough to hold back the whole value.
bool SceneFileBuilder::refersOutside(const Json& value) const {
  if (value.is_string()) {
    const std::string& path = value.get_ref<const std::string&>();
    if (path.empty() || path[0] != '/') return false;
    // Cuts out the first name: in "/Level/Player" the next slash is at 6, so 5 characters from
    // position 1 give "Level". For "/Level" there is no next slash and the rest of the string is
    // taken.
    std::string_view first = std::string_view(path).substr(1, path.find('/', 1) == std::string::npos
                                                                    ? std::string::npos
                                                                    : path.find('/', 1) - 1);
    for (const Node& node : nodes_) {
      if (node.parent < 0 && node.json->contains("name") && (*node.json)["name"] == first) return false;
    }
    return true;
  }
  if (value.is_array() || value.is_object()) {
    for (const Json& item : value) {
      if (refersOutside(item)) return true;
    }
  }
  return false;
}

// Stores the value in the form queueOverrides reads: object path, then type with index, then
// field. The second Gun on object left under guns is kept as "guns/left", "Gun[1]".
void SceneFileBuilder::keepForInstances(const Component& component, const std::string& field, const Json& value) {
  // The object's path below the template's root, and which component of its type it is.
  std::string below;
  // The walk ends at the object without a parent and leaves its name out, because an instance is
  // given its own name by the node that spawns it.
  for (const SceneObject* at = &component.object(); at->parent(); at = at->parent()) {
    below = below.empty() ? at->name() : at->name() + "/" + below;
  }
  if (below.empty()) below = ".";
  std::size_t index = 0;
  for (const auto& other : component.object().components()) {
    if (other.get() == &component) break;
    if (other->typeName() == component.typeName()) ++index;
  }
  std::string key = component.typeName() + "[" + std::to_string(index) + "]";
  outside_[below][key][field] = value;
}

// Does up to budget units of work, a unit being one node built or one component's fields set.
// False means either failed or not finished, so callers must ask failed() to tell them apart. True
// means both lists are used up.
bool SceneFileBuilder::step(int budget) {
  if (failed()) return false;
  while (budget > 0 && nextNode_ < nodes_.size()) {
    if (!buildNode(nodes_[nextNode_++])) return false;
    --budget;
  }
  while (budget > 0 && nextNode_ == nodes_.size() && nextFields_ < fields_.size()) {
    if (!applyFields(fields_[nextFields_++])) return false;
    --budget;
  }
  return nextNode_ == nodes_.size() && nextFields_ == fields_.size();
}

// Builds the whole document in one call. The loop runs again only if the huge budget were used up,
// and the failed() test keeps an error from looping forever.
bool SceneFileBuilder::buildAll(std::string_view text) {
  if (!begin(text)) return false;
  while (!step(1 << 30)) {
    if (failed()) return false;
  }
  return true;
}

// The share of known work done, which can fall as building a node queues fields: 2 of 4 nodes
// gives 0.5, but if the third adds 8 components the result is 3 / 12, or 0.25. With no work listed
// it reports 1, which also avoids dividing by zero.
float SceneFileBuilder::progress() const {
  // Components are not counted until their object is built; objects dominate anyway.
  std::size_t total = nodes_.size() + fields_.size();
  if (total == 0) return 1.0f;
  return static_cast<float>(nextNode_ + nextFields_) / static_cast<float>(total);
}

// Returns the top-level objects in document order, leaving out those not built yet or already
// destroyed. The pointers are plain, so they are good only while the objects live.
std::vector<SceneObject*> SceneFileBuilder::roots() const {
  std::vector<SceneObject*> out;
  for (const Node& node : nodes_) {
    if (node.parent < 0 && node.object) out.push_back(node.object.get());
  }
  return out;
}

}  // namespace bs
