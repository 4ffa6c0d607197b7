/*
 * Keeps one headless game alive across fuzz inputs, built when fuzzGame is first called. The
 * constructor wires the subsystems into the engine and ends by opening a store. After that
 * freshStore swaps only the store, while remakeFuzzGame replaces the whole game.
 */
#include "fuzz/FuzzGame.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "app/ComponentRegistration.h"
#include "localization/Languages.h"
#include "platform/physics/ColliderFootprint.h"
#include "profile/Profile.h"
#include "profile/ProfileComponents.h"

namespace bs::fuzz {

namespace fs = std::filesystem;

FuzzGame::FuzzGame() {
  // The game's log lines on stderr only when asked: most inputs are meant to fail.
  engine.log().setEcho(std::getenv("BROADSIDE_FUZZ_VERBOSE") != nullptr);
  fs::copy(test::repositoryAssets(), assets_.root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  folder_ = AssetFolder(assets_.root());
  engine.setAssets(&folder_);
  physics.attach(engine);
  navigation.setObstacleShapes([this](const SceneObject& shape, std::vector<std::vector<Vector3>>& out) {
    ColliderFootprint::append(shape, &physics, out);
  });
  navigation.setCacheFolder(data_.path() / "navmesh-cache");
  navigation.attach(engine);
  engine.services().input = &input;
  engine.services().widgets = &widgets;
  engine.clock().set(*Clock::parse("2026-01-01T00:00:00Z"));
  registerAllComponents(engine);
  addSaveNoticeToScenes(engine);
  freshStore();
}

// Profile's connection and record are static and outlive this object, so they are reset here,
// before the store member is destroyed.
FuzzGame::~FuzzGame() {
  engine.unloadScene();
  Profile::connect(nullptr, nullptr);
  Profile::record() = PlResObj();
}

void FuzzGame::freshStore() {
  // Profile and the engine services hold raw pointers to the store, so both let go before it is
  // destroyed.
  Profile::connect(nullptr, nullptr);
  engine.services().preferences = nullptr;
  store.reset();
  fs::path folder = data_.path() / ("store" + std::to_string(++storeGeneration_));
  std::error_code ignored;
  // Each store gets its own folder and the previous one is deleted: the first call opens store1
  // and tries to remove store0, whose absence is no error.
  fs::remove_all(data_.path() / ("store" + std::to_string(storeGeneration_ - 1)), ignored);
  fs::create_directories(folder);
  PreferenceStore::Options options;
  options.clock = &engine.clock();
  auto opened = PreferenceStore::open(folder, engine.log(), options);
  if (!opened.ok()) throw std::runtime_error(opened.error);
  store = std::move(opened.store);
  store->setWait(4);
  engine.services().preferences = store.get();
  Profile::connect(store.get(), &engine.log());
  Profile::record() = PlResObj();
}

void FuzzGame::writeAsset(std::string_view relativePath, std::string_view bytes) const {
  std::ofstream out(assets_.root() / fs::path(std::string(relativePath)), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FuzzGame::frames(int count) {
  for (int i = 0; i < count && !engine.quitRequested(); ++i) {
    engine.frame(kFrame);
    input.endFrame();
  }
}

namespace {
// Not a static object: its destructor would run after class-wide state it uses is gone.
FuzzGame* current = nullptr;
}  // namespace

FuzzGame& fuzzGame() {
  if (!current) current = new FuzzGame();
  return *current;
}

void remakeFuzzGame() {
  // The old game must go first: its destructor disconnects the static Profile, which would cut off
  // a new game's store. References from fuzzGame dangle afterwards.
  shutDownFuzzGame();
  current = new FuzzGame();
}

void shutDownFuzzGame() {
  delete current;
  current = nullptr;
}

}  // namespace bs::fuzz
