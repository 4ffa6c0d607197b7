#pragma once

#include "island/VisitFigures.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace bs {

class Boundary;
class Button;
class Engine;
class IslandScreen;
class Label;
class MovePlayerController;
class Scene;
class SceneObject;

// What the island does for the player's ship: the sea boundary checked once a second of game
// time; game over, which hides the ship's controls, the island menu, the music and the
// warning, disables the island-approach control, sets the hull to 0 with its explosion,
// shows the game-over panel with its cause and the visit's figures (VisitFigures) and stops
// game time (saving nothing); the pause, which a lost level never leaves; and repair for
// timber (Repair). The handles are the island interface's registered fields.
class ShipServices {
 public:
  enum class Loss { Sunk, OutOfSea };

  Handle<MovePlayerController> _movePlayerController;  // found in the scene if unset
  Handle<SceneObject> ship;                            // the ship measured; unset: the controller's object
  Handle<Boundary> boundary;                           // unset: no boundary check
  Handle<SceneObject> warningUI, gameOverUI, _menuNavShip;
  Handle<Button> butOpenMenuOstrov;  // the island-approach control, disabled at game over
  Handle<Label> txtGameOverCause, txtVisitDays, txtVisitSunk, txtVisitWrecks;
  Handle<SceneObject> _WarningHealthPlayer;

  // Start-up: the game-over panel hidden.
  void startUp();
  // Start-up, on the loaded profile: this visit's figures count from here.
  void beginVisit();
  // Run by the island component, stopped with it: the boundary check once a second of game
  // time. The wait stands still while time is stopped (the island menu, a pause, a game over).
  Routine watchBoundary(const Scene& scene, IslandScreen& screen);
  // One check of the ship against the sea boundary: the warning beyond its radius, the level
  // lost beyond the destroy radius.
  void checkBoundary(const Scene& scene, IslandScreen& screen);
  // The level is lost; the first loss names the cause on the panel.
  void endLevel(const Scene& scene, IslandScreen& screen, Loss loss);
  void repair(const Scene& scene, IslandScreen& screen);
  void pause(Engine& engine);
  void resume(Engine& engine);

  bool lost() const { return gameOvers_ > 0; }
  int gameOvers() const { return gameOvers_; }
  const VisitFigures& visit() const { return visit_; }

 private:
  MovePlayerController* helm(const Scene& scene);
  void gameOver(const Scene& scene, IslandScreen& screen, Loss loss);
  void showGameOverPanel(const Scene& scene, Loss loss);
  // The text key of the panel's cause: out of the sea, or sunk by gunfire or on a hazard.
  const char* causeKey(const Scene& scene, Loss loss);

  VisitFigures visit_;
  int gameOvers_ = 0;
  OneTimeNote noShip_, noHelm_;
};

}  // namespace bs
