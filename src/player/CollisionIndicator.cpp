/*
 * Holds a handle to one named scene object: find must set it before warnOf can light anything,
 * since warnOf returns early on an empty handle.
 */
#include "player/CollisionIndicator.h"

#include <string>

#include "level/NamedObject.h"
#include "localization/GameTexts.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Label.h"

namespace bs {

bool CollisionIndicator::find(Scene& scene, const char* who) {
  SceneObject* found = NamedObject::find(scene, kName);
  // Stored even when null, so a failed search also drops the object of an earlier one.
  indicator_ = Handle<SceneObject>(found);
  if (!found) {
    scene.log().info(std::string(who) + ": no object named " + kName + " in the scene; no warning is shown");
    return false;
  }
  found->setActive(false);
  return true;
}

void CollisionIndicator::show(bool shown) const {
  // Unqualified, show would name this member, which hides the free function.
  bs::show(indicator_, shown);
}

void CollisionIndicator::warnOf(const char* textKey) const {
  SceneObject* indicator = indicator_.get();
  if (!indicator) return;
  // With no such child or label, the indicator still lights, just without new words.
  if (SceneObject* words = indicator->child(kWordsName)) {
    if (Label* label = words->getComponent<Label>()) label->text = GameTexts::current().get(textKey);
  }
  indicator->setActive(true);
}

}  // namespace bs
