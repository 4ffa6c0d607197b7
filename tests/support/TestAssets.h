#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bs::test {

// A temporary asset folder a test writes scene and template files into; removed at the end.
class TestAssets {
 public:
  TestAssets();
  TestAssets(const TestAssets&) = delete;
  TestAssets& operator=(const TestAssets&) = delete;
  ~TestAssets();

  const std::filesystem::path& root() const { return root_; }
  // Writes text to a file relative to the folder, creating folders on the way.
  void write(std::string_view relativePath, std::string_view text) const;
  // Copies a folder of the repository's assets ("templates", "Languages") in whole, so a
  // test's own scene can use the game's templates and texts.
  void copyFromRepository(std::string_view folder) const;

 private:
  std::filesystem::path root_;
};

// A fresh, empty temporary folder, removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The repository's own assets/ folder.
std::filesystem::path repositoryAssets();

}  // namespace bs::test
