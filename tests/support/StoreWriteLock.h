#pragma once

#include <filesystem>

#include <sqlite3.h>

#include "platform/store/PreferenceStore.h"

namespace bs::test {

// Another program's connection to the preference store of a folder (a backup tool, the
// sqlite3 shell) holding the database's write lock for as long as it lives.
class StoreWriteLock {
 public:
  explicit StoreWriteLock(const std::filesystem::path& folder) {
    sqlite3_open((folder / PreferenceStore::kFileName).c_str(), &database_);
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
