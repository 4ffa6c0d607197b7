/*
 * Checks the text table without an engine: its list lengths when new, and how parsing JSON fills
 * it. Parsing keeps what it can, so a missing or bad list falls back to the empty texts of a new
 * table. The usable flag tells whether the text was an object at all, and error carries the first
 * problem with the file path and a count of the others.
 */
#include "localization/LangText.h"

#include <gtest/gtest.h>

namespace bs {
namespace {

TEST(Lang, NewTableHasEveryListAtItsReadLength) {
  Lang table;
  const std::pair<const char*, std::size_t> expected[] = {
      {"menuMain", 7},       {"options", 4},     {"thanks", 2},       {"instrTarget", 2},
      {"instrPobeda", 6},    {"instrShipUnit", 4}, {"instrBildung", 11}, {"instrMoveShip", 10},
      {"instrResurce", 4},   {"instrOstrov", 4}, {"menuStart", 6},    {"menuLavel", 12},
      {"menuLavelOstrovBildung", 20}, {"menuLavelOstrovMarket", 4}, {"menuLavelOstrovTeams", 6},
      {"menuLavelOstrovUnitShip", 8},
  };
  // ASSERT, since the loop below indexes lists() by the expected count and would read past the end
  // of a shorter one.
  ASSERT_EQ(Lang::lists().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Lang::List& list = Lang::lists()[i];
    EXPECT_STREQ(list.name, expected[i].first);
    EXPECT_EQ(list.length, expected[i].second) << list.name;
    const auto& entries = table.*list.member;
    EXPECT_EQ(entries.size(), expected[i].second) << list.name;
    for (const std::string& entry : entries) EXPECT_TRUE(entry.empty());
  }
  // Compares addresses, which catches an entry whose name and length fit but whose member pointer
  // leads to another list.
  EXPECT_EQ(&(table.*Lang::lists()[12].member), &table.menuLavelOstrovBildung);
}

TEST(LangText, TakesListsByNameAndEntriesByPosition) {
  auto parsed = LangText::parse(
      R"({"unknown":[1,2],"options":["Music","Sound","Mine","Link","Extra"],"menuMain":["Play","Exit"]})",
      "assets/Languages/en_US.json");
  EXPECT_TRUE(parsed.usable);
  EXPECT_EQ(parsed.error, "");
  // Short list padded, long list kept whole, missing list as in a new table.
  EXPECT_EQ(parsed.table.menuMain, (std::vector<std::string>{"Play", "Exit", "", "", "", "", ""}));
  EXPECT_EQ(parsed.table.options, (std::vector<std::string>{"Music", "Sound", "Mine", "Link", "Extra"}));
  EXPECT_EQ(parsed.table.thanks, Lang().thanks);
}

TEST(LangText, BadListsAreReportedAndTheRestLoads) {
  auto parsed = LangText::parse(R"({"menuMain":"Play","thanks":["Credits",7,null],"options":["Music"]})",
                                "assets/Languages/ru_RU.json");
  EXPECT_TRUE(parsed.usable);
  // Three problems give one message: the string for menuMain is named, and the 7 and the null in
  // thanks make up the 2 more. Those two become empty texts and keep their positions.
  EXPECT_EQ(parsed.error,
            "assets/Languages/ru_RU.json: menuMain: expected an array of texts, found a string (and 2 more)");
  EXPECT_EQ(parsed.table.menuMain, Lang().menuMain);
  EXPECT_EQ(parsed.table.thanks, (std::vector<std::string>{"Credits", "", ""}));
  EXPECT_EQ(parsed.table.options[0], "Music");
  EXPECT_EQ(parsed.table.options.size(), 4u);
}

TEST(LangText, TextThatIsNoObjectGivesACompleteNewTable) {
  const std::string texts[] = {"", "{\"menuMain\":[", "[]", "\"menuMain\"", std::string(100, '[')};
  for (const std::string& text : texts) {
    auto parsed = LangText::parse(text, "assets/Languages/en_US.json");
    EXPECT_FALSE(parsed.usable) << text;
    // Searching backwards from position 0 can match only at the start, so the path is tested as a
    // prefix.
    EXPECT_EQ(parsed.error.rfind("assets/Languages/en_US.json: ", 0), 0u) << parsed.error;
    EXPECT_TRUE(parsed.table == Lang()) << text;
  }
}

}  // namespace
}  // namespace bs
