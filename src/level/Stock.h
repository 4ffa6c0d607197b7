#pragma once

namespace bs {

// Arithmetic on the profile's whole-number stocks and counters. Stocks are 32-bit signed;
// a sum beyond the largest int stays at the largest int instead of wrapping to a negative
// stock that would lose the player's goods.
class Stock {
 public:
  static int add(int stock, int amount);
};

}  // namespace bs
