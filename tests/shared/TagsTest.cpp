#include "shared/Tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ComponentRegistration.h"
#include "platform/scene/Engine.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

void collectTags(const nlohmann::json& value, std::set<std::string>& tags) {
  if (value.is_object()) {
    auto tag = value.find("tag");
    if (tag != value.end() && tag->is_string()) tags.insert(tag->get<std::string>());
  }
  if (value.is_structured()) {
    for (const auto& item : value) collectTags(item, tags);
  }
}

// Every tag an object carries in the scenes and templates shipped with the game.
std::set<std::string> tagsInAssets() {
  std::set<std::string> tags;
  for (const char* folder : {"scenes", "templates"}) {
    for (const auto& entry : std::filesystem::directory_iterator(repositoryAssets() / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream file(entry.path());
      collectTags(nlohmann::json::parse(file), tags);
    }
  }
  return tags;
}

bool isGameTag(std::string_view tag) { return std::ranges::find(Tags::kAll, tag) != Tags::kAll.end(); }

// A tag constant that no scene or template carries is one that code looks up in vain.
TEST(Tags, EveryTagIsCarriedByASceneOrTemplateAndNoOtherIsUsed) {
  // Tags whose scene content has not landed yet, and why.
  const std::map<std::string_view, const char*> pending = {};
  const std::set<std::string> used = tagsInAssets();
  for (std::string_view tag : Tags::kAll) {
    bool carried = used.contains(std::string(tag));
    if (auto waiting = pending.find(tag); waiting != pending.end()) {
      EXPECT_FALSE(carried) << tag << " is in the assets now (" << waiting->second << "): take it off the list";
    } else {
      EXPECT_TRUE(carried) << "no scene or template carries the tag " << tag;
    }
  }
  for (const std::string& tag : used) EXPECT_TRUE(isGameTag(tag)) << tag;
}

TEST(Tags, TheEngineKnowsTheGameTagsAndNoOthers) {
  Engine engine;
  registerAllComponents(engine);
  for (std::string_view tag : Tags::kAll) EXPECT_TRUE(engine.knownTag(tag)) << tag;
  for (std::string_view typo : {"player", "Grund ", "Enemies"}) EXPECT_FALSE(engine.knownTag(typo)) << typo;
}

}  // namespace
}  // namespace bs::test
