/*
 * Keeps a label in step with the profile record and the island button. Each frame packs reach,
 * building flags and stocks into sixteen integers, and only a difference from the last written set
 * leads to a new forecast and text.
 */
#include "island/ObjectiveLine.h"

#include "island/BuildForecast.h"
#include "island/BuildingList.h"
#include "island/ForecastText.h"
#include "localization/GameTexts.h"
#include "localization/Languages.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "profile/Profile.h"

namespace bs {

void ObjectiveLine::onFrame() {
  Label* line = label.get();
  if (!line) return;
  const PlResObj& record = Profile::record();
  const SceneObject* button = islandButton.get();
  bool inReach = button && button->activeInHierarchy();
  // Written again only when something it says has changed, not every frame.
  std::array<int, 16> now{};
  now[0] = inReach ? 1 : 0;
  // Slot 0 is reach, 1 to 10 the building flags and 11 to 15 the stocks, so a further building or
  // resource needs a larger array.
  for (int index = 0; index < BuildingList::kCount; ++index) now[1 + index] = record.*BuildingList::at(index).flag;
  for (Resource resource : Resources::kAll) now[11 + Resources::index(resource)] = Resources::stockIn(record, resource);
  // Without written_, a first frame with nothing built, empty stocks and no island in reach would
  // equal the zeroed shownFor_ and leave the label unwritten.
  if (written_ && now == shownFor_) return;
  shownFor_ = now;
  written_ = true;
  const GameTexts& texts = GameTexts::current();
  BuildForecast forecast = BuildForecast::of(record);
  std::string text = ForecastText::brief(forecast, Languages::current(), texts);
  if (forecast.building >= 0) text = texts.get(inReach ? "objective.open" : "objective.sail") + " " + text;
  line->text = text;
}

void ObjectiveLine::registerType(TypeRegistry& registry) {
  registry.add<ObjectiveLine>("ObjectiveLine")
      .field("label", &ObjectiveLine::label, "the line written")
      .field("islandButton", &ObjectiveLine::islandButton,
             "the island-menu button, shown while the island is in reach; unset: never in reach");
}

}  // namespace bs
