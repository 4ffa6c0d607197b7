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
  // With no stored text the record becomes a new record. A field whose stored value cannot
  // be read takes its new-record value and every other field loads; a text that is not a
  // JSON object at all gives a new record. Either way the text is kept in the store's
  // quarantine and one error line (once per such text) names the key and what was wrong.
  // When the store cannot be read the record stays as it is.
  static void LoadProfile();
  // Writes the current record, whole, under the key. False when the store could not write
  // it now: it then keeps the text, later loads see it and it is written on a later try.
  static bool SaveProfile();
  // Whether a profile is stored (also when the store cannot tell, so no caller saves a
  // new record over one it could not read).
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
