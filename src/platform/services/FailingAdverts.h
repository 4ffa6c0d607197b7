#pragma once

#include "platform/services/AdvertService.h"

namespace bs {

// A service where no advert ever loads: every load fails with a message, so the game's
// handling of failed adverts can be seen.
class FailingAdverts : public AdvertService {
 public:
  static constexpr const char* kLoadFailure = "no advert could be loaded (the fail provider refuses every load)";
  static constexpr const char* kShowFailure = "no advert can be shown (the fail provider refuses every show)";

  using AdvertService::AdvertService;

  std::string_view name() const override { return "fail"; }

 protected:
  void startLoading(const Advert& advert) override { reportEvent(advert.id, AdvertEvent::FailedToLoad, kLoadFailure); }
  void startShowing(const Advert& advert) override { reportEvent(advert.id, AdvertEvent::FailedToShow, kShowFailure); }
};

}  // namespace bs
