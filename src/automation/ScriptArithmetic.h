#pragma once

#include <string>
#include <vector>

namespace bs {

// A number written over several script words: numbers joined by + - * /, times and
// division before plus and minus, left to right otherwise ("$start + 1" once the kept
// value is put in, "$speed * 2 - 0.5").
class ScriptArithmetic {
 public:
  // Throws std::invalid_argument naming the word that is neither a number where one is
  // due nor an operator, and for a division by zero or a result that is not finite.
  static double evaluate(const std::vector<std::string>& words);
};

}  // namespace bs
