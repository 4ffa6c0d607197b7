/*
 * Tests how the data folder is chosen from an explicit path or environment variables, and how the
 * chosen folder is then created or an error returned. The environment is passed in as a lookup
 * function, so the tests need not change the process's real variables.
 */
#include "platform/store/DataFolder.h"

#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "support/TestAssets.h"

namespace bs {
namespace {

namespace fs = std::filesystem;

// The lambda holds its own copy of the map, so it stays valid after this function returns. A name
// not in the map gives nullopt, which differs from a variable set to an empty text.
DataFolder::Environment environmentOf(std::map<std::string, std::string> values) {
  return [values](const char* name) -> std::optional<std::string> {
    auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(DataFolder, ChoosesByPrecedence) {
  struct Case {
    const char* what;
    std::optional<fs::path> explicitFolder;
    std::map<std::string, std::string> environment;
    fs::path expected;
  };
  const std::map<std::string, std::string> all = {
      {"BROADSIDE_DATA_DIR", "/own"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/player"}};
  // An explicit folder and BROADSIDE_DATA_DIR are used as given, while the other two variables get
  // a subfolder added. With nothing set the result is an empty path.
  const Case cases[] = {
      {"explicit folder wins", fs::path("/explicit"), all, "/explicit"},
      {"then BROADSIDE_DATA_DIR", std::nullopt, all, "/own"},
      {"then XDG_DATA_HOME", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/h"}}, "/xdg/broadside"},
      {"empty values count as unset", std::nullopt, {{"BROADSIDE_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
       "/h/.local/share/broadside"},
      {"relative XDG_DATA_HOME is ignored", std::nullopt, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
       "/h/.local/share/broadside"},
      {"nothing set", std::nullopt, {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolder::choose(c.explicitFolder, environmentOf(c.environment)), c.expected) << c.what;
  }
}

TEST(DataFolder, CreatesTheFolderOrSaysWhyNot) {
  test::TempFolder temp;
  // None of the three levels exists yet, so the parents have to be created too.
  fs::path nested = temp.path() / "a" / "b" / "broadside";
  auto made = DataFolder::resolve(std::nullopt, environmentOf({{"BROADSIDE_DATA_DIR", nested.string()}}));
  ASSERT_TRUE(made.ok()) << made.error;
  EXPECT_EQ(made.folder, nested);
  EXPECT_TRUE(fs::is_directory(nested));

  fs::path blocker = temp.path() / "file";
  std::ofstream(blocker) << "not a folder";
  // A path below a plain file cannot become a folder whatever the user's rights, so this fails
  // dependably.
  auto blocked = DataFolder::resolve(blocker / "broadside", environmentOf({}));
  EXPECT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error.find((blocker / "broadside").string()), std::string::npos) << blocked.error;
  EXPECT_TRUE(blocked.folder.empty());

  auto none = DataFolder::resolve(std::nullopt, environmentOf({}));
  EXPECT_FALSE(none.ok());
  EXPECT_NE(none.error.find("--data-dir"), std::string::npos) << none.error;
}

}  // namespace
}  // namespace bs
