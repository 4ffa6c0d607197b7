#pragma once

#include <optional>
#include <vector>

#include "platform/services/AdvertService.h"

namespace bs {

// The game's own adverts, for its levels, drawn by the game over whatever scene is current
// (see onScreen). A load completes after a short while; an interstitial may be closed after
// a few seconds; a rewarded one may be skipped after the same few seconds but pays only when
// watched to its end. Everything runs on real time, so a pause or a scene change does not
// cut an advert short.
class HouseAdverts : public AdvertService {
 public:
  static constexpr float kLoadSeconds = 1.0f;          // real seconds from a load to its advert
  static constexpr float kSkippableAfter = 5.0f;       // real seconds before the close button
  static constexpr float kInterstitialSeconds = 5.0f;  // an interstitial's whole length
  static constexpr float kRewardedSeconds = 15.0f;     // what must be watched for the reward
  static constexpr int kCreatives = 7;                 // one advert for each level

  using AdvertService::AdvertService;

  std::string_view name() const override { return "house"; }
  const AdvertOnScreen* onScreen() const override { return onScreen_ ? &*onScreen_ : nullptr; }
  void closeOnScreen() override;

 protected:
  void startLoading(const Advert& advert) override;
  void startShowing(const Advert& advert) override;
  void advance(float realSeconds) override;
  void forget(AdvertId advert) override;

 private:
  struct Loading {
    AdvertId advert;
    float remaining;
  };
  std::vector<Loading> loading_;
  std::optional<AdvertOnScreen> onScreen_;
  int shown_ = 0;
};

}  // namespace bs
