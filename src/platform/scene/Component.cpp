/*
 * Ties a component to its slot and its object: construction takes a slot in the shared SlotTable,
 * destruction gives it back, and the accessors reach scene, engine, services and time through the
 * object. A new or copied component has no object yet, so those accessors need it to be attached
 * first.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

Component::Component() : slot_(SlotTable::instance().acquire(this)) {}

// What a class overrides is the same for every copy.
Component::Component(const Component& other)
    : type_(other.type_), skips_(other.skips_), slot_(SlotTable::instance().acquire(this)) {}

Component::~Component() { SlotTable::instance().release(slot_); }

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
Services& Component::services() const { return object_->scene().services(); }
const Time& Component::time() const { return object_->scene().time(); }

std::string Component::typeName() const {
  if (type_) return type_->name;
  return componentTypeNameOf(nullptr, typeid(*this));
}

void Component::startRoutine(Routine routine) {
  // Before attachment or after removal the routine is dropped, not handed to the scene.
  if (!object_ || removed()) return;
  scene().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
  if (object_) scene().stopRoutines(*this);
}

bool Component::removed() const { return removedFromObject_ || (object_ && object_->removed()); }

}  // namespace bs
