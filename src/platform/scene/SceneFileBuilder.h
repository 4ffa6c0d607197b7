#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonText.h"
#include "platform/scene/Handle.h"

namespace bs {

class Component;
class Engine;
class Scene;
class SceneObject;

// Builds objects from a scene or template file into a (dormant) scene, a few at a time,
// validating everything. Errors name the file, the JSON path and what was expected:
//   "assets/scenes/2.json: /objects/0/components/1/speed: expected a number, got a string"
//
// Scene file: {"name": "...", "objects": [OBJECT...]}. Template file: one OBJECT.
// OBJECT: {"name", "tag", "active", "position": [x,y,z], "rotation": [x,y,z] (degrees),
//          "scale": [x,y,z] or a number, "template": NAME, "components": [{"type": T, field: value...}],
//          "children": [OBJECT...], "overrides": {...}}. Only "name" is required.
// An instance of a template may change fields of the components it brought with it:
//   "overrides": {"Broadsides/leftGuns": {"OneShotGunsLeft": {"field": value...}},
//                 ".": {"MovePlayerController[1]": {...}}}
// keyed by the object's path below the instance ("." for the instance itself) and the
// component type (the first of that type, or [i] for the i-th). References in them are
// resolved from the object holding that component, as anywhere else.
//
// A template's field that refers to an object outside the template ("/Screen/Health/Bar"
// in a ship template) is not resolved when the template loads: it is kept, in the same
// form as overrides, and resolved in the scene file that places an instance of it. So the
// level screen, the player's ship and the level controller can each be a template that
// names the others by their scene paths. Copies spawned at run time leave such fields unset.
// References are object paths: "/Root/Child" from the file's own roots, "./Child" and
// "../Sibling" from the object holding the component.
class SceneFileBuilder {
 public:
  enum class Kind { Scene, Template };

  SceneFileBuilder(Engine& engine, Scene& target, std::string fileLabel, Kind kind);

  // Parses and checks the structure; false with error() on failure.
  bool begin(std::string_view text);
  // Builds up to `budget` objects or field sets; true once everything is built.
  bool step(int budget);
  // begin and step to the end.
  bool buildAll(std::string_view text);

  float progress() const;
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& sceneName() const { return sceneName_; }
  // The objects made at the top of the file, in order.
  std::vector<SceneObject*> roots() const;
  // For a template: its fields that refer outside it, shaped as "overrides".
  const Json& outsideReferences() const { return outside_; }

 private:
  struct Node {
    const Json* json;
    std::string path;  // JSON path for messages
    int parent;        // index into nodes_, -1 at the top
    Handle<SceneObject> object;
  };
  struct PendingFields {
    Handle<Component> component;
    const Json* json;
    std::string path;
    bool wholeComponent = false;  // its own entry in a file, not overrides: required fields must be there
  };

  bool checkNode(const Json& node, const std::string& path, int parent);
  bool checkOverrides(const Json& overrides, const std::string& path);
  bool queueOverrides(SceneObject& instance, const Json& overrides, const std::string& path);
  bool buildNode(Node& node);
  bool applyFields(const PendingFields& pending);
  bool fail(const std::string& path, const std::string& message);
  bool refersOutside(const Json& value) const;
  void keepForInstances(const Component& component, const std::string& field, const Json& value);
  SceneObject* resolve(SceneObject& from, std::string_view path) const;

  Engine& engine_;
  Scene& target_;
  std::string label_;
  Kind kind_;
  Json document_;
  std::string sceneName_;
  std::vector<Node> nodes_;
  std::vector<PendingFields> fields_;
  Json outside_ = Json::object();
  std::size_t nextNode_ = 0;
  std::size_t nextFields_ = 0;
  std::string error_;
};

}  // namespace bs
