#pragma once

#include <filesystem>
#include <string>

namespace bs {

// An advisory lock on a lock file, held for the lifetime of the object. It keeps two games
// from writing to one data folder at once. The lock belongs to the open file, so it is
// also refused to a second lock in the same process, and it is released when the
// process dies, however it dies.
class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Takes the lock without waiting. On failure error() says why, naming the file.
  static FolderLock acquire(const std::filesystem::path& lockFile);

  bool held() const { return descriptor_ >= 0; }
  const std::string& error() const { return error_; }
  void release();

 private:
  int descriptor_ = -1;
  std::string error_;
};

}  // namespace bs
