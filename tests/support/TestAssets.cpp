/*
 * Gives tests folders of their own on disk: a constructor makes a uniquely named one under the
 * system's temporary folder, and the destructor deletes it with all it holds.
 */
#include "support/TestAssets.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace bs::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "broadside-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the string's writable buffer, and path_ is
  // taken only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

TestAssets::TestAssets() {
  std::string pattern = (fs::temp_directory_path() / "broadside-assets-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
}

TestAssets::~TestAssets() {
  std::error_code ignored;
  // With an error code a failed removal is ignored; an exception leaving a destructor would end
  // the program.
  fs::remove_all(root_, ignored);
}

void TestAssets::write(std::string_view relativePath, std::string_view text) const {
  fs::path file = root_ / fs::path(std::string(relativePath));
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
}

void TestAssets::copyFromRepository(std::string_view folder) const {
  // Merges into the folder: a file already written at the same path is replaced.
  fs::copy(repositoryAssets() / fs::path(std::string(folder)), root_ / fs::path(std::string(folder)),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

fs::path repositoryAssets() {
#ifdef BROADSIDE_SOURCE_ASSETS_FOR_TESTS
  return BROADSIDE_SOURCE_ASSETS_FOR_TESTS;
#else
  return "assets";
#endif
}

}  // namespace bs::test
