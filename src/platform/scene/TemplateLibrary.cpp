/*
 * Loads template files on demand and keeps one prototype of each in a private scene. A lookup
 * tries the live prototypes, then the remembered failures, and only then reads the file, which can
 * lead back into find for the templates it names. The stack of names being loaded detects loops
 * and limits depth. Fields that refer outside a template are kept beside it under the same name.
 */
#include "platform/scene/TemplateLibrary.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFileBuilder.h"
#include "platform/store/AssetFolder.h"

namespace bs {

TemplateLibrary::TemplateLibrary(Engine& engine)
    : engine_(engine), prototypes_(std::make_unique<Scene>(engine, "templates", true)) {}

TemplateLibrary::~TemplateLibrary() = default;

SceneObject* TemplateLibrary::find(std::string_view name, std::string* error) {
  if (auto found = byName_.find(name); found != byName_.end()) {
    // A handle whose object has gone yields null, and the lookup goes on to load the file again.
    if (SceneObject* prototype = found->second.get()) return prototype;
  }
  // A failed name is not read again until clear(); the caller gets the same message each time.
  if (auto failed = failures_.find(name); failed != failures_.end()) {
    if (error) *error = failed->second;
    return nullptr;
  }
  // Named again while its own file is read, before its root exists: reading it again
  // would never end. Not remembered, as the outer read fails with this and remembers that.
  if (std::string chain = loadingChain(name); !chain.empty()) {
    if (error) *error = "templates refer to each other in a loop: " + chain;
    return nullptr;
  }
  // Counts the templates still being read, not those already loaded. This failure is not stored
  // under the name, since the same template may load when reached from a shallower one.
  if (loading_.size() >= kMaxNesting) {
    if (error) {
      *error = "templates nested more than " + std::to_string(kMaxNesting) + " deep: " +
               chainFrom(loading_.begin(), name);
    }
    return nullptr;
  }
  std::string label = "assets/templates/" + std::string(name) + ".json";
  auto remember = [&](std::string why) -> SceneObject* {
    failures_[std::string(name)] = why;
    if (error) *error = why;
    return nullptr;
  };
  if (!Engine::validSceneName(name)) return remember("template name \"" + std::string(name) + "\" is not allowed");
  const AssetFolder* assets = engine_.services().assets;
  if (!assets) return remember(label + ": no asset folder");
  AssetFolder::Fetch file = assets->fetch("templates/" + std::string(name) + ".json");
  if (!file.text) return remember("no template named " + std::string(name) + " (" + file.error + ")");

  // Popped by unwind on every return below, so a failed load leaves no name behind to be taken for
  // a loop.
  loading_.emplace_back(name);
  struct Unwind {
    std::vector<std::string>& loading;
    ~Unwind() { loading.pop_back(); }
  } unwind{loading_};
  SceneFileBuilder builder(engine_, *prototypes_, label, SceneFileBuilder::Kind::Template);
  if (!builder.begin(*file.text)) return remember(builder.error());
  // Registered before its fields are read, so templates that refer to each other resolve.
  builder.step(1);
  std::vector<SceneObject*> roots = builder.roots();
  if (roots.size() != 1) return remember(builder.failed() ? builder.error() : label + ": no object built");
  byName_[std::string(name)] = Handle<SceneObject>(roots[0]);
  // The budget is large enough to finish in one call as a rule; step also returns false on
  // failure, hence the check inside.
  while (!builder.step(1 << 30)) {
    if (builder.failed()) {
      // Undoes the early registration and removes the half-built prototype immediately, so no
      // later lookup can find it.
      byName_.erase(std::string(name));
      prototypes_->remove(*roots[0]);
      prototypes_->runRemovals();
      return remember(builder.error());
    }
  }
  if (!builder.outsideReferences().empty()) outside_[std::string(name)] = builder.outsideReferences();
  return roots[0];
}

std::string TemplateLibrary::chainFrom(std::vector<std::string>::const_iterator start, std::string_view name) const {
  std::string chain;
  // With A, B and C loading and B named again, the chain starts at B and reads "B -> C -> B".
  for (auto at = start; at != loading_.end(); ++at) chain += *at + " -> ";
  return chain + std::string(name);
}

std::string TemplateLibrary::loadingChain(std::string_view name) const {
  auto start = std::find(loading_.begin(), loading_.end(), name);
  return start == loading_.end() ? std::string() : chainFrom(start, name);
}

// Registers an empty prototype for code to fill, replacing any entry of that name. As find looks
// here first, it also wins over a remembered failure.
SceneObject& TemplateLibrary::define(std::string name) {
  SceneObject& root = prototypes_->createObject(name);
  byName_[std::move(name)] = Handle<SceneObject>(&root);
  return root;
}

// Returns a reference to the stored entry, or to a shared empty object, so callers need no null
// check. A stored entry's reference does not outlive clear().
const Json& TemplateLibrary::outsideReferences(std::string_view name) const {
  static const Json kNone = Json::object();
  auto found = outside_.find(name);
  return found == outside_.end() ? kNone : found->second;
}

void TemplateLibrary::clear() {
  byName_.clear();
  outside_.clear();
  failures_.clear();
  // Replacing the scene drops every prototype, so pointers returned by find must not be kept
  // across this call.
  prototypes_ = std::make_unique<Scene>(engine_, "templates", true);
}

}  // namespace bs
