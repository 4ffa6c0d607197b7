/*
 * Holds the one table pairing each fuzz target's name with its function, and looks entries up by
 * exact name.
 */
#include "fuzz/FuzzTargets.h"

namespace bs::fuzz {

const std::vector<FuzzTarget>& fuzzTargets() {
  static const std::vector<FuzzTarget> targets = {
      {"scene-file", fuzzSceneFile},           {"template-file", fuzzTemplateFile}, {"language-file", fuzzLanguageFile},
      {"scenario-script", fuzzScenarioScript}, {"profile-text", fuzzProfileText},   {"settings-file", fuzzSettingsFile},
  };
  return targets;
}

// The pointer leads into the static table and stays valid; an unknown name gives null.
const FuzzTarget* findFuzzTarget(std::string_view name) {
  for (const FuzzTarget& target : fuzzTargets()) {
    if (name == target.name) return &target;
  }
  return nullptr;
}

}  // namespace bs::fuzz
