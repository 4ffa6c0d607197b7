#include "profile/Profile.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "profile/ProfileText.h"

namespace bs {

namespace {
struct Connection {
  PreferenceStore* store = nullptr;
  Log* log = nullptr;
  // The last unusable stored text reported: the game loads the profile many times a
  // start, and the same text is quarantined and logged once.
  std::optional<std::string> reportedText;
};

Connection& connection() {
  static Connection current;
  return current;
}

const std::string& keyText() {
  static const std::string key(Profile::kKey);
  return key;
}

// Logs only when there is a log to write to.
void reportMissingStore(const char* operation) {
  if (Log* log = connection().log) log->error(std::string("profile: ") + operation + " with no preference store");
}
}  // namespace

PlResObj& Profile::record() {
  static PlResObj current;
  return current;
}

void Profile::connect(PreferenceStore* store, Log* log) { connection() = {store, log, {}}; }

PlResObj Profile::readStored() {
  Connection& current = connection();
  PreferenceStore* store = current.store;
  if (!store) {
    reportMissingStore("load");
    return {};
  }
  PreferenceStore::Lookup stored = store->lookup(kKey);
  // The store has logged why; the record as last loaded or saved is the best there is, and
  // a new record here would be saved over the real one.
  if (stored.failed) return record();
  if (!stored.text) return {};
  const std::string& text = *stored.text;
  ProfileText::Parsed parsed = ProfileText::parse(text);
  if (parsed.ok()) return std::move(parsed.record);
  if (current.reportedText != text) {
    current.reportedText = text;
    std::string problems = parsed.problems();
    bool kept = store->quarantine(kKey, text, problems);
    std::string outcome = !parsed.error.empty()             ? "; starting from a new record"
                          : parsed.fieldErrors.size() == 1 ? "; that field takes its new-record value, every other "
                                                             "field is loaded"
                                                           : "; those fields take their new-record values, every "
                                                             "other field is loaded";
    if (Log* log = current.log) {
      log->error("profile \"" + keyText() + "\": " + problems + outcome +
                 (kept ? " (the stored text is kept in quarantine)"
                       : " (the stored text is kept, and goes to the quarantine once the store lets it)"));
    }
  }
  return std::move(parsed.record);
}

void Profile::LoadProfile() { record() = readStored(); }

bool Profile::SaveProfile() {
  PreferenceStore* store = connection().store;
  if (!store) {
    reportMissingStore("save");
    return false;
  }
  return store->setText(kKey, ProfileText::write(record(), connection().log));
}

bool Profile::stored() {
  PreferenceStore* store = connection().store;
  if (!store) return false;
  PreferenceStore::Lookup found = store->lookup(kKey);
  // When the store cannot tell, say yes: the caller would otherwise save a new record over it.
  return found.failed || found.text.has_value();
}

bool Profile::fillCrewDefaults(PlResObj& record) {
  bool changed = false;
  for (auto [field, value] : {std::pair{&record.plControlSpeed, kDefaultSpeed},
                              std::pair{&record.plControlRotate, kDefaultRotate},
                              std::pair{&record.plControlReload, kDefaultReload}}) {
    if (*field == 0.0f) {
      *field = value;
      changed = true;
    }
  }
  return changed;
}

}  // namespace bs
