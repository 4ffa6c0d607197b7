#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/store/AssetFolder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/WidgetSystem.h"
#include "support/TestAssets.h"

namespace bs::fuzz {

// The game as it runs headless (physics, navigation, every component type, the save
// notice, a preference store connected to the profile), over a private copy of the
// repository's assets that a fuzz input may be written into.
class FuzzGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  FuzzGame();
  ~FuzzGame();
  FuzzGame(const FuzzGame&) = delete;
  FuzzGame& operator=(const FuzzGame&) = delete;

  // Writes a file of the private asset copy ("scenes/fuzz.json").
  void writeAsset(std::string_view relativePath, std::string_view bytes) const;
  void frames(int count);
  // A fresh, empty store in place of the old one, so one input's saves never reach the next.
  void freshStore();

  PhysicsWorld physics;  // before the engine: it outlives the scenes
  NavigationWorld navigation;
  Engine engine;
  Input input;
  WidgetSystem widgets;
  std::unique_ptr<PreferenceStore> store;

 private:
  test::TestAssets assets_;
  test::TempFolder data_;
  AssetFolder folder_;
  int storeGeneration_ = 0;
};

// The one game of a fuzz run, made on first use; remade when an input made it quit.
FuzzGame& fuzzGame();
void remakeFuzzGame();
// Before the process ends (libFuzzer ends it without: the game is then left to the exit).
void shutDownFuzzGame();

}  // namespace bs::fuzz
