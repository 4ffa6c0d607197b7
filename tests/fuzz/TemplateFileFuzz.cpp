// A template file as the game reads it on first use, then one copy spawned and run.
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTargets.h"
#include "platform/scene/Scene.h"

namespace bs::fuzz {

void fuzzTemplateFile(const std::uint8_t* data, std::size_t size) {
  FuzzGame& game = fuzzGame();
  game.writeAsset("templates/Fuzzed.json", std::string_view(reinterpret_cast<const char*>(data), size));
  // Read afresh: the library remembers what it read and what failed.
  game.engine.templates().clear();
  if (SceneObject* prototype = game.engine.templates().find("Fuzzed")) {
    game.engine.scene().spawn(*prototype, {0, 0, 0}, Quaternion::identity());
    game.frames(3);
  }
  game.engine.unloadScene();
  if (game.engine.quitRequested()) remakeFuzzGame();
}

}  // namespace bs::fuzz
