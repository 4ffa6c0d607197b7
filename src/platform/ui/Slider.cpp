/*
 * Keeps the slider's value and its place on the track in step; each setter ends in change(), which
 * drops NaN and infinity.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"

namespace bs {

void Slider::change(float newValue, bool notify) {
  if (!std::isfinite(newValue)) return;
  // The ends may be given in reverse, but std::clamp needs them in order.
  float low = std::min(minValue, maxValue);
  float high = std::max(minValue, maxValue);
  float v = std::clamp(newValue, low, high);
  if (wholeNumbers) v = std::round(v);
  if (v == value) return;
  value = v;
  if (notify && !onValueChanged.empty()) onValueChanged.invoke(engine().types(), engine().log(), value);
}

void Slider::setFraction(float f) { setValue(minValue + (maxValue - minValue) * std::clamp(f, 0.0f, 1.0f)); }

// Reversed ends work as well: from 10 to 0, a value of 4 gives (4 - 10) / (0 - 10) = 0.6.
float Slider::fraction() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

}  // namespace bs
