#pragma once

#include <string>

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace bs {

class GameManager;

// A find at sea (a resource spot, a wreck) that the player's ship or the escort picks up by
// sailing into it, every physics step it overlaps until it is taken: it acts once, asks the
// level controller for its panel, stops game time and takes itself away. What the find does
// beside that is the subclass's.
class FindPickup : public Component {
 public:
  Handle<GameManager> _openMenuRes;  // the level controller; unset: found in the scene

  void onStart() override;
  void onTriggerEnter(SceneObject& other) override { touch(other); }
  void onTriggerStay(SceneObject& other) override { touch(other); }

  bool taken() const { return taken_; }

 protected:
  // Counts the find and asks for its panel; time is stopped and the find removed after.
  virtual void pickUp(GameManager& level) = 0;
  // The key of the notice the level screen shows for it.
  virtual const char* noticeKey() const = 0;

  bool taken_ = false;

 private:
  void touch(SceneObject& other);

  OneTimeNote noController_;
};

}  // namespace bs
