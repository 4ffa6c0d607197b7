#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bs {

class Engine;
class Scene;

// What every level scene must hold to be played: the level controller and the island
// interface, the player's ship with both gun groups, the camera, the sea and its water, the
// island with its buildings, lamp and salute point, the zones the island works through, the
// escort's places, the screen, the boundary, the spawner, the adverts and the music. It is
// checked as each level scene (2 to 8) loads, so a level that loads is a level that plays;
// a lack fails the load naming the file and what is missing.
class LevelContract {
 public:
  struct Term {
    const char* what;  // as the error names it: "the port site (a CheckPosPlayerPort zone)"
    // Empty when the scene has it; else what was found instead.
    std::function<std::string(const Scene&)> lacking;
  };
  static const std::vector<Term>& terms();

  // Every lack of a level scene, one line each; empty when it has all it needs.
  static std::vector<std::string> check(const Scene& scene);
  // Installs the check on the engine's scene loads, for the level scenes only, and the check
  // that every scene's land (Landmass) can be made.
  static void install(Engine& engine);
};

}  // namespace bs
