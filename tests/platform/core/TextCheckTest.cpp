#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonText.h"
#include "platform/core/Utf8Text.h"

namespace bs {
namespace {

TEST(Utf8Text, TellsWellFormedTextFromBytesThatAreNot) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"", std::string::npos},
      {"plain", std::string::npos},
      {"Жж€🚢", std::string::npos},
      {"a\xff", 1},
      {"\xc0\xaf", 0},          // an overlong '/'
      {"\xe0\x80\xaf", 0},      // overlong again
      {"\xed\xa0\x80", 0},      // a surrogate half
      {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
      {"ok\xd0", 2},            // cut off after the first byte
      {"ok\xe2\x82", 2},
      {"\x80", 0},              // a continuation byte on its own
  };
  for (const auto& [text, invalidAt] : cases) {
    EXPECT_EQ(Utf8Text::firstInvalid(text), invalidAt) << text;
    EXPECT_EQ(Utf8Text::valid(text), invalidAt == std::string::npos) << text;
  }
}

TEST(Utf8Text, ShortensOnlyBetweenCharacters) {
  EXPECT_EQ(Utf8Text::prefix("Жж", 3), "Ж");
  EXPECT_EQ(Utf8Text::prefix("Жж", 4), "Жж");
  EXPECT_EQ(Utf8Text::prefix("a🚢b", 4), "a");
  EXPECT_EQ(Utf8Text::prefix("abc", 0), "");
  // A stray byte counts as one, so nothing is ever lost past it unseen.
  EXPECT_EQ(Utf8Text::prefix("a\xffz", 2), "a\xff");
  EXPECT_EQ(Utf8Text::quotedForLog("Жжжж", 5), "Жж...");
  EXPECT_EQ(Utf8Text::quotedForLog("tab\there\r", 40), "tab\\there\\x0d");
  EXPECT_EQ(Utf8Text::quotedForLog("\x7f\xc2\x85\xc2\xa0", 40), "\\x7f\\xc2\\x85\xc2\xa0");
}

TEST(JsonText, DisplayNeverThrowsAndCutsOnACharacter) {
  Json value = Json::array({std::string("ok\xff"), 1.5, "Жжж"});
  EXPECT_EQ(jsonForDisplay(value), "[\"ok\xef\xbf\xbd\",1.5,\"Жжж\"]");
  // 40 bytes at most, the cut before a letter that would not fit.
  std::string shown = jsonForDisplay(Json(std::string(36, 'a') + "Жж"), 40);
  EXPECT_EQ(shown, "\"" + std::string(36, 'a') + "...");
  EXPECT_TRUE(Utf8Text::valid(shown));
}

TEST(JsonText, NumbersPastADoubleCostOnlyTheirValue) {
  JsonParseResult parsed = parseJsonText(R"({"a": 1e999, "b": -12e400, "c": 1e-999, "d": "1e999", "e": 2})");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.value["a"].get<double>(), 1.7976931348623157e308);
  EXPECT_EQ(parsed.value["b"].get<double>(), -1.7976931348623157e308);
  EXPECT_EQ(parsed.value["c"].get<double>(), 0.0);
  EXPECT_EQ(parsed.value["d"], "1e999") << "text in strings is left alone";
  EXPECT_EQ(parsed.value["e"], 2);
  EXPECT_FALSE(parseJsonText("[1e999").ok());
}

}  // namespace
}  // namespace bs
