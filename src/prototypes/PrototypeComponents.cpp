/*
 * Passes one type registry through the registerType of each prototype component. Registration is a
 * plain list of calls, so a component added to this group needs both its include and its own call
 * here.
 */
#include "prototypes/PrototypeComponents.h"

#include "prototypes/BezierMove.h"
#include "prototypes/L4EnemyFire.h"
#include "prototypes/NavMoveNPC.h"
#include "prototypes/Proxies.h"
#include "prototypes/TestMoveCircle.h"
#include "prototypes/TestMoveCircleTO.h"
#include "prototypes/rotateBullet.h"
#include "prototypes/testFire360.h"
#include "prototypes/testMove.h"

namespace bs {

void registerPrototypeComponents(TypeRegistry& registry) {
  BezierMove::registerType(registry);
  NavMoveNPC::registerType(registry);
  rotateBullet::registerType(registry);
  testMove::registerType(registry);
  TestMoveCircle::registerType(registry);
  TestMoveCircleTO::registerType(registry);
  testFire360::registerType(registry);
  L4EnemyFire::registerType(registry);
  Proxies::registerType(registry);
}

}  // namespace bs
