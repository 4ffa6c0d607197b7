/*
 * Scans once, keeping the index of the best so far; the strict comparison keeps the earlier of
 * equals, so 3, 7, 7 gives 1.
 */
#include "level/BonusChoice.h"

namespace bs {

std::size_t BonusChoice::firstLargest(const std::vector<int>& candidates) {
  std::size_t choice = 0;
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    if (candidates[i] > candidates[choice]) choice = i;
  }
  return choice;
}

}  // namespace bs
