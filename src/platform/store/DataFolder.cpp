/*
 * Picks the folder for saved data and makes sure it exists. resolve() asks choose() for the first
 * rule that yields a path, then creates that folder with any missing parents. choose() does not
 * touch the disk, and the environment comes in as a function, so other values can be supplied
 * without changing the process.
 */
#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace bs {

namespace fs = std::filesystem;

namespace {
std::optional<std::string> nonEmpty(const DataFolder::Environment& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  // A variable set to nothing is treated as unset, so the next rule gets its turn.
  if (value && value->empty()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::string> DataFolder::processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

fs::path DataFolder::choose(const std::optional<fs::path>& explicitFolder, const Environment& environment) {
  if (explicitFolder && !explicitFolder->empty()) return *explicitFolder;
  if (auto own = nonEmpty(environment, "BROADSIDE_DATA_DIR")) return *own;
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (auto xdg = nonEmpty(environment, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / "broadside";
  }
  if (auto home = nonEmpty(environment, "HOME")) return fs::path(*home) / ".local" / "share" / "broadside";
  return {};
}

DataFolder::Result DataFolder::resolve(const std::optional<fs::path>& explicitFolder,
                                       const Environment& environment) {
  Result result;
  fs::path folder = choose(explicitFolder, environment);
  if (folder.empty()) {
    result.error = "no data folder: HOME is not set; give one with --data-dir or BROADSIDE_DATA_DIR";
    return result;
  }
  std::error_code error;
  // A folder that already exists is no error here, so repeated starts take the same path.
  fs::create_directories(folder, error);
  if (error) {
    result.error = folder.string() + ": cannot create the data folder: " + error.message();
    return result;
  }
  if (!fs::is_directory(folder, error)) {
    result.error = folder.string() + ": the data folder is not a folder";
    return result;
  }
  // Set only after both checks, so folder stays empty on failure.
  result.folder = folder;
  return result;
}

}  // namespace bs
