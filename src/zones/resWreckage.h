#pragma once

#include <string>

#include "level/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs {

class GameManager;
class TypeRegistry;

// A wreck at sea. The player's ship or the escort sailing into it counts a wreck taken in
// the profile, reports the count before it to the leaderboard (when signed in), asks the
// level controller for the wreck-find panel, stops game time and springs its ambush: two
// hidden enemy ships appear and the level's enemy count rises by 2. It acts once.
class resWreckage : public Component {
 public:
  static inline PlResObj& plresobj = Profile::record();

  Handle<GameManager> _openMenuRes;  // the level controller; unset: found in the scene
  Handle<SceneObject> posEnemy1;     // first ambush ship, hidden until the pickup
  Handle<SceneObject> posEnemy2;     // second ambush ship
  int takeWreckAmbush = 0;           // the score last reported
  std::string leaderboard = "days_survived";  // the same leaderboard as the day count

  void onStart() override;
  void onTriggerEnter(SceneObject& other) override { pickUp(other); }
  void onTriggerStay(SceneObject& other) override { pickUp(other); }

  bool taken() const { return taken_; }

  static void registerType(TypeRegistry& registry);

 private:
  void pickUp(SceneObject& other);

  bool taken_ = false;
  OneTimeNote noController_;
};

}  // namespace bs
