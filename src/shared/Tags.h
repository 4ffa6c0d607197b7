#pragma once

#include <array>
#include <string_view>

#include "platform/scene/EngineTags.h"

namespace bs {

// The tags by which scene objects are told apart: the game's code names them only through
// these constants, the engine's known-tag list is filled from kAll, and a scene file with
// any other tag fails to load.
struct Tags {
  static constexpr std::string_view kPlayer = "Player";                        // the player's ship
  static constexpr std::string_view kUnit = "Unit";                            // the escort ship
  static constexpr std::string_view kEnemy = "Enemy";                          // an enemy ship
  static constexpr std::string_view kAmm = "Amm";                              // a ball that hurts the player's hull
  static constexpr std::string_view kWater = "Water";                          // the sea surface
  static constexpr std::string_view kGrund = EngineTags::kLand;                // land and shoals
  static constexpr std::string_view kMainCamera = EngineTags::kCamera;         // faced by floating health bars
  static constexpr std::string_view kPosAtackEnemyP = "PosAtackEnemyP";        // attack point beside the player
  static constexpr std::string_view kPosAtackEnemyZ = "PosAtackEnemyZ";        // the other attack point
  static constexpr std::string_view kPosFollowShipUnit = "PosFollowShipUnit";  // the escort's follow point
  static constexpr std::string_view kHelthPoint = "HelthPoint";                // a repair zone for the escort

  static constexpr std::array kAll = {kPlayer, kUnit, kEnemy, kAmm, kWater, kGrund, kMainCamera,
                                      kPosAtackEnemyP, kPosAtackEnemyZ, kPosFollowShipUnit, kHelthPoint};
};

}  // namespace bs
