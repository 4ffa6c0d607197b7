#pragma once

#include <string>

namespace bs {

// Shortest decimal text that reads back to the same 32-bit float ("4.5", "10", "0.1").
std::string formatNumber(float value);
// Shortest decimal text that reads back to the same double.
std::string formatNumber(double value);
std::string formatNumber(int value);
// The "{0:0}" form: the value rounded to a whole number, halves away from zero. Never "-0".
std::string formatRounded(float value);
// The "{0:0}%" form.
std::string formatPercent(float value);

}  // namespace bs
