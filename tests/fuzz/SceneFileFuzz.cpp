// A scene file as the game loads it: read, checked, built, and a few frames run live.
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTargets.h"

namespace bs::fuzz {

void fuzzSceneFile(const std::uint8_t* data, std::size_t size) {
  FuzzGame& game = fuzzGame();
  game.writeAsset("scenes/fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
  if (!game.engine.loadSceneNow("fuzz")) game.frames(3);
  game.engine.unloadScene();
  if (game.engine.quitRequested()) remakeFuzzGame();
}

}  // namespace bs::fuzz
