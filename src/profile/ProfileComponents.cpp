/*
 * Registers the save notice's fields and hooks its creation into scene loading.
 */
#include "profile/ProfileComponents.h"

#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "profile/SaveNotice.h"

namespace bs {

void registerProfileComponents(TypeRegistry& registry) {
  registry.add<SaveNotice>("SaveNotice")
      .field("panel", &SaveNotice::panel, "the object shown while a save waits for the store")
      .field("label", &SaveNotice::label, "the label that shows the notice's text");
}

void addSaveNoticeToScenes(Engine& engine) {
  // The hook keeps a reference to engine, so engine must still exist whenever the hook runs.
  engine.addSceneReadyHook([&engine](Scene& scene, std::string&) {
    std::string why;
    // Looked up anew at each run of the hook, so a missing template is logged once per scene.
    SceneObject* prototype = engine.templates().find("SaveNotice", &why);
    // Without the notice the scene still plays; only the warning could not be shown.
    if (!prototype) {
      engine.log().error("save notice: " + why);
      return true;
    }
    scene.spawn(*prototype);
    return true;
  });
}

}  // namespace bs
