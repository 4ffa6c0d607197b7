/*
 * Registers the front end's component types in two ways: three classes bring their own
 * registerType, while LeaderboardPanel and ControlsHelp declare none and are described here. A
 * field added to either of those two must be added to its list here to be registered.
 */
#include "frontend/FrontendComponents.h"

#include "frontend/ControlsHelp.h"
#include "frontend/LeaderboardPanel.h"
#include "frontend/MainMenu.h"
#include "frontend/OptionsGame.h"
#include "frontend/StartGame.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerFrontendComponents(TypeRegistry& registry) {
  MainMenu::registerType(registry);
  OptionsGame::registerType(registry);
  StartGame::registerType(registry);
  // Written outside the class, so it can name only public members; the table last shown is private
  // and stays unregistered.
  registry.add<LeaderboardPanel>("LeaderboardPanel")
      .field("panel", &LeaderboardPanel::panel, "the leaderboard panel, shown with the scores")
      .field("daysRows", &LeaderboardPanel::daysRows, "one label per day-count score, best first")
      .field("wrecksRows", &LeaderboardPanel::wrecksRows, "one label per wreck-count score, best first")
      .operation("Close", &LeaderboardPanel::Close);
  registry.add<ControlsHelp>("ControlsHelp")
      .field("actions", &ControlsHelp::actions, "input action names, one row each")
      .field("actionLabels", &ControlsHelp::actionLabels, "label of each row's action name")
      .field("keyLabels", &ControlsHelp::keyLabels, "label of each row's keys")
      .field("padLabels", &ControlsHelp::padLabels, "label of each row's gamepad controls");
}

}  // namespace bs
