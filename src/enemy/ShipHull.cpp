/*
 * Carries out the hull steps that ships share, as static functions that keep no state: the caller
 * passes in the ship, its handles and the note that takes a message about a missing part. A
 * missing canvas, camera, child or template does not stop the caller; that step is left out, and
 * for a child or a template the note is written.
 */
#include "enemy/ShipHull.h"

#include "platform/core/Log.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"
#include "shared/Tags.h"

namespace bs {

bool ShipHull::rams(const SceneObject& other) {
  return other.compareTag(Tags::kGrund) || other.compareTag(Tags::kEnemy) || other.compareTag(Tags::kPlayer) ||
         other.compareTag(Tags::kUnit);
}

void ShipHull::faceCamera(SceneObject* canvas, const SceneObject* camera) {
  if (canvas && camera) canvas->transform().lookAt(camera->transform().position(), Vector3::up());
}

Handle<SceneObject> ShipHull::hiddenChild(Component& ship, const char* name, OneTimeNote& missing) {
  SceneObject* child = ship.object().child(name);
  if (child) {
    child->setActive(false);
  } else {
    missing.write(ship.scene().log(), ship.object().path() + ": no child \"" + name + "\"; its effect is not shown");
  }
  // A missing child gives an empty handle, so a caller has to allow for null whenever it uses the
  // effect.
  return Handle<SceneObject>(child);
}

void ShipHull::spawnWreck(Component& ship, const TemplateRef& wreck, const Handle<SceneObject>& marker,
                          OneTimeNote& noWreck) {
  SceneObject* prototype = wreck.prototype();
  if (!prototype) {
    noWreck.write(ship.scene().log(), ship.object().path() + ": no wreck template; the ship sinks without one");
    return;
  }
  // The pose is read from the living ship or its marker, so this has to run before the ship is
  // removed, as EnemyDie does.
  const Transform& at = marker ? marker->transform() : ship.transform();
  ship.scene().spawn(*prototype, at.position(), at.rotation());
}

}  // namespace bs
