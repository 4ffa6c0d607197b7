/*
 * Keeps an interstitial advert in a cycle: onStart() requests one, ShowInterstitialAd() shows it
 * once loaded, and its Closed event releases it and requests the next. interstitialAd holds the
 * current advert's number, and letGo() sets it back to 0.
 */
#include "ads/viewReclama.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/GameSettings.h"

namespace bs {

void viewReclama::onStart() {
  if (const GameSettings* settings = services().settings) {
    appID = settings->advertAppId;
    interstitialAdID = settings->advertInterstitialUnit;
  }
  service_ = services().adverts;
  if (!service_) {
    noService_.write(scene().log(), object().path() + ": no advert service; no interstitial advert");
    return;
  }
  service_->initialize(appID);
  RequestinterstitialAd();
}

// Overwrites interstitialAd and the subscriptions without releasing them, so a caller with a live
// advert must call letGo() first, as HandleOnAdClosed() does.
void viewReclama::RequestinterstitialAd() {
  if (!service_) return;
  AdvertId advert = service_->create(AdvertKind::Interstitial, interstitialAdID);
  interstitialAd = static_cast<int>(advert);
  service_->load(advert, AdRequestBildung());
  // The handlers capture this, which is why onRemove() has to unsubscribe them.
  subscriptions_ = {
      service_->subscribe(advert, AdvertEvent::Loaded, [this](const AdvertNotice& a) { HandleOnAdLoaded(a); }),
      service_->subscribe(advert, AdvertEvent::Opening, [this](const AdvertNotice& a) { HandleOnAdOpening(a); }),
      service_->subscribe(advert, AdvertEvent::Closed, [this](const AdvertNotice& a) { HandleOnAdClosed(a); }),
  };
}

// An advert that is still loading is skipped, not queued: a later call has to try again.
void viewReclama::ShowInterstitialAd() {
  AdvertId advert = static_cast<AdvertId>(interstitialAd);
  if (service_ && service_->isLoaded(advert)) service_->show(advert);
}

void viewReclama::HandleOnAdClosed(const AdvertNotice&) {
  letGo();
  RequestinterstitialAd();
}

// No replacement follows: the Closed subscription goes too, and that event is what requests the
// next advert.
void viewReclama::DestroyInterstitialAd() { letGo(); }

void viewReclama::onRemove() { letGo(); }

void viewReclama::letGo() {
  // The zero check lets onRemove() follow DestroyInterstitialAd() without a second release.
  if (!service_ || interstitialAd == 0) return;
  for (AdvertSubscription& subscription : subscriptions_) {
    service_->unsubscribe(subscription);
    subscription = 0;
  }
  service_->release(static_cast<AdvertId>(interstitialAd));
  interstitialAd = 0;
}

void viewReclama::registerType(TypeRegistry& registry) {
  registry.add<viewReclama>("viewReclama")
      .state("interstitialAd", &viewReclama::interstitialAd, {"the current interstitial advert; 0 for none"})
      .state("appID", &viewReclama::appID, {"the advertising app identifier, from the settings at start"})
      .state("interstitialAdID", &viewReclama::interstitialAdID,
             {"the interstitial advert unit identifier, from the settings at start"})
      .field("rewardID", &viewReclama::rewardID, {"kept for the scene; nothing reads it"})
      .operation("ShowInterstitialAd", &viewReclama::ShowInterstitialAd)
      .operation("DestroyInterstitialAd", &viewReclama::DestroyInterstitialAd);
}

}  // namespace bs
