/*
 * Keeps three elevation buttons in step with the fire-control panel. onStart writes the damage
 * texts once and saves each badge's colour; onFrame then reads the panel's shot type, turns it
 * into a button index and restyles marks, faces and badges. The lists may be shorter than three or
 * hold empty handles, since each access is checked.
 */
#include "player/ElevationIndicator.h"

#include <array>

#include "localization/GameTexts.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "player/FirePlayerGunsController.h"
#include "player/YadroPlayer.h"

namespace bs {

// Any type other than low or long, the normal one included, falls to button 0.
int ElevationIndicator::buttonOf(int shotType) {
  if (shotType == FirePlayerGunsController::kLowShot) return 1;
  if (shotType == FirePlayerGunsController::kLongShot) return 2;
  return 0;
}

void ElevationIndicator::onStart() {
  if (!fireControl) fireControl = scene().findComponent<FirePlayerGunsController>(true);
  writeDamages();
  // A missing label still adds an entry, so labelColors_ keeps the same indices as damageLabels.
  for (const Handle<Label>& label : damageLabels) labelColors_.push_back(label ? label->color : Color::white());
}

void ElevationIndicator::writeDamages() {
  const YadroPlayer* shot = ball.prototype() ? ball.prototype()->getComponent<YadroPlayer>() : nullptr;
  if (!shot) return;
  // In button order, which matches shot types 0, 1 and 2.
  const std::array<float, kButtons> damages = {shot->damage, shot->damage2, shot->damage3};
  std::string format = GameTexts::current().get("gun.damage");
  for (std::size_t i = 0; i < damageLabels.size() && i < damages.size(); ++i) {
    Label* label = damageLabels[i].get();
    if (!label) continue;
    std::string text = format;
    // Replaces the first "{n}", three characters long, with the number; a format without it is
    // shown unchanged.
    if (std::size_t at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, formatNumber(damages[i]));
    label->text = text;
  }
}

void ElevationIndicator::onFrame() {
  FirePlayerGunsController* panel = fireControl.get();
  // Without a panel the normal shot is assumed, so the short button shows as chosen.
  int chosen = buttonOf(panel ? panel->typeYadro : FirePlayerGunsController::kNormalShot);
  for (int i = 0; i < kButtons; ++i) {
    auto index = static_cast<std::size_t>(i);
    if (index < chosenMarks.size()) show(chosenMarks[index], i == chosen);
    if (index < faces.size()) {
      if (Picture* face = faces[index].get()) face->tint = i == chosen ? Color::white() : dimmedTint;
    }
    if (index < damageLabels.size() && index < labelColors_.size()) {
      if (Label* label = damageLabels[index].get()) {
        // Dims from the saved colour, not the current one; otherwise the badge would darken
        // further every frame. With the default tint, a red of 1.0 stays at 0.55.
        label->color = i == chosen ? labelColors_[index] : labelColors_[index] * dimmedTint;
      }
    }
  }
}

void ElevationIndicator::registerType(TypeRegistry& registry) {
  using E = ElevationIndicator;
  registry.add<E>("ElevationIndicator")
      .field("fireControl", &E::fireControl, "the fire-control panel whose preset is shown; found when unset")
      .field("ball", &E::ball, "the player's cannonball template, whose damages the badges show")
      .field("chosenMarks", &E::chosenMarks, "the mark shown on the chosen button: short, middle, long")
      .field("faces", &E::faces, "the buttons' pictures, dimmed unless chosen: short, middle, long")
      .field("damageLabels", &E::damageLabels, "the badges with each preset's damage: short, middle, long")
      .field("dimmedTint", &E::dimmedTint, "tint of the buttons not chosen");
}

}  // namespace bs
