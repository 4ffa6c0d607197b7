#pragma once

#include <string_view>

#include "profile/PlResObj.h"

namespace bs {

class Log;
class PreferenceStore;

// The one current profile record of the running game and its two store operations.
// Every component class that uses the profile holds a class-wide reference to the same
// record:
//   static inline PlResObj& plresobj = Profile::record();
// so a save by one never brings back older values that another has saved since.
class Profile {
 public:
  static constexpr std::string_view kKey = "ResourceOne";

  static PlResObj& record();
  // The store and log the operations use; both must outlive the connection. Pass null to
  // disconnect (the operations then only log, when a log is left).
  static void connect(PreferenceStore* store, Log* log);

  // Replaces the current record with the stored one, dropping changes not yet saved.
  // With no stored text the record becomes a new record. A stored text that cannot be
  // used also gives a new record: the text is kept in the store's quarantine and one
  // error is logged naming the key and what was expected.
  static void LoadProfile();
  // Writes the current record, whole, under the key. False when the store refused it
  // (the store has logged why, and the previous text stays).
  static bool SaveProfile();
  // Whether a profile is stored.
  static bool stored();
  // The stored profile read by the same rules as LoadProfile, leaving the current record
  // alone (for scripts and the inspector).
  static PlResObj readStored();

  // The values of the first tavern crew, put in where a crew value is exactly 0 (a new
  // profile); the main menu does this at each start. True when anything changed.
  static bool fillCrewDefaults(PlResObj& record);
  static constexpr float kDefaultSpeed = 10.0f;  // speed value of the first crew
  static constexpr float kDefaultRotate = 4.5f;  // turning value of the first crew
  static constexpr float kDefaultReload = 20.0f; // reload time of the first crew, seconds
};

}  // namespace bs
