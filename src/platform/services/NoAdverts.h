#pragma once

#include "platform/core/OneTimeNote.h"
#include "platform/services/AdvertService.h"

namespace bs {

// No advertising service at all: adverts are made and released as usual, but none ever
// loads and no event is reported, so the game runs exactly as it does when no advert is
// available.
class NoAdverts : public AdvertService {
 public:
  using AdvertService::AdvertService;

  std::string_view name() const override { return "none"; }

 protected:
  void startLoading(const Advert&) override { quiet_.write(log(), prefix() + "no advert service; no advert loads"); }
  void startShowing(const Advert&) override {}

 private:
  OneTimeNote quiet_;
};

}  // namespace bs
