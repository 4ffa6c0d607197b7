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

void Profile::connect(PreferenceStore* store, Log* log) { connection() = {store, log}; }

PlResObj Profile::readStored() {
  PreferenceStore* store = connection().store;
  if (!store) {
    reportMissingStore("load");
    return {};
  }
  std::optional<std::string> text = store->getText(kKey);
  if (!text) return {};
  ProfileText::Parsed parsed = ProfileText::parse(*text);
  if (parsed.ok()) return std::move(parsed.record);
  bool kept = store->quarantine(kKey, *text, parsed.error);
  if (Log* log = connection().log) {
    log->error("profile \"" + keyText() + "\": " + parsed.error + "; starting from a new record" +
               (kept ? " (the stored text is kept in quarantine)" : ""));
  }
  return {};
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
  return store && store->hasKey(kKey);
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
