/*
 * Checks the project's written map against the code: the tables of docs/rules.md are parsed into
 * rows, and the backquoted names in their cells are looked up on disk or in the engine's type
 * registry. The fixture registers the components and reads the tables before each test, so the
 * tests share no state. The last test leaves the tables aside and applies the same name extraction
 * to the README of each folder below src.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ComponentRegistration.h"
#include "platform/scene/Engine.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

namespace fs = std::filesystem;

struct Row {
  int line = 0;
  std::vector<std::string> cells;  // area, folder, components, rule classes, tests, scenarios
};

// The rows of docs/rules.md's tables: every line that starts with "|" but the header and
// the line under it.
std::vector<Row> rowsOf(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.rfind("| ", 0) != 0 || line.rfind("| area ", 0) == 0 || line.rfind("|---", 0) == 0) continue;
    Row row;
    row.line = number;
    // Dropping the leading bar makes the area cell 0. The closing bar adds no cell, since getline
    // finds nothing after it: "| a | b |" gives " a " and " b ".
    std::stringstream cells(line.substr(1));
    std::string cell;
    while (std::getline(cells, cell, '|')) row.cells.push_back(cell);
    rows.push_back(row);
  }
  return rows;
}

// The `quoted` names of a cell.
std::vector<std::string> namesIn(const std::string& cell) {
  std::vector<std::string> names;
  for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
    std::size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    names.push_back(cell.substr(open + 1, close - open - 1));
    // Resumes past the closing quote, or it would be taken for the next opening one. A quote
    // without a partner ends the scan.
    open = close + 1;
  }
  return names;
}

class RulesMap : public ::testing::Test {
 protected:
  RulesMap() {
    registerAllComponents(engine);
    std::ifstream in(root / "docs" / "rules.md");
    std::stringstream text;
    text << in.rdbuf();
    rows = rowsOf(text.str());
  }
  Engine engine;
  // Initialised before the constructor's body runs, which needs it to open docs/rules.md.
  fs::path root = repositoryAssets() / "..";
  std::vector<Row> rows;
};

TEST_F(RulesMap, EveryNamedFolderAndFileIsThere) {
  // An unreadable file also leaves no rows, and the loop below would then pass without checking
  // anything.
  ASSERT_GT(rows.size(), 20u) << "docs/rules.md lost its tables";
  struct Column {
    std::size_t index;
    const char* what;
    fs::path under;
  };
  // Cell 0 is not checked, and cell 2 holds component types, which the next test looks up in the
  // registry.
  const Column columns[] = {{1, "folder", "."},
                            {3, "rule class", "src"},
                            {4, "test", "tests"},
                            {5, "scenario", fs::path("tests") / "scenarios"}};
  for (const Row& row : rows) {
    ASSERT_EQ(row.cells.size(), 6u) << "docs/rules.md:" << row.line << ": a row has six cells";
    for (const Column& column : columns) {
      std::vector<std::string> names = namesIn(row.cells[column.index]);
      // Only the scenario cell may go without a quoted name.
      EXPECT_FALSE(names.empty() && column.index != 5) << "docs/rules.md:" << row.line << ": no " << column.what;
      for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(root / column.under / name))
            << "docs/rules.md:" << row.line << ": the " << column.what << " " << name << " is gone";
      }
    }
  }
}

TEST_F(RulesMap, EveryRegisteredTypeIsInARowAndEveryTypeNamedIsRegistered) {
  std::set<std::string> placed;
  for (const Row& row : rows) {
    for (const std::string& name : namesIn(row.cells.at(2))) {
      EXPECT_NE(engine.types().find(name), nullptr)
          << "docs/rules.md:" << row.line << ": " << name << " is no registered component type";
      placed.insert(name);
    }
  }
  for (const std::string& name : engine.types().names()) {
    EXPECT_TRUE(placed.count(name)) << name << " is in no row of docs/rules.md: add it to its area";
  }
}

// Each source folder says what it is for, and the headers its README starts a reader with
// are there.
TEST_F(RulesMap, EverySourceFolderHasAReadmeWhoseHeadersAreThere) {
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (!entry.is_directory()) continue;
    fs::path readme = entry.path() / "README.md";
    std::string folder = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(readme);
    if (!in) {
      ADD_FAILURE() << folder << " has no README.md";
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& name : namesIn(text.str())) {
      // The length test comes first because substr throws when its start, wrapped below zero, lies
      // past the end.
      if (name.size() < 2 || name.substr(name.size() - 2) != ".h") continue;
      EXPECT_TRUE(fs::exists(entry.path() / name)) << folder << "/README.md names " << name << ", which is gone";
    }
  }
}

}  // namespace
}  // namespace bs::test
