#pragma once

#include <array>

#include "platform/scene/FieldCodec.h"

namespace bs {

// The declared mode of an enemy ship. Scenes and scripts may set and read it; the ship's
// behaviour does not depend on it.
enum class EnemyState { PATROL = 0, CHASE = 1, FIGHT = 2, FLEE = 3, RAID = 4 };

template <>
struct EnumNames<EnemyState> {
  static constexpr std::array<const char*, 5> names = {"PATROL", "CHASE", "FIGHT", "FLEE", "RAID"};
};

}  // namespace bs
