#pragma once

#include <cstddef>
#include <vector>

namespace bs {

// The bonus of a find: the largest candidate, the first of equal largest ones.
class BonusChoice {
 public:
  // Index of the choice; 0 for an empty list.
  static std::size_t firstLargest(const std::vector<int>& candidates);
};

}  // namespace bs
