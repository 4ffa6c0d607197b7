#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bs {

// The game's read-only asset folder. Files are fetched by a path relative to it; a path
// that would leave the folder (absolute, "..", a link pointing outside) is refused.
class AssetFolder {
 public:
  AssetFolder() = default;
  explicit AssetFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  struct Fetch {
    std::optional<std::string> text;  // the file's bytes when it was read
    std::string error;                // why not, naming the path
  };
  // Blocking read of a whole file. Files over maxBytes are refused.
  Fetch fetch(std::string_view relativePath, std::size_t maxBytes = 64u << 20) const;
  bool exists(std::string_view relativePath) const;
  // The full path of a file inside the folder, or nothing when the path is refused.
  std::optional<std::filesystem::path> resolve(std::string_view relativePath) const;

  // The asset folder of this installation: $BROADSIDE_ASSETS, else "assets" beside the
  // binary, else the source tree's folder the binary was built from.
  static std::filesystem::path locate(const std::filesystem::path& binaryPath, const std::string& builtIn);

 private:
  std::filesystem::path root_;
};

}  // namespace bs
