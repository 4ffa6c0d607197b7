#pragma once

#include <string>

#include "autopilot/AutopilotGunnery.h"
#include "autopilot/AutopilotHelm.h"
#include "autopilot/AutopilotIsland.h"
#include "autopilot/PointerPress.h"

namespace bs {

class Boundary;
class Engine;
class Input;
class NavigationWorld;
class Scene;
class SceneObject;
class WidgetSystem;

// A player bot that plays the running game through a player's own controls: presses at
// the middle of drawn buttons through the widget system's pointer path, and the key map's
// actions on Input. It reads what a player sees (ships, finds and the island where they
// are, the labels, which buttons are up) and plans its sailing on the navigation mesh.
// From the main menu it starts play, takes the day's reward, plays the first level not won,
// gathers finds, fights, repairs, raises the buildings in order (trading once for a single
// shortfall) and goes on to the next level. Its choices depend only on what it sees, so at
// a fixed seed, frame time and clock a run is the same every time.
class Autopilot {
 public:
  Autopilot(Engine& engine, WidgetSystem& widgets, Input& input, NavigationWorld* sea);

  // Called before each frame: looks and acts.
  void beforeFrame();
  // Lets go of every key it holds (control goes back to the player).
  void release();

  static constexpr float kRepairBelow = 45.0f;  // hull points at which it sails home to mend

 private:
  void mainMenu(Scene& scene);
  void levelSelect(Scene& scene);
  void level(Scene& scene);
  // A panel over play (a find, a notice, the game over, an advert, the pause): answered.
  bool answerPanels(Scene& scene);
  bool pressPath(Scene& scene, const std::string& path);
  bool pressObject(Scene& scene, SceneObject* object);
  // The advert over the game, closed through its own button.
  bool closeAdvert(Scene& scene);
  SceneObject* nearestEnemy(Scene& scene, Vector3 at) const;
  SceneObject* nearestFind(Scene& scene, Vector3 at) const;
  // Whether the water ahead on a heading is free of land and well inside the buoys' ring.
  bool clearAhead(Vector3 at, float heading, const Boundary* edge) const;
  // What it does now; each change is a line of the log (read by a person watching).
  void say(const std::string& what);

  Engine& engine_;
  WidgetSystem& widgets_;
  Input& input_;
  NavigationWorld* sea_;
  PointerPress pointer_;
  AutopilotHelm helm_;
  AutopilotGunnery gunnery_;
  AutopilotIsland island_;
  std::string sceneName_;
  int wait_ = 0;
  int repairPause_ = 0;
  bool wreckOpened_ = false;
  bool findOpened_ = false;  // frames before the next press on screens that change after one
  std::string doing_;
};

}  // namespace bs
