#pragma once

#include "ads/RewardedAdvert.h"
#include "island/BoundaryWatch.h"
#include "island/ShipCare.h"
#include "platform/core/OneTimeNote.h"
#include "shared/Scenes.h"

namespace bs {

// The ship's care as the level has it: the boundary check; game over, which hides the
// ship's controls, the island menu, the music and the warning, disables the island-approach
// control, sets the hull to 0 with its explosion, shows the game-over panel with its cause
// and the visit's figures and stops game time (saving nothing); repair for timber; leaving
// the level, with the interstitial advert on the way out; and the rewarded video that pays
// 3 of each resource.
class PlayerServices : public ShipCare {
 public:
  static constexpr int kLevelSelectScene = Scenes::kLevelSelect;
  static constexpr int kVideoReward = 3;  // of each resource, for a video watched to its end

  void startUp(InterfaceOstrov& island) override;
  void requestVideo(InterfaceOstrov& island) override;
  void checkBoundary(InterfaceOstrov& island) override { boundary_.check(island); }
  void gameOver(InterfaceOstrov& island, Loss loss) override;
  void repair(InterfaceOstrov& island) override;
  void leaveLevel(InterfaceOstrov& island) override;
  void showVideo(InterfaceOstrov& island) override;
  void videoWatched(InterfaceOstrov& island) override;
  void shutDown(InterfaceOstrov&) override { video_.release(); }

 private:
  void showGameOverPanel(InterfaceOstrov& island, Loss loss);
  // The text key of the panel's cause: out of the sea, or sunk by gunfire or on a hazard.
  static const char* causeKey(InterfaceOstrov& island, Loss loss);

  BoundaryWatch boundary_;
  RewardedAdvert video_;
  OneTimeNote noAdverts_, noHelm_;
};

}  // namespace bs
