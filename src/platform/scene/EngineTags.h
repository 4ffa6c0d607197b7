#pragma once

#include <string_view>

namespace bs {

// The tags the engine itself looks for. The game's tag list takes these two from here, so
// the engine and the scenes cannot drift apart on their spelling.
struct EngineTags {
  // Land and shoals: left out of the sea's navigation mesh; the sea shades toward them.
  static constexpr std::string_view kLand = "Grund";
  // The object whose camera the window shows.
  static constexpr std::string_view kCamera = "MainCamera";
};

}  // namespace bs
