#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bs {

// Finds and creates the folder that holds the player's saved data: an explicit folder
// (--data-dir), else $BROADSIDE_DATA_DIR, else $XDG_DATA_HOME/broadside, else
// ~/.local/share/broadside.
class DataFolder {
 public:
  // Reads one environment variable; nothing when it is unset.
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  struct Result {
    std::filesystem::path folder;  // empty on failure
    std::string error;             // why no folder could be used, naming it
    bool ok() const { return error.empty(); }
  };

  static Result resolve(const std::optional<std::filesystem::path>& explicitFolder,
                        const Environment& environment = processEnvironment);
  // The folder the rules above choose, without creating it; empty with no rule left.
  static std::filesystem::path choose(const std::optional<std::filesystem::path>& explicitFolder,
                                      const Environment& environment);
  static std::optional<std::string> processEnvironment(const char* name);
};

}  // namespace bs
