#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class SceneObject;

// What the level, the player's ship and the escort ask of the island interface
// (InterfaceOstrov, in the island folder): ending the level when the ship is lost, and the
// port's side of the escort: its berth, start and patrol point, the home order it gives
// itself when badly hit, and the refresh of the escort display.
class IslandInterface : public Component {
 public:
  Handle<SceneObject> posShipUnit1;       // the escort's home berth
  Handle<SceneObject> posShipUnitStart;   // where it starts at level start and waits out of service
  Handle<SceneObject> posShipUnitPatrol;  // the point its patrol sails to

  virtual void GameOver() = 0;
  // Stores and saves the home order and passes it to the escort.
  virtual void SelectTargetShipUnitTOHOME() = 0;
  // Shows the escort in or out of service as the stored profile has it and re-issues its order.
  virtual void destroyInfoUnitShip() = 0;
};

}  // namespace bs
