/*
 * Hands the caller's registry to each advert component's own registerType; a further component
 * type needs its line here.
 */
#include "ads/AdsComponents.h"

#include "ads/HouseAdvertPanel.h"
#include "ads/rewardVideoAd.h"
#include "ads/viewReclama.h"

namespace bs {

void registerAdsComponents(TypeRegistry& registry) {
  viewReclama::registerType(registry);
  rewardVideoAd::registerType(registry);
  HouseAdvertPanel::registerType(registry);
}

}  // namespace bs
