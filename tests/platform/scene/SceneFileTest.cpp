/*
 * Writes scene and template files into a temporary asset folder, loads them through the engine,
 * and checks either the objects that result or the exact error text. A load reads the JSON, builds
 * objects, fills component fields, and resolves references once the objects exist; the new scene
 * replaces the current one only if all of that succeeds. The tests cover references, tags,
 * templates with overrides, template loops, background loading and randomly damaged files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TestComponents.h"
#include "platform/store/AssetFolder.h"
#include "support/TestAssets.h"

namespace bs::test {
namespace {

using ::testing::HasSubstr;

// Holds one value for each kind of field the tests read back, and also serves as the undamaged
// text for the mutation test. References come in three forms: "/Level" from the top of the scene,
// "./Guns" from the object that holds the component, and "../Player/Guns" by way of its parent.
// "recorder" names an object too, but yields the Recorder on it.
const char* kGoodScene = R"({
  "name": "Harbour test",
  "objects": [
    {"name": "Level", "components": [{"type": "Recorder"}], "children": [
      {"name": "Player", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
       "components": [{"type": "Recorder", "label": "ship"},
                      {"type": "Settings", "flag": true, "count": -4, "speed": 0.1, "text": "ahoy",
                       "offset": [1, 0, -1], "tint": "#ff8000", "target": "./Guns", "recorder": "/Level",
                       "spawnable": "Ball", "targets": ["/Level", "../Player/Guns"], "words": ["a", "b"],
                       "onPress": {"target": "/Level/Player", "type": "Settings", "operation": "Press"}}],
       "children": [{"name": "Guns", "active": false}]}
    ]},
    {"name": "Fleet", "template": "Ball", "position": [0, 0, 9]}
  ]
})";

// "/Ball/Core" starts at the template's own root. In an instance with another name, such as Fleet,
// it has to lead to that instance's Core.
const char* kBallTemplate = R"({"name": "Ball", "tag": "Enemy", "components": [{"type": "Settings", "target": "/Ball/Core"}],
  "children": [{"name": "Core", "components": [{"type": "Recorder"}]}]})";

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls().clear();
    engine.log().setEcho(false);
    registerTestComponents(engine);
    assets.write("templates/Ball.json", kBallTemplate);
    folder = AssetFolder(assets.root());
    // The engine gets the address of the folder, which is why it is a member and not a local of
    // SetUp.
    engine.setAssets(&folder);
  }
  // Returns the error text of a failed load and nothing on success, so a test of a good file
  // asserts that the result is false. The same file is overwritten each time, and its name appears
  // in the messages as assets/scenes/case.json.
  std::optional<std::string> loadText(const std::string& text) {
    assets.write("scenes/case.json", text);
    return engine.loadSceneNow("case");
  }
  Engine engine;
  TestAssets assets;
  AssetFolder folder;
};

TEST_F(SceneFileTest, AValidSceneBuildsEveryKindOfField) {
  auto failure = loadText(kGoodScene);
  ASSERT_FALSE(failure) << *failure;
  Scene& scene = engine.scene();
  SceneObject* player = scene.findPath("/Level/Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag(), "Player");
  // The file gives the single number 2, which stands for all three axes.
  EXPECT_EQ(player->transform().localScale(), (Vector3{2, 2, 2}));
  // The angle has gone through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(player->transform().eulerAngles().y, 90, 1e-3);
  auto* settings = player->getComponent<Settings>();
  EXPECT_TRUE(settings->flag);
  EXPECT_EQ(settings->count, -4);
  EXPECT_EQ(settings->speed, 0.1f);
  EXPECT_EQ(settings->text, "ahoy");
  EXPECT_EQ(settings->offset, (Vector3{1, 0, -1}));
  // The green part of #ff8000 is hex 80, or 128 of 255, about 0.502.
  EXPECT_NEAR(settings->tint.g, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(settings->target.get(), scene.findPath("/Level/Player/Guns"));
  EXPECT_FALSE(settings->target->activeSelf());
  // The path in the file names the object; the handle holds that object's Recorder.
  EXPECT_EQ(settings->recorder.get(), scene.findPath("/Level")->getComponent<Recorder>());
  ASSERT_TRUE(settings->spawnable);
  EXPECT_EQ(settings->spawnable.name, "Ball");
  EXPECT_EQ(settings->targets[1].get(), settings->target.get());
  EXPECT_EQ(settings->words, (std::vector<std::string>{"a", "b"}));
  // The binding leads back to this same Settings component, so its own press count goes up.
  EXPECT_TRUE(settings->onPress.invoke(engine.types(), engine.log()));
  EXPECT_EQ(settings->presses, 1);
  // The template instance keeps its internal reference.
  SceneObject* fleet = scene.findPath("/Fleet");
  ASSERT_NE(fleet, nullptr);
  // The scene file gives Fleet no tag; this one comes from the template.
  EXPECT_EQ(fleet->tag(), "Enemy");
  EXPECT_EQ(fleet->getComponent<Settings>()->target.get(), fleet->child("Core"));
  EXPECT_EQ(scene.findWithTag("Enemy"), fleet);
  // Created calls ran when the scene went live, depth-first.
  EXPECT_EQ(calls().front(), "Level:create");
  // Scenes loaded by a name such as "case" have no number and report -1.
  EXPECT_EQ(scene.number(), -1);
}

TEST_F(SceneFileTest, TheNearestObjectWithATagIsTheEarlierOfEquallyNearOnes) {
  Scene& scene = engine.scene();
  auto place = [&](const char* name, Vector3 at, bool shown = true) {
    SceneObject& object = scene.createObject(name);
    object.setTag("Enemy");
    object.transform().setPosition(at);
    object.setActive(shown);
    return &object;
  };
  EXPECT_EQ(scene.nearestWithTag("Enemy", {0, 0, 0}), nullptr);
  SceneObject* east = place("East", {10, 0, 0});
  SceneObject* north = place("North", {0, 0, 10});
  // At distance 1 this would be the nearest by far; being inactive, it is passed over.
  place("Hidden", {1, 0, 0}, false);
  EXPECT_EQ(scene.nearestWithTag("Enemy", {0, 0, 0}), east) << "equally near: the earlier";
  // From here North is 4 away and East about 11.7.
  EXPECT_EQ(scene.nearestWithTag("Enemy", {0, 0, 6}), north);
  EXPECT_EQ(scene.nearestWithTag("Enemy", {0, 0, 10}), north) << "one right at the point counts";
}

TEST_F(SceneFileTest, ALookupByATagNoSceneCanCarryIsAnErrorNamingItOnce) {
  ASSERT_FALSE(loadText(kGoodScene));
  Scene& scene = engine.scene();
  // Known tags are looked up first, to show that a hit logs no error.
  EXPECT_EQ(scene.findWithTag("Enemy"), scene.findPath("/Fleet"));
  EXPECT_EQ(scene.findAllWithTag("Player").size(), 1u);
  EXPECT_EQ(engine.log().errorCount(), 0u) << engine.log().text();
  EXPECT_EQ(scene.findWithTag("Enmy"), nullptr);
  EXPECT_TRUE(scene.findAllWithTag("Enmy").empty());
  EXPECT_EQ(scene.findWithTag("Pirate", true), nullptr);
  // Three lookups make two errors: findWithTag and findAllWithTag share the record of tags already
  // reported, so "Enmy" counts once.
  EXPECT_EQ(engine.log().errorCount(), 2u) << "one error for each unknown tag, however often it is looked up";
  EXPECT_TRUE(engine.log().contains("lookup by the unknown tag \"Enmy\"")) << engine.log().text();
  EXPECT_TRUE(engine.log().contains("lookup by the unknown tag \"Pirate\"")) << engine.log().text();
}

TEST_F(SceneFileTest, EveryErrorNamesTheFileThePathAndWhatWasExpected) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // Each text spoils one thing, and the expected part holds the path to it. 3000000000 is above
  // the 32-bit limit of 2147483647, and 100 nested brackets exceed the 64 levels allowed. The NUL
  // case passes its length of 17 explicitly: 15 characters of a valid scene, the NUL and a brace.
  // Built without a length, the string would end at the NUL and load without error.
  const Case cases[] = {
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Cannon"}]}]})",
       "assets/scenes/case.json: /objects/0/components/0/type: unknown component type \"Cannon\""},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "sped": 1}]}]})",
       "assets/scenes/case.json: /objects/0/components/0/sped: unknown field 'sped' of Settings"},
      {"wrong value type", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "speed": "fast"}]}]})",
       "/objects/0/components/0/speed: expected a number, got a string \"fast\""},
      {"int out of range", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "count": 3000000000}]}]})",
       "/objects/0/components/0/count: expected a 32-bit integer"},
      {"dangling reference",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Settings", "target": "/A/C"}]}]}]})",
       "/objects/0/children/0/components/0/target: no object at path /A/C"},
      {"reference without the component",
       R"({"objects": [{"name": "A", "components": [{"type": "Settings", "recorder": "/A"}]}]})",
       "object /A has no Recorder"},
      {"missing template", R"({"objects": [{"name": "A", "template": "Galleon"}]})", "no template named Galleon"},
      {"unknown tag", R"({"objects": [{"name": "A", "tag": "Pirate"}]})", "/objects/0/tag: unknown tag \"Pirate\""},
      {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "/objects/0/colour: unknown key 'colour'"},
      {"bad position", R"({"objects": [{"name": "A", "position": [1, 2]}]})", "/objects/0/position: expected [x, y, z]"},
      // Beyond a float it would be infinity in the transform (and in the physics).
      {"position beyond a float", R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})",
       "/objects/0/position: expected [x, y, z] of 32-bit numbers, got [1e+300,0,0]"},
      {"scale beyond a double", R"({"objects": [{"name": "A", "scale": -1e999}]})",
       "/objects/0/scale: expected [x, y, z] or a number"},
      {"NUL in the text", std::string("{\"objects\": []}\0{", 17), "assets/scenes/case.json: not valid JSON: a NUL byte"},
      {"missing name", R"({"objects": [{}]})", "/objects/0: missing \"name\""},
      {"bad binding",
       R"({"objects": [{"name": "A", "components": [{"type": "Settings", "onPress": {"target": "/A", "type": "Settings", "operation": "Fire"}}]}]})",
       "Settings has no operation Fire"},
      {"binding to what a button cannot call",
       R"({"objects": [{"name": "A", "components": [{"type": "Settings", "onPress": {"target": "/A", "type": "Settings", "operation": "Describe"}}]}]})",
       "Settings.Describe takes other values than none or one number: a button or slider cannot call it"},
      {"bad json", "{\"objects\": [", "assets/scenes/case.json: not valid JSON"},
      {"not an object", "[1, 2]", "assets/scenes/case.json: /: expected an object"},
      {"too deep", std::string(100, '[') + std::string(100, ']'), "nested more than 64 levels deep"},
  };
  for (const Case& c : cases) {
    auto failure = loadText(c.text);
    // Has to stop the test here, since the next line reads the text of the failure.
    ASSERT_TRUE(failure) << c.name;
    EXPECT_THAT(*failure, HasSubstr(c.expected)) << c.name;
  }
  EXPECT_THAT(*engine.loadSceneNow("nothing"), HasSubstr("no scene nothing"));
  // A name that leads out of the scene folder gets its own message, not the one for a scene that
  // does not exist.
  EXPECT_THAT(*engine.loadSceneNow("../etc/passwd"), HasSubstr("not allowed"));
}

// A template holding an instance of itself would be read forever (it used to overflow the
// stack); the load fails with the file, the JSON path and the chain of names instead.
TEST_F(SceneFileTest, TemplatesThatContainThemselvesFailWithTheChain) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> templates;
    std::string expected;
  };
  std::vector<std::pair<std::string, std::string>> deep;
  // Deep0 to Deep19 each hold an instance of the next. Deep20 is never written, but the limit of
  // 16 levels ends the load before that name is reached, so the message is about depth and not
  // about a missing template.
  for (int i = 0; i < 20; ++i) {
    deep.push_back({"Deep" + std::to_string(i), R"({"name": "D", "children": [{"name": "Next", "template": "Deep)" +
                                                    std::to_string(i + 1) + R"("}]})"});
  }
  // A loop is reported in the file that closes it, preceded by the path through the files that led
  // there: Hull.json first, then Mast.json, where Hull turns up again. The field case shows that a
  // reference to a template counts as a link as well, when it sits in another template that the
  // first one contains.
  const Case cases[] = {
      {"itself at the top", {{"Loop", R"({"name": "Loop", "template": "Loop"})"}},
       "assets/templates/Loop.json: /template: template Loop contains itself: Loop -> Loop"},
      {"itself in a child", {{"Nest", R"({"name": "Nest", "children": [{"name": "In", "template": "Nest"}]})"}},
       "assets/templates/Nest.json: /children/0/template: template Nest contains itself: Nest -> Nest"},
      {"through another",
       {{"Hull", R"({"name": "Hull", "children": [{"name": "Mast", "template": "Mast"}]})"},
        {"Mast", R"({"name": "Mast", "children": [{"name": "Deck", "children": [{"name": "H", "template": "Hull"}]}]})"}},
       "assets/templates/Hull.json: /children/0/template: assets/templates/Mast.json: /children/0/children/0/template: "
       "template Hull contains itself: Hull -> Mast -> Hull"},
      {"a field of a template inside it",
       {{"Fort", R"({"name": "Fort", "children": [{"name": "Gun", "template": "Gun"}]})"},
        {"Gun", R"({"name": "Gun", "components": [{"type": "Settings", "spawnable": "Fort"}]})"}},
       "assets/templates/Gun.json: /components/0/spawnable: templates refer to each other in a loop: Fort -> Gun -> Fort"},
      {"too deep", deep, "templates nested more than 16 deep: Deep0 -> Deep1"},
  };
  for (const Case& c : cases) {
    for (const auto& [name, text] : c.templates) assets.write("templates/" + name + ".json", text);
    // The scene places just the first template of the case; the others are reached through it.
    auto failure = loadText(R"({"objects": [{"name": "A", "template": ")" + c.templates.front().first + R"("}]})");
    ASSERT_TRUE(failure) << c.name;
    EXPECT_THAT(*failure, HasSubstr(c.expected)) << c.name;
  }

  // Naming itself through a field is no loop: a copy of it can spawn another.
  assets.write("templates/Spawner.json", R"({"name": "Spawner", "components": [{"type": "Settings", "spawnable": "Spawner"}]})");
  auto failure = loadText(R"({"objects": [{"name": "A", "template": "Spawner"}]})");
  ASSERT_FALSE(failure) << *failure;
  SceneObject* prototype = engine.templates().find("Spawner");
  // The field leads to the shared prototype, not to the instance that holds it.
  EXPECT_EQ(engine.scene().findPath("/A")->getComponent<Settings>()->spawnable.prototype(), prototype);
}

TEST_F(SceneFileTest, AFailedLoadKeepsTheCurrentScene) {
  ASSERT_FALSE(loadText(kGoodScene));
  Scene* before = &engine.scene();
  ASSERT_TRUE(loadText(R"({"objects": [{"name": "A", "tag": "Pirate"}]})"));
  // Compares addresses: the very same scene object must stay in place, not an equal one built
  // anew.
  EXPECT_EQ(&engine.scene(), before);
  EXPECT_NE(engine.scene().findPath("/Level/Player"), nullptr);
}

TEST_F(SceneFileTest, BackgroundLoadingReportsProgressAndSwitchesWhenDone) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < 200; ++i) {
    // Each pass adds one object, with a comma in front of all but the first so that the array
    // stays valid JSON.
    text += std::string(i ? "," : "") + R"({"name": "crate)" + std::to_string(i) + R"(", "components": [{"type": "Recorder"}]})";
  }
  text += "]}";
  assets.write("scenes/7.json", text);
  std::shared_ptr<SceneLoad> load = engine.loadSceneInBackground(7);
  std::vector<float> progress;
  int frames = 0;
  // The limit of 100 frames turns a load that never ends into a failed check instead of a hanging
  // test.
  while (!load->done() && !load->failed() && frames < 100) {
    engine.frame(1.0f / 60.0f);
    progress.push_back(load->progress());
    ++frames;
    // In the frame that completes the load the switch has already taken place, so the old number
    // is expected only before that.
    if (!load->done()) {
      EXPECT_EQ(engine.scene().number(), -1) << "the old scene runs until the new one is ready";
    }
  }
  ASSERT_TRUE(load->done()) << load->error();
  EXPECT_GT(frames, 3) << "built over several frames";
  // Equal neighbours count as sorted: progress may stand still for a frame but must not go back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(engine.scene().number(), 7);
  // Exactly the new objects: nothing of the old scene is carried over.
  EXPECT_EQ(engine.scene().objectCount(), 200u);
  // There is no file for scene 8. The failure shows on the returned load, and scene 7 stays.
  auto failed = engine.loadSceneInBackground(8);
  for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
  EXPECT_TRUE(failed->failed());
  EXPECT_EQ(engine.scene().number(), 7);
}

TEST_F(SceneFileTest, RandomMutationsNeverCrashOrHang) {
  std::string good = kGoodScene;
  // A fixed seed gives the same damaged texts in every run, so a failure can be repeated.
  Random random(2026);
  const std::string alphabet = "{}[]\",:0123456789.-eEtrufalsn /\\x";
  int loaded = 0;
  for (int round = 0; round < 400; ++round) {
    std::string text = good;
    int edits = random.range(1, 6);
    for (int e = 0; e < edits; ++e) {
      // The position is used directly as an index, which relies on the upper bound of range()
      // being exclusive. The few short edits of a round cannot empty the text, so there is always
      // a character to pick.
      int at = random.range(0, static_cast<int>(text.size()));
      switch (random.range(0, 3)) {
        // Near the end of the text fewer characters may be left than asked for; erase then stops
        // at the end.
        case 0: text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(random.range(1, 8))); break;
        case 1: text.insert(static_cast<std::size_t>(at), 1, alphabet[random.range(0, static_cast<int>(alphabet.size()))]); break;
        default: text[static_cast<std::size_t>(at)] = alphabet[random.range(0, static_cast<int>(alphabet.size()))]; break;
      }
    }
    // Either outcome is fine, since some edits leave a valid file. What matters is that the call
    // returns.
    if (!loadText(text)) ++loaded;
    // A damaged file that still loads must also get through a frame.
    engine.frame(1.0f / 60.0f);
  }
  SUCCEED() << loaded << " mutated files still loaded";
}

TEST_F(SceneFileTest, AnInstanceOverridesFieldsOfItsTemplatesComponentsWithReferencesOutsideIt) {
  // In "overrides" the key "." means the instance itself and "Core" is a path below it. A
  // component is named by type, with an index if needed: "Recorder[0]" is the first Recorder. The
  // target here lies outside the template, so it is looked up in the scene.
  auto failure = loadText(R"({"name": "Overrides", "objects": [
    {"name": "Harbour", "children": [{"name": "Quay"}]},
    {"name": "First", "template": "Ball", "overrides": {
       ".": {"Settings": {"count": 7, "target": "/Harbour/Quay"}},
       "Core": {"Recorder[0]": {"label": "core of the first"}}}},
    {"name": "Second", "template": "Ball"}
  ]})");
  ASSERT_FALSE(failure) << *failure;
  Scene& scene = engine.scene();
  auto* first = scene.findPath("/First")->getComponent<Settings>();
  auto* second = scene.findPath("/Second")->getComponent<Settings>();
  EXPECT_EQ(first->count, 7);
  EXPECT_EQ(first->target.get(), scene.findPath("/Harbour/Quay"));
  EXPECT_EQ(scene.findPath("/First/Core")->getComponent<Recorder>()->label, "core of the first");
  // Second is placed after First has changed its fields, so a change that reached the shared
  // template would show here.
  EXPECT_EQ(second->count, 0) << "the template itself is left as it was";
  EXPECT_EQ(second->target.get(), scene.findPath("/Second/Core")) << "its own references still point into its copy";
  EXPECT_EQ(scene.findPath("/Second/Core")->getComponent<Recorder>()->label, "");
}

TEST_F(SceneFileTest, OverrideErrorsNameThePath) {
  struct Case {
    const char* object;
    const char* message;
  };
  // The paths go on through the override keys, down to the field. The index starts at 0, so
  // "Recorder[1]" asks for a second Recorder that Core does not have. Overrides on a plain object
  // are an error even when they are empty.
  const Case cases[] = {
      {R"({"name": "Plain", "overrides": {}})", "/objects/0/overrides: only an instance of a template has overrides"},
      {R"({"name": "B", "template": "Ball", "overrides": []})", "/objects/0/overrides: expected {"},
      {R"({"name": "B", "template": "Ball", "overrides": {"Hull": {"Settings": {}}}})",
       "/objects/0/overrides/Hull: the template has no object 'Hull'"},
      {R"({"name": "B", "template": "Ball", "overrides": {".": {"Recorder": {}}}})",
       "/objects/0/overrides/./Recorder: object 'B' has no Recorder component"},
      {R"({"name": "B", "template": "Ball", "overrides": {"Core": {"Recorder[1]": {}}}})",
       "/objects/0/overrides/Core/Recorder[1]: object 'Core' has no Recorder[1] component"},
      {R"({"name": "B", "template": "Ball", "overrides": {"Core": {"Recorder[x]": {}}}})",
       "/objects/0/overrides/Core/Recorder[x]: expected Type or Type[i]"},
      {R"({"name": "B", "template": "Ball", "overrides": {".": {"Settings": {"count": "many"}}}})",
       "/objects/0/overrides/./Settings/count: expected an integer"},
      {R"({"name": "B", "template": "Ball", "overrides": {".": {"Settings": {"colour": 1}}}})",
       "/objects/0/overrides/./Settings/colour: unknown field 'colour' of Settings"},
  };
  for (const Case& c : cases) {
    // The object under test is the only one in its scene, so its path always begins with
    // /objects/0.
    auto failure = loadText(std::string(R"({"name": "Bad", "objects": [)") + c.object + "]}");
    ASSERT_TRUE(failure) << c.object;
    EXPECT_THAT(*failure, HasSubstr(c.message)) << c.object;
  }
}

TEST_F(SceneFileTest, ATemplatesReferencesOutsideItResolveInTheSceneThatPlacesIt) {
  // Mixes both kinds of reference: /Harbour/Quay and /Harbour lie outside the template, while
  // /Hull/Mast and ./Mast lie inside it.
  assets.write("templates/Hull.json", R"({"name": "Hull", "components": [
      {"type": "Settings", "target": "/Harbour/Quay", "recorder": "/Hull/Mast",
       "targets": ["/Harbour", "./Mast"]}],
    "children": [{"name": "Mast", "components": [{"type": "Recorder"}]}]})");
  // Flagship comes before Harbour on purpose. Its target does not exist yet when the instance is
  // built, so the reference can be resolved only after the whole scene is there.
  auto failure = loadText(R"({"name": "Harbour scene", "objects": [
    {"name": "Flagship", "template": "Hull"},
    {"name": "Harbour", "children": [{"name": "Quay"}, {"name": "Pier"}]},
    {"name": "Sloop", "template": "Hull", "overrides": {".": {"Settings": {"target": "/Harbour/Pier"}}}}
  ]})");
  ASSERT_FALSE(failure) << *failure;
  Scene& scene = engine.scene();
  auto* flagship = scene.findPath("/Flagship")->getComponent<Settings>();
  EXPECT_EQ(flagship->target.get(), scene.findPath("/Harbour/Quay")) << "resolved in the scene, placed before it";
  EXPECT_EQ(flagship->recorder.get(), scene.findPath("/Flagship/Mast")->getComponent<Recorder>())
      << "a reference inside the template points into the copy";
  ASSERT_EQ(flagship->targets.size(), 2u);
  EXPECT_EQ(flagship->targets[0].get(), scene.findPath("/Harbour"));
  EXPECT_EQ(flagship->targets[1].get(), scene.findPath("/Flagship/Mast"));
  EXPECT_EQ(scene.findPath("/Sloop")->getComponent<Settings>()->target.get(), scene.findPath("/Harbour/Pier"))
      << "the scene's own override wins";

  // A copy spawned at run time has no scene file to resolve them in.
  SceneObject& spawned = scene.spawn(*engine.templates().find("Hull"));
  // The outside reference simply stays empty, even though the current scene does have a
  // /Harbour/Quay.
  EXPECT_EQ(spawned.getComponent<Settings>()->target.get(), nullptr);

  auto missing = loadText(R"({"name": "No harbour", "objects": [{"name": "Flagship", "template": "Hull"}]})");
  ASSERT_TRUE(missing);
  // When a scene lacks the object, the load fails instead. The path leads from the instance in the
  // scene through its template to the first Settings component and the field.
  EXPECT_THAT(*missing, HasSubstr("/objects/0/template/./Settings[0]/target"));
  EXPECT_THAT(*missing, HasSubstr("/Harbour/Quay"));
}

}  // namespace
}  // namespace bs::test
