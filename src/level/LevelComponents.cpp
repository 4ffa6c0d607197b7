#include "level/LevelComponents.h"

#include "level/ClickActions.h"
#include "level/GameManager.h"
#include "level/IslandInterfaceStandIn.h"
#include "level/MenuPause.h"
#include "level/ShowHide.h"
#include "level/buttonExit.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerLevelComponents(TypeRegistry& registry) {
  GameManager::registerType(registry);
  registry.add<MenuPause>("MenuPause").operation("PauseOn", &MenuPause::PauseOn).operation("PauseOff", &MenuPause::PauseOff);
  registry.add<buttonExit>("buttonExit").operation("ExitGame", &buttonExit::ExitGame);
  registry.add<IslandInterfaceStandIn>("IslandInterfaceStandIn")
      .field("gameOverUI", &IslandInterfaceStandIn::gameOverUI, "panel shown at game over; may be unset")
      .operation("GameOver", &IslandInterfaceStandIn::GameOver);
  registry.add<ClickActions>("ClickActions")
      .field("calls", &ClickActions::calls, "operations called in order by Run")
      .operation("Run", &ClickActions::Run);
  registry.add<ShowHide>("ShowHide")
      .field("target", &ShowHide::target, "object shown and hidden; unset: its own object")
      .operation("Show", &ShowHide::Show)
      .operation("Hide", &ShowHide::Hide)
      .operation("Toggle", &ShowHide::Toggle);
}

}  // namespace bs
