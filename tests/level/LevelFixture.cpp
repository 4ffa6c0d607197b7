/*
 * Gives each level test its own engine, with scenes, preferences and input that belong to the test
 * alone. Scenes are written into a temporary asset folder, loaded by name and advanced in frames
 * of fixed length. The player record and the language are shared by the whole process, so they are
 * reset both before and after a test.
 */
#include "level/LevelFixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/ComponentRegistration.h"
#include "app/LevelContract.h"
#include "localization/Languages.h"
#include "platform/audio/AudioService.h"
#include "platform/services/AdvertService.h"
#include "profile/Profile.h"

namespace bs::test {

// Components and the level contract are installed before any scene can load. The engine and
// Profile get plain pointers to members of this fixture, which therefore has to outlive the loaded
// scene.
LevelFixture::LevelFixture() {
  engine.log().setEcho(false);
  registerAllComponents(engine);
  LevelContract::install(engine);
  world.attach(engine);
  engine.services().input = &input;
  preferences = PreferenceStore::open(data.path(), engine.log()).store;
  engine.services().preferences = preferences.get();
  Profile::connect(preferences.get(), &engine.log());
  Profile::record() = PlResObj();
  Languages::current() = Lang();
  folder = AssetFolder(assets.root());
  engine.setAssets(&folder);
}

LevelFixture::~LevelFixture() {
  // Removal calls release their adverts while the service is still there.
  engine.unloadScene();
  engine.services().adverts = nullptr;
  // Profile would otherwise keep pointers to this test's store and log after they are gone.
  Profile::connect(nullptr, nullptr);
  Profile::record() = PlResObj();
  Languages::current() = Lang();
}

void LevelFixture::writeScene(const std::string& name, const std::string& json) const {
  assets.write("scenes/" + name + ".json", json);
}

void LevelFixture::writeTemplate(const std::string& name, const std::string& json) const {
  assets.write("templates/" + name + ".json", json);
}

void LevelFixture::load(const std::string& name) {
  auto failure = engine.loadSceneNow(name);
  // A failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_FALSE(failure) << *failure;
  frames(1);
}

// From here on scenes come from the repository, and those written with writeScene are no longer
// found.
void LevelFixture::useRepositoryAssets() {
  folder = AssetFolder(repositoryAssets());
  engine.setAssets(&folder);
}

void LevelFixture::writeTinyLevel(const std::string& name) { writeSceneFromFile(name, "contributing/tiny-level.json"); }

void LevelFixture::writeSceneFromFile(const std::string& name, const std::string& path) {
  // The scene gets the templates and language files beside it in the temporary folder.
  assets.copyFromRepository("templates");
  assets.copyFromRepository("Languages");
  std::ifstream in(repositoryAssets() / ".." / "tests" / path);
  ASSERT_TRUE(in) << "tests/" << path << " cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  writeScene(name, text.str());
}

void LevelFixture::useAdverts(const char* provider) {
  // The old scene goes first, while its advert service still exists. The caller has to load a
  // scene again afterwards.
  engine.unloadScene();
  adverts = AdvertService::forProvider(provider, engine.log());
  engine.services().adverts = adverts.get();
}

void LevelFixture::frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine.frame(kFrame);
    // As the application does: sound and advert events follow the frame, on real time.
    if (AdvertService* adverts = engine.services().adverts) adverts->update(kFrame);
    if (AudioService* audio = engine.services().audio) audio->update(kFrame);
    // Ends the input's frame last, after the engine has read it.
    input.endFrame();
  }
}

// One frame held and one released, so both the press and the release are seen.
void LevelFixture::tap(const std::string& action) {
  input.setHeld(action, true);
  frames(1);
  input.setHeld(action, false);
  frames(1);
}

// Rounding keeps a quotient such as 59.9999 at 60 frames instead of 59.
void LevelFixture::run(double seconds) { frames(static_cast<int>(std::llround(seconds / kFrame))); }

// Reads the saved copy, not the record in memory, so a change that was never saved is noticed.
PlResObj LevelFixture::stored() { return Profile::readStored(); }

// Sets the record in memory and saves it, so the two agree.
void LevelFixture::store(const PlResObj& record) {
  Profile::record() = record;
  ASSERT_TRUE(Profile::SaveProfile());
}

SceneObject& LevelFixture::object(const std::string& path) {
  SceneObject* found = scene().findPath(path);
  // Throwing ends the test with the missing path in the message, and callers get a reference they
  // need not check.
  if (!found) throw std::runtime_error("no object at " + path);
  return *found;
}

}  // namespace bs::test
