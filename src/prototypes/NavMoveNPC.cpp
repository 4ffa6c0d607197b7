/*
 * Looks up the chased object and its own navigation agent once at start, then hands the agent a
 * fresh destination each frame.
 */
#include "prototypes/NavMoveNPC.h"

#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "shared/Tags.h"

namespace bs {

void NavMoveNPC::onStart() {
  // There is no later search: if no such object exists at this point, the agent is given no
  // destination.
  playerToNav = Handle<SceneObject>(scene().findWithTag(Tags::kPlayer));
  agent_ = Handle<NavigationAgent>(getComponent<NavigationAgent>());
}

void NavMoveNPC::onFrame() {
  SceneObject* player = playerToNav.get();
  NavigationAgent* agent = agent_.get();
  if (player && agent) agent->setDestination(player->transform().position());
}

void NavMoveNPC::registerType(TypeRegistry& registry) {
  registry.add<NavMoveNPC>("NavMoveNPC")
      .state("playerToNav", &NavMoveNPC::playerToNav, "the object tagged Player, found when it starts");
}

}  // namespace bs
