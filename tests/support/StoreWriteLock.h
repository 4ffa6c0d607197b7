#pragma once

#include <filesystem>

#include <sqlite3.h>

#include "platform/store/PreferenceStore.h"

namespace bs::test {

// Another program's connection to a database of a folder (a backup tool, the sqlite3 shell)
// holding its write lock for as long as it lives: the preference store unless named.
class StoreWriteLock {
 public:
  explicit StoreWriteLock(const std::filesystem::path& folder, const char* fileName = PreferenceStore::kFileName) {
    sqlite3_open((folder / fileName).c_str(), &database_);
    held_ = sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~StoreWriteLock() {
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database_);
  }
  StoreWriteLock(const StoreWriteLock&) = delete;
  StoreWriteLock& operator=(const StoreWriteLock&) = delete;

  bool held() const { return held_; }

 private:
  sqlite3* database_ = nullptr;
  bool held_ = false;
};

}  // namespace bs::test
