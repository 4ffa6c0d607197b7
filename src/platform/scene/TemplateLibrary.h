#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonText.h"
#include "platform/scene/Handle.h"

namespace bs {

class Engine;
class Scene;
class SceneObject;

// Spawnable object trees, read on first use from assets/templates/NAME.json into a
// dormant scene of prototypes that never runs. Templates may refer to each other through
// their fields (a gun naming its cannonball, a template naming itself), but a template
// cannot contain an instance of itself, directly or through others: that load fails with
// the chain of names.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(Engine& engine);
  ~TemplateLibrary();

  // The prototype of a template, loading it if needed; null with `error` set when the
  // template does not exist or its file is wrong.
  SceneObject* find(std::string_view name, std::string* error = nullptr);
  // The template's fields that refer to objects outside it, shaped as a scene file's
  // "overrides" of an instance (empty when it has none or is not loaded).
  const Json& outsideReferences(std::string_view name) const;
  // "A -> B -> A" when the template is being read right now (so an instance of it inside
  // the file being read would contain itself); empty otherwise.
  std::string loadingChain(std::string_view name) const;
  // Templates read inside templates deeper than this fail rather than exhaust the stack.
  static constexpr std::size_t kMaxNesting = 16;
  // A template made in code (tests, tools): an empty prototype to fill.
  SceneObject& define(std::string name);
  // The scene prototypes live in: build children and components of defined templates here.
  Scene& prototypes() { return *prototypes_; }
  void clear();

 private:
  std::string chainFrom(std::vector<std::string>::const_iterator start, std::string_view name) const;

  Engine& engine_;
  std::unique_ptr<Scene> prototypes_;
  std::map<std::string, Handle<SceneObject>, std::less<>> byName_;
  std::map<std::string, std::string, std::less<>> failures_;
  std::map<std::string, Json, std::less<>> outside_;
  std::vector<std::string> loading_;  // templates being read, outermost first
};

}  // namespace bs
