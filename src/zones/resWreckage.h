#pragma once

#include <string>

#include "profile/PlResObj.h"
#include "profile/Profile.h"
#include "zones/FindPickup.h"

namespace bs {

class TypeRegistry;

// A wreck at sea: picked up, it counts a wreck taken in the profile, reports the count
// before it to the leaderboard (when signed in), asks for the wreck-find panel and springs
// its ambush: two hidden enemy ships appear and the level's enemy count rises by 2.
class resWreckage : public FindPickup {
 public:
  static inline PlResObj& plresobj = Profile::record();

  Handle<SceneObject> posEnemy1;  // first ambush ship, hidden until the pickup
  Handle<SceneObject> posEnemy2;  // second ambush ship
  int takeWreckAmbush = 0;        // the score last reported
  std::string leaderboard;

  static void registerType(TypeRegistry& registry);

 protected:
  void pickUp(GameManager& level) override;
  const char* noticeKey() const override { return "notice.wreck"; }
};

}  // namespace bs
