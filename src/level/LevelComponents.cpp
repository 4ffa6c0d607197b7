/*
 * Enters the level's component types in the type registry in one call, so that scene data can name
 * them. Types with fields or state of their own bring a registerType and are only called here;
 * four small button components are described in place, with their operations and fields.
 */
#include "level/LevelComponents.h"

#include "level/BattleTally.h"
#include "level/ClickActions.h"
#include "level/DamageNumbers.h"
#include "level/DayPhaseIcon.h"
#include "level/FirstPlayHints.h"
#include "level/FloatingNumber.h"
#include "level/GameManager.h"
#include "level/MapLegend.h"
#include "level/MapMark.h"
#include "level/MenuPause.h"
#include "level/Minimap.h"
#include "level/NoticeFeed.h"
#include "level/ShowHide.h"
#include "level/buttonExit.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

void registerLevelComponents(TypeRegistry& registry) {
  GameManager::registerType(registry);
  NoticeFeed::registerType(registry);
  FirstPlayHints::registerType(registry);
  BattleTally::registerType(registry);
  DamageNumbers::registerType(registry);
  FloatingNumber::registerType(registry);
  DayPhaseIcon::registerType(registry);
  MapMark::registerType(registry);
  MapLegend::registerType(registry);
  Minimap::registerType(registry);
  // Operations are bound by name, so the strings here and below must stay equal to what scene data
  // calls.
  registry.add<MenuPause>("MenuPause").operation("PauseOn", &MenuPause::PauseOn).operation("PauseOff", &MenuPause::PauseOff);
  registry.add<buttonExit>("buttonExit").operation("ExitGame", &buttonExit::ExitGame);
  registry.add<ClickActions>("ClickActions")
      .field("calls", &ClickActions::calls, "operations called in order by Run")
      .operation("Run", &ClickActions::Run);
  // Show, Hide and Toggle act on target, or on the component's own object when it is unset.
  registry.add<ShowHide>("ShowHide")
      .field("target", &ShowHide::target, "the object shown and hidden; unset: this component's own object")
      .operation("Show", &ShowHide::Show)
      .operation("Hide", &ShowHide::Hide)
      .operation("Toggle", &ShowHide::Toggle);
}

}  // namespace bs
