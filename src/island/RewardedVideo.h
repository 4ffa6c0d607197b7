#pragma once

#include <string>

#include "ads/RewardedAdvert.h"
#include "platform/core/OneTimeNote.h"
#include "platform/scene/Handle.h"

namespace bs {

class Button;
class IslandScreen;
class Scene;

// The island menu's rewarded video: asked for at start-up, shown once a visit from its
// button, and paying 3 of each resource when watched to its end. The handles are the island
// interface's registered fields.
class RewardedVideo {
 public:
  static constexpr int kVideoReward = 3;  // of each resource, for a video watched to its end

  Handle<Button> butWatchVideo;  // looks used once the visit's one video has been shown
  int rewardedAd = 0;            // the rewarded video's number with the advert service
  std::string adUnitId;          // the rewarded advert unit, from the settings at start

  // Start-up: the video is made for the settings' unit and asked for; its events go to
  // `handlers`.
  void requestVideo(const Scene& scene, RewardedAdvertHandlers& handlers);
  void showVideo();
  // The video was watched to its end.
  void videoWatched(const Scene& scene, IslandScreen& screen);
  // The island is leaving the scene: what it holds of the advert service is let go.
  void release() { video_.release(); }

 private:
  RewardedAdvert video_;
  OneTimeNote noAdverts_;
};

}  // namespace bs
