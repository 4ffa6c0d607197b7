#pragma once

namespace bs {

class TypeRegistry;

// BezierMove, NavMoveNPC, rotateBullet, testMove, TestMoveCircle, TestMoveCircleTO,
// testFire360, L4EnemyFire and Proxies.
void registerPrototypeComponents(TypeRegistry& registry);

}  // namespace bs
