/*
 * Maps relative paths to files under one root folder and reads them whole. Both exists() and
 * fetch() go through resolve(), which canonicalizes the joined path and checks that it still lies
 * under the root. The root is set at construction, and while it is empty each path is refused.
 * locate() stands apart: it only chooses a folder that can serve as the root.
 */
#include "platform/store/AssetFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bs {

namespace fs = std::filesystem;

AssetFolder::AssetFolder(fs::path root) : root_(std::move(root)) {
  std::error_code ignored;
  fs::path canonical = fs::weakly_canonical(root_, ignored);
  if (!canonical.empty()) root_ = canonical;
  // "assets/" of a folder not made yet keeps an empty last part that no file path shares.
  if (!root_.empty() && !root_.has_filename()) root_ = root_.parent_path();
}

std::optional<fs::path> AssetFolder::resolve(std::string_view relativePath) const {
  if (relativePath.empty() || root_.empty()) return std::nullopt;
  fs::path relative{std::string(relativePath)};
  // Joining an absolute path to root_ would replace the root instead of extending it.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  for (const fs::path& part : relative) {
    if (part == "..") return std::nullopt;
  }
  std::error_code error;
  fs::path full = fs::weakly_canonical(root_ / relative, error);
  if (error) return std::nullopt;
  // A link inside the folder may still point outside it.
  auto [rootEnd, fullIt] = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
  // Compared part by part, not as text: with root /game/assets, the path /game/assets2/x differs
  // at the last root part and is refused, though the strings share a prefix.
  if (rootEnd != root_.end()) return std::nullopt;
  return full;
}

bool AssetFolder::exists(std::string_view relativePath) const {
  auto full = resolve(relativePath);
  std::error_code ignored;
  return full && fs::is_regular_file(*full, ignored);
}

AssetFolder::Fetch AssetFolder::fetch(std::string_view relativePath, std::size_t maxBytes) const {
  Fetch result;
  std::string shown = "assets/" + std::string(relativePath);
  auto full = resolve(relativePath);
  if (!full) {
    result.error = shown + ": refused, the path leaves the asset folder";
    return result;
  }
  std::error_code error;
  if (!fs::is_regular_file(*full, error)) {
    result.error = shown + ": file not found";
    return result;
  }
  auto size = fs::file_size(*full, error);
  if (error) {
    result.error = shown + ": cannot be read: " + error.message();
    return result;
  }
  // Checked before reading, so an oversized file is never loaded; exactly maxBytes still passes.
  if (size > maxBytes) {
    result.error = shown + ": file too large (" + std::to_string(size) + " bytes)";
    return result;
  }
  std::ifstream in(*full, std::ios::binary);
  if (!in) {
    result.error = shown + ": cannot be read";
    return result;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  result.text = buffer.str();
  return result;
}

fs::path AssetFolder::locate(const fs::path& binaryPath, const std::string& builtIn) {
  // An empty variable counts as unset; a set one is taken without checking that the folder exists.
  if (const char* fromEnvironment = std::getenv("BROADSIDE_ASSETS"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  std::error_code ignored;
  fs::path beside = binaryPath.parent_path() / "assets";
  if (!binaryPath.empty() && fs::is_directory(beside, ignored)) return beside;
  return builtIn;
}

}  // namespace bs
