#pragma once

#include <string>
#include <vector>

#include "island/Tavern.h"
#include "platform/scene/Handle.h"

namespace bs {

class Button;
class IslandScreen;
class Label;
class Picture;
class Scene;
class SceneObject;

// The tavern panel of the island menu: the six crews' buttons, the values and price of the
// crew looked at, the hire button, the hired crew's picture and values, and the tavern's
// rules (Tavern). The handles are the island interface's registered fields.
class TavernPanel {
 public:
  std::vector<std::string> ImgSkillsTeam = std::vector<std::string>(6);  // crew pictures in crew order
  Handle<Picture> _imgSkillsTeam, _imgCurrentTeam;                       // the crew looked at, the crew hired
  Handle<Button> butEmployTeam;
  std::vector<Handle<Button>> butSkillsTeam = std::vector<Handle<Button>>(6);  // the crews' buttons
  Handle<Label> textSkillsTeamMove, textSkillsTeamRotate, textSkillsTeamReload;
  Handle<Label> _costSkillsTeamFerm, _costSkillsTeamGold;
  Handle<SceneObject> _panelTeamSkills;
  Handle<Label> panTeamSkillMove, panTeamSkillRotate, panTeamSkillReload;
  Handle<SceneObject> _WarningTeamExist;

  // Start-up: nothing looked at yet, so nothing to hire.
  void startUp();
  // Start-up, on the loaded profile: its hired crew is shown and its values written and saved.
  void restoreHired();
  void lookAtCrew(int index);
  // The checks of a hire made before the profile is loaded: false (with the notice of the
  // crew already shown as hired) when the hire goes no further.
  bool mayHire();
  // On the loaded profile: pays for the crew looked at, or shows the not-enough warning.
  void hire(const Scene& scene, IslandScreen& screen);
  void toggleHiredValues();
  // While the menu is up: the crews the stock does not pay for look unavailable.
  void showAvailability();

 private:
  void showHiredCrew();

  Tavern tavern_;
};

}  // namespace bs
