#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bs::fuzz {

// One kind of outside input the game reads, and the function that feeds it one input.
// A target returns normally for any input; a crash, a sanitizer report or an abort on a
// broken promise is a finding.
// The names, with the folders of their seed inputs, are listed in tests/fuzz/targets.txt.
struct FuzzTarget {
  const char* name;  // "scene-file"
  void (*run)(const std::uint8_t* data, std::size_t size);
};

const std::vector<FuzzTarget>& fuzzTargets();
const FuzzTarget* findFuzzTarget(std::string_view name);

void fuzzSceneFile(const std::uint8_t* data, std::size_t size);
void fuzzTemplateFile(const std::uint8_t* data, std::size_t size);
void fuzzLanguageFile(const std::uint8_t* data, std::size_t size);
void fuzzScenarioScript(const std::uint8_t* data, std::size_t size);
void fuzzProfileText(const std::uint8_t* data, std::size_t size);
void fuzzSettingsFile(const std::uint8_t* data, std::size_t size);

}  // namespace bs::fuzz
