#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bs {

class Log;

// Baked navigation meshes by scene name, in memory and optionally in files of a folder,
// each stamped with the hash of the inputs it was baked from. A file that is unreadable,
// truncated or for other inputs is ignored (with an error line when it is damaged).
class NavMeshCache {
 public:
  enum class Source { None, Memory, Disk };

  // Files go to this folder (created when first written); empty keeps the cache in memory.
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& folder() const { return folder_; }

  // The mesh data baked from these inputs, if kept.
  std::optional<std::vector<unsigned char>> find(const std::string& scene, std::uint64_t inputHash, Log& log,
                                                 Source& from);
  // Keeps a bake in memory and, when toDisk and a folder is set, in the scene's file.
  void store(const std::string& scene, std::uint64_t inputHash, const std::vector<unsigned char>& data, bool toDisk,
             Log& log);

  // The file of a scene; nothing for names that are not plain letters, digits, '-' and '_'.
  std::optional<std::filesystem::path> fileFor(const std::string& scene) const;

  static constexpr std::size_t kMemoryEntries = 16;      // scenes kept in memory, oldest dropped first
  static constexpr std::size_t kLargestFile = 64u << 20;  // bytes; larger files are not read

 private:
  struct Entry {
    std::string scene;
    std::uint64_t hash;
    std::vector<unsigned char> data;
  };
  std::optional<std::vector<unsigned char>> readFile(const std::string& scene, std::uint64_t inputHash, Log& log);
  void writeFile(const std::string& scene, std::uint64_t inputHash, const std::vector<unsigned char>& data, Log& log);

  std::filesystem::path folder_;
  std::deque<Entry> memory_;
};

}  // namespace bs
