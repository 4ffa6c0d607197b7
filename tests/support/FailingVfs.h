#pragma once

#include <string>

namespace bs::test {

// A disk that fails on purpose: an SQLite file system over the real one, made the default
// while it lives, whose writes, syncs and truncations of the chosen database's files fail
// (with a full disk, or an input/output error) when asked to. Reads always work. Connections
// opened before it keep the real file system.
class FailingVfs {
 public:
  enum class Error { DiskFull, InputOutput };

  // `fileName` is matched against the end of each opened file's name without its journal
  // suffix ("prefs.sqlite3" covers its -wal and -shm files too).
  explicit FailingVfs(std::string fileName = "prefs.sqlite3");
  FailingVfs(const FailingVfs&) = delete;
  FailingVfs& operator=(const FailingVfs&) = delete;
  ~FailingVfs();

  // The next `calls` writes, syncs and truncations fail; after them all work again.
  void failNext(int calls, Error error = Error::DiskFull);
  // Every one fails until heal().
  void failAlways(Error error = Error::DiskFull);
  void heal();
  // How many calls were made to fail so far.
  int failed() const;
};

}  // namespace bs::test
