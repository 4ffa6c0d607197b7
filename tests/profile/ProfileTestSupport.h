#pragma once

#include <memory>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "profile/Profile.h"
#include "support/TestAssets.h"

namespace bs::test {

// A fresh store in a temporary folder, connected to the class-wide profile, which starts
// as a new record. Disconnected again at the end.
class ConnectedProfile {
 public:
  ConnectedProfile();
  ~ConnectedProfile();
  ConnectedProfile(const ConnectedProfile&) = delete;
  ConnectedProfile& operator=(const ConnectedProfile&) = delete;

  PreferenceStore& store() { return *store_; }
  Log& log() { return log_; }
  const std::filesystem::path& folder() const { return folder_.path(); }
  // Closes the store (releasing the folder) and opens it again.
  void reopen();
  void close();

 private:
  TempFolder folder_;
  Log log_;
  std::unique_ptr<PreferenceStore> store_;
};

// Every field bit for bit, so -0 and +0 differ; the text shows where records differ.
bool sameBits(const PlResObj& a, const PlResObj& b);

}  // namespace bs::test
