/*
 * Checks number text in two forms: the shortest that reads back as the same float, and whole
 * numbers with or without a percent sign.
 */
#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

namespace bs {
namespace {

TEST(NumberFormat, ShortestFormReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // A third needs eight digits to read back exactly, 4.5 only two; negative zero loses its sign.
  const Case cases[] = {{4.5f, "4.5"}, {10.0f, "10"}, {0.1f, "0.1"}, {-0.0f, "0"}, {20.0f, "20"},
                        {1.0f / 3.0f, "0.33333334"}, {3.4028235e38f, "3.4028235e+38"}, {-7.25f, "-7.25"}};
  for (const Case& c : cases) {
    EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
    if (c.value != 0.0f) {
      EXPECT_EQ(std::stof(formatNumber(c.value)), c.value);
    }
  }
}

TEST(NumberFormat, RoundedAndPercentForms) {
  struct Case {
    float value;
    const char* rounded;
  };
  // Halves go away from zero, and -0.4 rounds to "0" without a minus.
  const Case cases[] = {{2.5f, "3"}, {-2.5f, "-3"}, {2.49f, "2"}, {19.6f, "20"}, {-0.4f, "0"}, {0.0f, "0"},
                        {100.0f, "100"}};
  for (const Case& c : cases) {
    EXPECT_EQ(formatRounded(c.value), c.rounded) << c.value;
    // The value is already in percent, not multiplied by 100: 19.6 gives "20%".
    EXPECT_EQ(formatPercent(c.value), std::string(c.rounded) + "%");
  }
}

}  // namespace
}  // namespace bs
