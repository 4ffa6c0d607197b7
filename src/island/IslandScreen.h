#pragma once

#include "island/Resource.h"
#include "platform/scene/Handle.h"

namespace bs {

class BackgroundMusic;
class GameManager;
class Label;
class Scene;
class SceneObject;

// What the island's concerns show on alike: the level controller's stock labels and day, the
// island menu, the not-enough warning any purchase may give, the menu's line about the next
// building (any change of the stocks changes it), and the level's music and bell, which the
// menu, a game over and the exit stop. The handles are the island interface's registered
// fields.
class IslandScreen {
 public:
  Handle<GameManager> _gameManager;  // the level controller; found in the scene if unset
  Handle<SceneObject> _menuOstrov;   // the island menu panel
  Handle<SceneObject> _WarningNotRes;
  Handle<SceneObject> _bgMusic;
  Handle<BackgroundMusic> _musicPlayBG;  // may be unset
  Handle<Label> nextBuildingForecast;    // what the next building lacks and when it is covered
  Handle<SceneObject> _kolokolMusic;     // the bell, silenced with the music

  GameManager* level(const Scene& scene);
  // The level screen's label of a resource's stock; null without a level controller.
  Label* stockLabel(const Scene& scene, Resource resource);
  void refreshStock(const Scene& scene, Resource resource);
  void refreshAllStocks(const Scene& scene);
  // Start-up: the stored day on the level screen and in the level controller's count.
  void showStoredDay(const Scene& scene);
  void refreshForecast();
  void warnNotEnough();

  bool menuUp() const;
  // The menu shown; the music player stops while it is up.
  void openMenu();
  void closeMenu();
  void playMusic();
  // The music and the bell hidden (a game over, the exit).
  void silence();
};

}  // namespace bs
