/*
 * Holds an flock on a lock file through one owned descriptor, where -1 means nothing is held.
 * acquire() either returns an object owning the locked descriptor or one carrying only an error
 * text. Moving hands the descriptor over, and release() runs at most once per descriptor. The
 * process id in the file serves the refusal message only; flock alone decides who holds the
 * folder.
 */
#include "platform/store/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bs {

namespace {
// The process id the holder wrote into the file, for the refusal message.
std::string holderOf(int descriptor) {
  char buffer[32] = {};
  ssize_t count = pread(descriptor, buffer, sizeof buffer - 1, 0);
  if (count <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(count));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

void writeOwnProcessId(int descriptor) {
  std::string text = std::to_string(getpid()) + "\n";
  if (ftruncate(descriptor, 0) == 0) {
    // Only informative: a failure here does not weaken the lock.
    [[maybe_unused]] ssize_t ignored = pwrite(descriptor, text.data(), text.size(), 0);
  }
}
}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), error_(std::move(other.error_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Gives up the lock held so far; overwriting the descriptor would leave it open and locked.
    release();
    descriptor_ = std::exchange(other.descriptor_, -1);
    error_ = std::move(other.error_);
  }
  return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
  if (descriptor_ >= 0) {
    flock(descriptor_, LOCK_UN);
    close(descriptor_);
    descriptor_ = -1;
  }
}

FolderLock FolderLock::acquire(const std::filesystem::path& lockFile) {
  FolderLock lock;
  // Opened without O_TRUNC, because emptying the file before the lock is won would erase the
  // holder's process id.
  int descriptor = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    lock.error_ = lockFile.string() + ": cannot open the lock file: " + std::strerror(errno);
    return lock;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, since the calls below may change errno.
    int failure = errno;
    if (failure == EWOULDBLOCK) {
      std::string holder = holderOf(descriptor);
      lock.error_ = "another game is already using this data folder (" + lockFile.string() + " is locked" +
                    (holder.empty() ? std::string() : " by process " + holder) +
                    "); close it, or start with another --data-dir";
    } else {
      lock.error_ = lockFile.string() + ": cannot lock: " + std::strerror(failure);
    }
    close(descriptor);
    return lock;
  }
  // Written only once the lock is held, so a refused game never overwrites the holder's id.
  writeOwnProcessId(descriptor);
  lock.descriptor_ = descriptor;
  return lock;
}

}  // namespace bs
