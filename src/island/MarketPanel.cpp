#include "island/MarketPanel.h"

#include "island/IslandScreen.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WriteLabel.h"
#include "profile/Profile.h"

namespace bs {

namespace {

void setClickable(const Handle<Button>& button, bool clickable) {
  if (Button* target = button.get()) target->clickable = clickable;
}

// The picture of a resource (or of nothing), or none when the scene gave fewer.
void showChoice(const Handle<Picture>& picture, const std::vector<std::string>& images, Resource resource) {
  std::size_t at = static_cast<std::size_t>(Resources::index(resource));
  if (Picture* target = picture.get()) target->image = at < images.size() ? images[at] : std::string();
}

}  // namespace

void MarketPanel::reload() {
  Profile::LoadProfile();
  market_.dropTrade();
}

void MarketPanel::startUp() { setClickable(butSalesRes, false); }

void MarketPanel::pickGive(const Scene& scene, IslandScreen& screen, Resource resource) {
  setClickable(butSalesRes, false);
  market_.pickGive(resource);
  showChoice(butActionRes, butImgResMarket, resource);
  // The stock as the level screen last showed it.
  const Label* shown = screen.stockLabel(scene, resource);
  write(textActionSales, shown ? shown->text : std::to_string(Resources::stockIn(Profile::record(), resource)));
}

void MarketPanel::pickReceive(Resource resource) {
  setClickable(butSalesRes, false);
  market_.pickReceive(resource);
  showChoice(butItogRes, butImgResMarket, resource);
  reload();
  std::optional<int> offer = market_.wholeStockOffer(Profile::record());
  if (!offer) {
    show(_warningEnterRes, true);
    return;
  }
  write(textItogResSales, std::to_string(*offer));
}

void MarketPanel::moveSlider(float value) {
  show(zvukMonet, false);
  reload();
  const PlResObj& record = Profile::record();
  Market::Movement movement = market_.moveSlider(record, value);
  if (movement.sellable) {
    Resource given = Resources::kAll[static_cast<std::size_t>(market_.give())];
    if (Slider* slider = sliderSalesRes.get()) slider->maxValue = static_cast<float>(Resources::stockIn(record, given));
    setClickable(butSalesRes, true);
  }
  write(textActionSales, formatNumber(value));
  if (movement.shownResult) write(textItogResSales, std::to_string(*movement.shownResult));
  marketCurSalesRes = market_.lastResult();
}

void MarketPanel::sell(const Scene& scene, IslandScreen& screen) {
  if (market_.give() == market_.receive()) {
    show(menuFinishActionMarket, true);
    return;
  }
  // Checked against the stored stocks, not the record as some earlier operation left it.
  Profile::LoadProfile();
  Market::Sale sale = market_.sell(Profile::record());
  setClickable(butSalesRes, false);
  if (sale == Market::Sale::Refused) {
    screen.warnNotEnough();
    return;
  }
  // Shown afresh, so the coin sound plays even if the last sale's sound object is still up.
  show(zvukMonet, false);
  show(zvukMonet, true);
  Profile::SaveProfile();
  screen.refreshAllStocks(scene);
  screen.refreshForecast();
}

}  // namespace bs
