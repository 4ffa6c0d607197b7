#pragma once

#include <array>

#include "platform/scene/FieldCodec.h"

namespace bs {

// The escort's declared mode. Scenes and scripts may set and read it; the escort's behaviour
// follows the stored order instead, whose codes differ (0 home, 1 follow, 2 patrol).
enum class ShipUnitState { TOHOME = 0, FOLLOW = 1, FIGHT = 2, PATROL = 3 };

template <>
struct EnumNames<ShipUnitState> {
  static constexpr std::array<const char*, 4> names = {"TOHOME", "FOLLOW", "FIGHT", "PATROL"};
};

}  // namespace bs
