/*
 * Parses the game's settings from JSON text and from an asset folder, and checks both the values
 * read and the wording of the errors. Most failing inputs are made from one good text by replacing
 * a single value or adding a key, so that one fault alone decides the message. A read gives either
 * settings or an error that names the file and, where one setting is at fault, its key.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/GameSettings.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

// The edits below rely on this exact layout: a colon and one space after the key, and a quoted
// text as the value.
const char* kGood = R"({"leaderboardId": "broadside.record", "storePageAddress": "https://example.com/velmora",
  "advertAppId": "house-app", "advertInterstitialUnit": "house/interstitial", "advertRewardedUnit": "house/rewarded"})";

TEST(GameSettings, AGoodFileGivesEveryText) {
  GameSettings::Read read = GameSettings::parse(kGood, "settings.json");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.settings.leaderboardId, "broadside.record");
  EXPECT_EQ(read.settings.storePageAddress, "https://example.com/velmora");
  EXPECT_EQ(read.settings.advertAppId, "house-app");
  EXPECT_EQ(read.settings.advertInterstitialUnit, "house/interstitial");
  EXPECT_EQ(read.settings.advertRewardedUnit, "house/rewarded");
}

TEST(GameSettings, TheGamesOwnFileReads) {
  GameSettings::Read read = GameSettings::load(AssetFolder(repositoryAssets()));
  EXPECT_TRUE(read.ok()) << read.error;
}

TEST(GameSettings, AMissingOrMalformedSettingNamesTheFileAndTheKey) {
  // Replaces the whole value of a key, quotes included, so a number can take its place. For
  // leaderboardId the key's quote is at 1 and the value starts at 1 + 13 + 4 = 18, past two
  // quotes, the colon and the space. The end is looked for after the closing quote, so a comma
  // inside the value does no harm.
  auto with = [](const std::string& key, const std::string& value) {
    std::string text = kGood;
    std::size_t at = text.find("\"" + key + "\": ");
    std::size_t start = at + key.size() + 4;
    std::size_t end = text.find_first_of(",}", text.find('"', start + 1));
    return text.substr(0, start) + value + text.substr(end);
  };
  struct Case {
    std::string text;
    const char* error;
  };
  // The last two insert a key right after the opening brace. In the final one JSON decodes the
  // escape to a control byte, and the message has to spell it out as \x1b rather than print it
  // raw.
  const Case cases[] = {
      {"", "settings.json: "},
      {"[1, 2]", "settings.json: expected a JSON object of settings, found an array"},
      {R"({"leaderboardId": "a"})", "settings.json, key \"storePageAddress\": missing"},
      {with("leaderboardId", "42"), "settings.json, key \"leaderboardId\": expected a text, found an integer"},
      {with("leaderboardId", "\"\""), "settings.json, key \"leaderboardId\": expected a non-empty text"},
      {with("leaderboardId", "\"days survived\""), "settings.json, key \"leaderboardId\": expected letters, digits"},
      {with("storePageAddress", "\"http://example.com\""), "key \"storePageAddress\": not an https:// address"},
      {with("advertRewardedUnit", "\"unit;drop\""), "key \"advertRewardedUnit\": expected letters, digits"},
      {std::string(kGood).insert(1, "\"leaderbordId\": \"x\", "), "settings.json: unknown key \"leaderbordId\""},
      {std::string(kGood).insert(1, "\"bad\\u001b[2Jkey\": \"x\", "), "settings.json: unknown key \"bad\\x1b[2Jkey\""},
  };
  for (const Case& c : cases) {
    GameSettings::Read read = GameSettings::parse(c.text, "settings.json");
    EXPECT_FALSE(read.ok()) << c.text;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text << "\n" << read.error;
  }
}

TEST(GameSettings, AMissingFileNamesItsPath) {
  TestAssets empty;
  GameSettings::Read read = GameSettings::load(AssetFolder(empty.root()));
  EXPECT_FALSE(read.ok());
  EXPECT_NE(read.error.find("settings.json"), std::string::npos) << read.error;
}

}  // namespace
}  // namespace bs::test
