#pragma once

#include <array>
#include <string_view>

namespace bs {

// The named actions of Input: the window's key map binds keys and gamepad buttons to them,
// components and button shortcuts read them. A name outside this list is never fed.
struct InputActions {
  static constexpr std::string_view kAhead = "Ahead";
  static constexpr std::string_view kStop = "Stop";
  static constexpr std::string_view kLeft = "Left";
  static constexpr std::string_view kRight = "Right";
  static constexpr std::string_view kFireLeft = "FireLeft";
  static constexpr std::string_view kFireRight = "FireRight";
  static constexpr std::string_view kElevation1 = "Elevation1";  // short range
  static constexpr std::string_view kElevation2 = "Elevation2";  // middle range
  static constexpr std::string_view kElevation3 = "Elevation3";  // long range
  static constexpr std::string_view kIslandMenu = "IslandMenu";
  static constexpr std::string_view kMinimap = "Minimap";  // the level screen's map, on and off
  static constexpr std::string_view kBack = "Back";  // pause, resume, back

  static constexpr std::array kAll = {kAhead,      kStop,       kLeft,       kRight,      kFireLeft, kFireRight,
                                      kElevation1, kElevation2, kElevation3, kIslandMenu, kMinimap,  kBack};
  static bool known(std::string_view action) {
    for (std::string_view name : kAll) {
      if (name == action) return true;
    }
    return false;
  }
};

}  // namespace bs
