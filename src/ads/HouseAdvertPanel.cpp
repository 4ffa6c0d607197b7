/*
 * Mirrors the advert service's current advert onto a set of widgets. The panel keeps no advert
 * state of its own: each frame it asks the service what is on screen and rewrites visibility,
 * texts, picture and countdown from the answer. Closing goes the other way, through the service,
 * so the panel hides on a later frame, once the service reports no advert. A scene-ready hook puts
 * the panel into scenes.
 */
#include "ads/HouseAdvertPanel.h"

#include "localization/GameTexts.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Services.h"
#include "platform/scene/Show.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/AdvertService.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WriteLabel.h"

namespace bs {

namespace {

// "{n}" in a text replaced by a number.
std::string withNumber(std::string text, int number) {
  // Only the first marker is replaced, and 3 is its length: "Level {n}" with 2 gives "Level 2". A
  // text without the marker comes back unchanged.
  if (auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

}  // namespace

void HouseAdvertPanel::onFrame() {
  AdvertService* service = services().adverts;
  const AdvertOnScreen* advert = service ? service->onScreen() : nullptr;
  // Set on every frame in both directions, so input resumes on the first frame without an advert,
  // however that advert ended.
  if (Input* input = services().input) input->setSuspended(advert != nullptr);
  show(panel, advert != nullptr);
  if (!advert) return;
  const GameTexts& texts = GameTexts::current();
  // The service counts from 0, the texts from 1: creative 0 reads "advert.level1" but takes
  // images[0].
  int creative = advert->creative + 1;
  write(caption, texts.get("advert.caption"));
  write(title, withNumber(texts.get("advert.level"), creative));
  write(text, texts.get("advert.level" + std::to_string(creative)));
  // A negative index turns into a huge unsigned value and fails this bound too; the picture then
  // keeps its previous image.
  if (Picture* shown = picture.get(); shown && static_cast<std::size_t>(advert->creative) < images.size()) {
    shown->image = images[static_cast<std::size_t>(advert->creative)];
  }
  bool rewarded = advert->kind == AdvertKind::Rewarded;
  if (rewarded && advert->rewardEarned) {
    write(countdown, texts.get("advert.rewardEarned"));
  } else if (rewarded) {
    write(countdown, withNumber(texts.get("advert.rewardIn"), advert->secondsLeft()));
  } else {
    // The empty string clears the last countdown text once the advert may be closed.
    write(countdown,
          advert->mayClose() ? std::string() : withNumber(texts.get("advert.closeIn"), advert->secondsLeft()));
  }
  show(closeButton, advert->mayClose());
  write(closeText, texts.get(rewarded && !advert->rewardEarned ? "advert.skip" : "advert.close"));
  // Comes last, so nothing reads the advert after the service has been told to close it.
  if (const Input* input = services().input; input && input->pressedAnyway(InputActions::kBack)) Close();
}

// The suspension sits in the shared input service and outlasts this component, so a panel removed
// in mid-advert has to lift it.
void HouseAdvertPanel::onRemove() {
  if (Input* input = services().input) input->setSuspended(false);
}

void HouseAdvertPanel::Close() {
  if (AdvertService* service = services().adverts) service->closeOnScreen();
}

void HouseAdvertPanel::registerType(TypeRegistry& registry) {
  registry.add<HouseAdvertPanel>("HouseAdvertPanel")
      .field("panel", &HouseAdvertPanel::panel, {"the full-window panel, shown while an advert is on screen"})
      .field("caption", &HouseAdvertPanel::caption, {"label that marks the panel as an advert"})
      .field("title", &HouseAdvertPanel::title, {"label naming the level the advert shows"})
      .field("text", &HouseAdvertPanel::text, {"label with the advert's line about that level"})
      .field("countdown", &HouseAdvertPanel::countdown, {"label counting down to the close button or the reward"})
      .field("closeText", &HouseAdvertPanel::closeText, {"label of the close button"})
      .field("picture", &HouseAdvertPanel::picture, {"picture of the level the advert shows"})
      .field("closeButton", &HouseAdvertPanel::closeButton, {"the close button, shown once the advert may be closed"})
      .field("images", &HouseAdvertPanel::images, {"one picture per advert of the house provider, in its order"})
      .operation("Close", &HouseAdvertPanel::Close);
}

void addHouseAdvertToScenes(Engine& engine) {
  // The hook keeps a reference to the engine, which must therefore outlive it. It returns true on
  // both paths, so a missing template is only logged.
  engine.addSceneReadyHook([&engine](Scene& scene, std::string&) {
    std::string why;
    SceneObject* prototype = engine.templates().find("HouseAdvert", &why);
    // Without the panel the scene still plays; only a house advert could not be seen.
    if (!prototype) {
      engine.log().error("house advert: " + why);
      return true;
    }
    scene.spawn(*prototype);
    return true;
  });
}

}  // namespace bs
