#pragma once

#include <string>

namespace bs {

// The loading panel's bar and percentage. The engine reports a background load's progress
// from 0 to 1, and 0.9 once every object is built; the bar is full from there on.
class LoadingProgress {
 public:
  static constexpr float kFullAt = 0.9f;  // the load's progress that fills the bar

  // progress / 0.9, held to 0 to 1 (a progress that is not a number shows an empty bar).
  static float fill(float progress);
  // "50%": the fill in percent, rounded to a whole number.
  static std::string percent(float fill);
};

}  // namespace bs
