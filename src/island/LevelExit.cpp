#include "island/LevelExit.h"

#include "ads/viewReclama.h"
#include "island/IslandScreen.h"
#include "island/LevelProgress.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "profile/Profile.h"

namespace bs {

void LevelExit::leave(const Scene& scene, IslandScreen& screen) {
  Profile::LoadProfile();
  LevelProgress::keepSnapshot(Profile::record());
  Profile::SaveProfile();
  screen.silence();
  // Not loaded yet (or never): the exit goes on without it.
  if (viewReclama* adverts = _viewReclama.get()) adverts->ShowInterstitialAd();
  scene.engine().loadScene(kLevelSelectScene);
}

}  // namespace bs
