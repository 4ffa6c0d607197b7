#include "platform/scene/TemplateLibrary.h"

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
    if (SceneObject* prototype = found->second.get()) return prototype;
  }
  if (auto failed = failures_.find(name); failed != failures_.end()) {
    if (error) *error = failed->second;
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

  SceneFileBuilder builder(engine_, *prototypes_, label, SceneFileBuilder::Kind::Template);
  if (!builder.begin(*file.text)) return remember(builder.error());
  // Registered before its fields are read, so templates that refer to each other resolve.
  builder.step(1);
  std::vector<SceneObject*> roots = builder.roots();
  if (roots.size() != 1) return remember(builder.failed() ? builder.error() : label + ": no object built");
  byName_[std::string(name)] = Handle<SceneObject>(roots[0]);
  while (!builder.step(1 << 30)) {
    if (builder.failed()) {
      byName_.erase(std::string(name));
      prototypes_->remove(*roots[0]);
      prototypes_->runRemovals();
      return remember(builder.error());
    }
  }
  if (!builder.outsideReferences().empty()) outside_[std::string(name)] = builder.outsideReferences();
  return roots[0];
}

SceneObject& TemplateLibrary::define(std::string name) {
  SceneObject& root = prototypes_->createObject(name);
  byName_[std::move(name)] = Handle<SceneObject>(&root);
  return root;
}

const Json& TemplateLibrary::outsideReferences(std::string_view name) const {
  static const Json kNone = Json::object();
  auto found = outside_.find(name);
  return found == outside_.end() ? kNone : found->second;
}

void TemplateLibrary::clear() {
  byName_.clear();
  outside_.clear();
  failures_.clear();
  prototypes_ = std::make_unique<Scene>(engine_, "templates", true);
}

}  // namespace bs
