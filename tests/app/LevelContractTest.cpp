#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/LevelContract.h"
#include "level/LevelFixture.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using Json = nlohmann::ordered_json;

Json levelOne() {
  std::ifstream in(repositoryAssets() / "scenes" / "2.json");
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

Json* objectNamed(Json& objects, const std::string& name) {
  for (Json& object : objects) {
    if (object.value("name", "") == name) return &object;
  }
  return nullptr;
}

// Level 1's scene with one change, loaded as level 2 (scene 3) with the game's templates.
class LevelContractTest : public LevelFixture {
 protected:
  LevelContractTest() {
    assets.copyFromRepository("templates");
    assets.copyFromRepository("Languages");
  }
  std::optional<std::string> loadChanged(const std::function<void(Json&)>& change) {
    Json scene = levelOne();
    change(scene["objects"]);
    writeScene("3", scene.dump());
    return engine.loadSceneNow("3");
  }
};

TEST_F(LevelContractTest, LevelOneHoldsAllALevelNeeds) {
  useRepositoryAssets();
  ASSERT_EQ(engine.loadSceneNow("2"), std::nullopt);
  EXPECT_TRUE(LevelContract::check(scene()).empty());
}

// A level scene lacking any one thing every level needs fails its load, naming the file and
// what is missing, whether the lack shows as a broken reference or only to the contract.
TEST_F(LevelContractTest, ALevelLackingAnyOneOfItsPartsFailsItsLoadNamingIt) {
  ASSERT_EQ(loadChanged([](Json&) {}), std::nullopt) << "unchanged, it loads";
  struct Case {
    const char* removed;  // the object taken away, or "Object/Type" for one component
    const char* named;    // what the error must name
  };
  const Case cases[] = {
      {"Languages", "LangSystem"},
      {"Sea/SeaSurface", "SeaSurface"},
      {"Sea/NavigationArea", "NavigationArea"},
      {"IslandApproach", "OstrovMenu"},
      {"PortSite", "CheckPosPlayerPort"},
      {"BerthRepair", "HelthPoint"},
      {"Camera", "MainCamera"},
      {"Music", "/Music"},
      {"EnemySpawner", "/EnemySpawner"},
      {"Adverts", "/Adverts"},
      {"Boundary", "/Boundary"},
      {"NorthMarker", "/NorthMarker"},
      {"Sun", "/Sun"},
      {"ShipUnit1", "/ShipUnit1"},
      {"EscortStart", "/EscortStart"},
      {"EscortBerth", "/EscortBerth"},
      {"PatrolCircle", "/PatrolCircle"},
      {"Player", "/Player"},
      {"Screen", "/Screen"},
      {"Level", "/Level"},
      {"IslandInterface", "/IslandInterface"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    std::string removed = c.removed;
    auto failure = loadChanged([&](Json& objects) {
      std::size_t slash = removed.find('/');
      if (slash == std::string::npos) {
        for (auto at = objects.begin(); at != objects.end(); ++at) {
          if (at->value("name", "") == removed) {
            objects.erase(at);
            return;
          }
        }
        FAIL() << "level 1 has no object " << removed;
      }
      Json* object = objectNamed(objects, removed.substr(0, slash));
      ASSERT_NE(object, nullptr);
      Json& components = (*object)["components"];
      for (auto at = components.begin(); at != components.end(); ++at) {
        if ((*at)["type"] == removed.substr(slash + 1)) {
          components.erase(at);
          return;
        }
      }
      FAIL() << "no component " << removed;
    });
    ASSERT_TRUE(failure) << "a level without it must not load";
    EXPECT_NE(failure->find("assets/scenes/3.json"), std::string::npos) << *failure;
    EXPECT_NE(failure->find(c.named), std::string::npos) << *failure;
  }
  // Two collision warnings: the shoal and look-ahead warnings would light only one.
  auto twice = loadChanged([](Json& objects) { objects.push_back(Json::parse(R"({"name": "CollisionDetect"})")); });
  ASSERT_TRUE(twice);
  EXPECT_NE(twice->find("CollisionDetect"), std::string::npos) << *twice;
}

// Scenes that are no level (the menus, the art kit's gallery) need none of it.
TEST_F(LevelContractTest, OnlyLevelScenesAreHeldToIt) {
  writeScene("1", R"({"objects": [{"name": "Empty"}]})");
  writeScene("gallery", R"({"objects": [{"name": "Empty"}]})");
  EXPECT_EQ(engine.loadSceneNow("1"), std::nullopt);
  EXPECT_EQ(engine.loadSceneNow("gallery"), std::nullopt);
  writeScene("8", R"({"objects": [{"name": "Empty"}]})");
  auto failure = engine.loadSceneNow("8");
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("a level needs a level controller (GameManager): none found"), std::string::npos) << *failure;
}

}  // namespace
}  // namespace bs::test
