#include "platform/physics/Collider.h"

#include <cstdint>
#include <typeinfo>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"

namespace bs {

const Collider* Collider::of(const Component& component) {
  // By the address of the class's type_info, one per class in the program, in a small
  // table: a class that shares a slot with another is just cast again.
  struct Slot {
    const std::type_info* type = nullptr;
    bool collider = false;
  };
  static Slot known[64];
  const std::type_info* type = &typeid(component);
  Slot& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % 64];
  if (slot.type == type) return slot.collider ? static_cast<const Collider*>(&component) : nullptr;
  const auto* cast = dynamic_cast<const Collider*>(&component);
  slot = {type, cast != nullptr};
  return cast;
}

bool Collider::triggersOnly(const SceneObject& object) {
  bool any = false;
  for (const auto& component : object.components()) {
    const Collider* collider = of(*component);
    if (!collider) continue;
    if (!collider->isTrigger) return false;
    any = true;
  }
  return any;
}

void Collider::onActivate() {
  if (PhysicsWorld* world = services().physics) world->addCollider(*this);
}

void Collider::onDeactivate() {
  if (PhysicsWorld* world = services().physics) world->dropCollider(*this, false);
}

void Collider::onRemove() {
  if (PhysicsWorld* world = services().physics) world->dropCollider(*this, true);
}

}  // namespace bs
