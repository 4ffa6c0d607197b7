/*
 * Evaluates sums given as lists of words, and checks both the values and the messages of the
 * std::invalid_argument thrown for words that make no sum. Each test is a table run through one
 * loop.
 */
#include "automation/ScriptArithmetic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace bs::test {
namespace {

using ::testing::HasSubstr;

TEST(ScriptArithmetic, TimesAndDivisionComeFirstOtherwiseLeftToRight) {
  struct Case {
    std::vector<std::string> words;
    double value;
  };
  // Grouping from the right would give 9 for 10 - 4 - 3 and 8 for 8 / 2 / 2. A leading minus
  // belongs to its number, as in -1.5 * -2.
  for (const Case& c : {Case{{"41", "+", "1"}, 42}, Case{{"2", "+", "3", "*", "4"}, 14},
                        Case{{"10", "-", "4", "-", "3"}, 3}, Case{{"8", "/", "2", "/", "2"}, 2},
                        Case{{"1", "-", "6", "/", "3", "+", "0.5"}, -0.5}, Case{{"-1.5", "*", "-2"}, 3},
                        Case{{"7"}, 7}}) {
    EXPECT_DOUBLE_EQ(ScriptArithmetic::evaluate(c.words), c.value) << testing::PrintToString(c.words);
  }
}

TEST(ScriptArithmetic, WordsThatAreNotArithmeticAreNamed) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  for (const Case& c : {Case{{"1", "+", "two"}, "expected a number, got \"two\""},
                        Case{{"1", "x", "2"}, "expected + - * or /, got \"x\""},
                        Case{{"1", "+"}, "a number is missing at the end"},
                        Case{{"1", "/", "0"}, "division by zero"},
                        Case{{"1e308", "*", "10"}, "the result is not a finite number"}}) {
    // Reaching the line after evaluate means nothing was thrown, which fails the case. 1e308 * 10
    // is such a check on overflow, since its product exceeds the largest double.
    try {
      ScriptArithmetic::evaluate(c.words);
      ADD_FAILURE() << testing::PrintToString(c.words);
    } catch (const std::invalid_argument& problem) {
      EXPECT_THAT(problem.what(), HasSubstr(c.message)) << testing::PrintToString(c.words);
    }
  }
}

}  // namespace
}  // namespace bs::test
