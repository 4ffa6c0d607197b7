#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "automation/ScriptRunner.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using Names = std::set<std::string>;

// The table's commands; a family's forms as two words ("pref set").
Names tableNames() {
  Names names;
  for (const ScriptRunner::Command& command : ScriptRunner::commands()) {
    if (command.subcommands.empty()) names.insert(std::string(command.name));
    for (const ScriptRunner::Command& form : command.subcommands) {
      names.insert(std::string(command.name) + " " + std::string(form.name));
    }
  }
  return names;
}

bool isFamily(const std::string& word) {
  for (const ScriptRunner::Command& command : ScriptRunner::commands()) {
    if (command.name == word && !command.subcommands.empty()) return true;
  }
  return false;
}

std::string readmeText() {
  std::ifstream in(repositoryAssets().parent_path() / "README.md", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fenced block under the README's "## Scenario scripts" heading, without its fences.
std::string scriptBlock(const std::string& readme) {
  std::size_t heading = readme.find("\n## Scenario scripts\n");
  if (heading == std::string::npos) return "";
  std::size_t open = readme.find("\n```\n", heading);
  if (open == std::string::npos) return "";
  std::size_t begin = open + 5;
  std::size_t close = readme.find("\n```\n", begin - 1);
  return close == std::string::npos ? "" : readme.substr(begin, close + 1 - begin);
}

// The block stands in columns two or more spaces apart; each column is an example whose
// first word is the command (and its second, for a family such as pref).
Names blockNames(const std::string& block) {
  Names names;
  std::istringstream lines(block);
  for (std::string line; std::getline(lines, line);) {
    for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
      std::size_t end = line.find("  ", at);
      std::istringstream words(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
      std::string name, second;
      words >> name >> second;
      names.insert(isFamily(name) ? name + " " + second : name);
      at = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
  }
  return names;
}

std::string joined(const Names& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// "" when the block names exactly the table's commands; else what it lacks and what it
// names that is no command.
std::string differences(const Names& shown, const Names& table) {
  Names lacking, extra;
  for (const std::string& name : table) {
    if (!shown.count(name)) lacking.insert(name);
  }
  for (const std::string& name : shown) {
    if (!table.count(name)) extra.insert(name);
  }
  std::string text;
  if (!lacking.empty()) text = "the README's block lacks " + joined(lacking);
  if (!extra.empty()) text += (text.empty() ? "" : "; ") + std::string("it names no command: ") + joined(extra);
  return text;
}

TEST(ScriptCommandList, TheReadmeBlockNamesEveryCommandOfTheTableAndNoOther) {
  std::string block = scriptBlock(readmeText());
  ASSERT_NE(block, "") << "no fenced block under \"## Scenario scripts\" in README.md";
  EXPECT_EQ(differences(blockNames(block), tableNames()), "");
}

// The check itself, on the real block with one edit each.
TEST(ScriptCommandList, AnEditedBlockIsToldWhatItLacksOrNamesBeyondTheTable) {
  struct Case {
    std::string from, to;
    std::string message;
  };
  const Case cases[] = {
      {"\npointer-press\n", "\n", "the README's block lacks pointer-press"},
      {"sign-in ", "sign-on ", "the README's block lacks sign-in; it names no command: sign-on"},
      {"pref get KEY", "pref fetch KEY", "the README's block lacks pref get; it names no command: pref fetch"},
      {"\npointer-press\n", "\npointer-press                   fly north\n", "it names no command: fly"},
      // A command shown twice (place and place ... rotation) is one name: one of them is enough.
      {"place tag:Player 10 0 -40\n", "", ""},
  };
  const std::string block = scriptBlock(readmeText());
  for (const Case& c : cases) {
    std::string edited = block;
    std::size_t at = edited.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    edited.replace(at, c.from.size(), c.to);
    EXPECT_EQ(differences(blockNames(edited), tableNames()), c.message) << c.from;
  }
}

// Each form's usage starts with the words that name it, so an error names the command,
// and its counts leave room for its own words.
TEST(ScriptCommandList, EveryFormsUsageBeginsWithItsNameAndItsWordCountsAgree) {
  auto check = [](const ScriptRunner::Command& form, const std::string& name) {
    std::string usage(form.form);
    EXPECT_TRUE(usage == name || usage.rfind(name + " ", 0) == 0) << name << ": " << usage;
    EXPECT_LE(form.leastWords, form.mostWords) << name;
    if (!form.keyword.empty()) {
      EXPECT_LT(form.keywordAt, form.leastWords) << name;
    }
    EXPECT_NE(form.run, nullptr) << name;
  };
  for (const ScriptRunner::Command& command : ScriptRunner::commands()) {
    std::string name(command.name);
    if (command.subcommands.empty()) check(command, name);
    for (const ScriptRunner::Command& form : command.subcommands) check(form, name + " " + std::string(form.name));
  }
}

}  // namespace
}  // namespace bs::test
