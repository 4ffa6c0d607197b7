#pragma once

#include <string>
#include <vector>

#include "island/Market.h"
#include "island/Resource.h"
#include "platform/scene/Handle.h"

namespace bs {

class Button;
class IslandScreen;
class Label;
class Picture;
class Scene;
class SceneObject;
class Slider;

// The market panel of the island menu: the give and receive pictures, the slider and its
// labels, the sell button, and the market's rules (Market) with the trade the slider last
// computed. The handles are the island interface's registered fields.
class MarketPanel {
 public:
  std::vector<std::string> butImgResMarket = std::vector<std::string>(6);  // Ferm..Gold, then nothing
  Handle<Picture> butActionRes, butItogRes;                                // the give and receive choices
  Handle<Label> textActionSales, textItogResSales;
  Handle<Slider> sliderSalesRes;
  Handle<Button> butSalesRes;
  Handle<SceneObject> zvukMonet;  // its sound plays each time it is shown
  Handle<SceneObject> menuFinishActionMarket, _warningEnterRes;
  int marketCurSalesRes = 0;

  // An island operation loads the stored profile: a trade computed against the stocks as
  // they were before is dropped.
  void reload();
  // Start-up: nothing to sell yet.
  void startUp();
  void pickGive(const Scene& scene, IslandScreen& screen, Resource resource);
  void pickReceive(Resource resource);
  // The slider's value change.
  void moveSlider(float value);
  void sell(const Scene& scene, IslandScreen& screen);

 private:
  Market market_;
};

}  // namespace bs
