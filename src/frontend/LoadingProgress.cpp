/*
 * Converts load progress to a bar fill, 0.45 giving 0.5, and a fill to its percentage text.
 */
#include "frontend/LoadingProgress.h"

#include <algorithm>
#include <cmath>

#include "platform/core/NumberFormat.h"

namespace bs {

float LoadingProgress::fill(float progress) {
  // Positive infinity fills the bar; NaN and negative infinity are not above 0 and leave it empty.
  if (!std::isfinite(progress)) return progress > 0.0f ? 1.0f : 0.0f;
  return std::clamp(progress / kFullAt, 0.0f, 1.0f);
}

std::string LoadingProgress::percent(float fill) { return formatPercent(std::clamp(fill, 0.0f, 1.0f) * 100.0f); }

}  // namespace bs
