/*
 * Adds in 64 bits, where two ints cannot overflow, then clamps to the int range at both ends.
 */
#include "level/Stock.h"

#include <climits>

namespace bs {

int Stock::add(int stock, int amount) {
  long long sum = static_cast<long long>(stock) + amount;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

}  // namespace bs
