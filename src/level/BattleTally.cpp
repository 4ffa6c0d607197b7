/*
 * Each EnemySunk raises the count, redraws the label and then posts a notice. The count is drawn
 * once at start as well, so the label shows 0 before the first sinking.
 */
#include "level/BattleTally.h"

#include "level/NoticeFeed.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace bs {

void BattleTally::onStart() { showCount(); }

void BattleTally::EnemySunk() {
  ++sunk_;
  showCount();
  NoticeFeed::postTextIn(scene(), "notice.sunk");
}

void BattleTally::showCount() {
  // Without a label the count still goes up and stays readable through sunk().
  if (Label* label = txtSunk.get()) label->text = std::to_string(sunk_);
}

void BattleTally::registerType(TypeRegistry& registry) {
  registry.add<BattleTally>("BattleTally")
      .field("txtSunk", &BattleTally::txtSunk, "label showing the enemy ships sunk in this level")
      .state("sunkEnemyShips", &BattleTally::sunk_, {"enemy ships sunk since the level began", "count"})
      .operation("EnemySunk", &BattleTally::EnemySunk);
}

}  // namespace bs
