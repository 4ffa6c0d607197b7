#pragma once

#include <array>
#include <string>

#include "platform/core/OneTimeNote.h"
#include "platform/scene/Component.h"
#include "platform/services/AdvertService.h"

namespace bs {

class TypeRegistry;

// Keeps one interstitial advert loading or loaded from the start of the scene and shows it
// when asked (the island interface does as the player leaves a level). After each close the
// closed advert is released and a fresh one is asked for.
class viewReclama : public Component {
 public:
  int interstitialAd = 0;  // the advert's number with the service
  std::string appID;
  std::string interstitialAdID;
  int rewardID = 0;

  void onStart() override;
  void onRemove() override;

  void ShowInterstitialAd();
  void DestroyInterstitialAd();

  void HandleOnAdLoaded(const AdvertNotice& args) { (void)args; }
  void HandleOnAdOpening(const AdvertNotice& args) { (void)args; }
  // Unsubscribes from the closed advert, releases it, then asks for the next.
  void HandleOnAdClosed(const AdvertNotice& args);

  static void registerType(TypeRegistry& registry);

 private:
  void RequestinterstitialAd();
  static AdvertRequest AdRequestBildung() { return AdvertService::buildRequest(); }
  // Unsubscribes the three handlers, then releases the advert.
  void letGo();

  AdvertService* service_ = nullptr;
  std::array<AdvertSubscription, 3> subscriptions_{};
  OneTimeNote noService_;
};

}  // namespace bs
