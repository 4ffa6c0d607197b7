/*
 * Builds the island menu's sentence about the next building by filling placeholders in localized
 * templates. The longer text starts from the shorter one and adds either the wait in days or the
 * resources that have no source. Nothing is kept between calls, so a result depends on the
 * arguments and the building list alone.
 */
#include "island/ForecastText.h"

#include "island/BuildingList.h"
#include "localization/GameTexts.h"
#include "localization/Lang.h"

namespace bs {

namespace {

// The search resumes behind the inserted value, so a value that itself contains the key is not
// replaced again. The key must not be empty, since an empty one is found at every position and the
// loop would not end.
std::string replaced(std::string text, const std::string& key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
  return text;
}

std::string resourceName(Resource resource, const GameTexts& texts) {
  return texts.get(std::string("resource") + Resources::name(resource));
}

std::string buildingName(int index, const Lang& table) {
  // The third label of each building's row names it: entries 4 to 13 of the building list.
  std::size_t entry = static_cast<std::size_t>(4 + index);
  const auto& names = table.menuLavelOstrovBildung;
  // Index 0 reads entry 4; if the table is too short or that entry is empty, the scene object's
  // name "Ferm" is shown instead.
  if (entry < names.size() && !names[entry].empty()) return names[entry];
  return BuildingList::at(index).name;
}

}  // namespace

std::string ForecastText::days(int count, const GameTexts& texts) {
  // Russian counts take three forms (1 день, 2 дня, 5 дней); English uses the first and last.
  int lastTwo = count % 100;
  int last = count % 10;
  const char* form = "forecastDaysMany";
  // The last two digits keep 11 to 14 out of the first two forms: 21 takes One and 22 takes Few,
  // but 11, 12 and 112 stay Many.
  if (last == 1 && lastTwo != 11) form = "forecastDaysOne";
  else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) form = "forecastDaysFew";
  return replaced(texts.get(form), "{n}", std::to_string(count));
}

std::string ForecastText::brief(const BuildForecast& forecast, const Lang& table, const GameTexts& texts) {
  if (forecast.building < 0) return texts.get("forecastAllBuilt");
  std::string text = replaced(texts.get("forecastNext"), "{building}", buildingName(forecast.building, table));
  if (forecast.ready()) return text + " " + texts.get("forecastReady");
  std::string items;
  for (Resource resource : Resources::kAll) {
    int amount = forecast.shortBy[static_cast<std::size_t>(Resources::index(resource))];
    if (amount <= 0) continue;
    std::string item = replaced(texts.get("forecastItem"), "{resource}", resourceName(resource, texts));
    items += (items.empty() ? "" : ", ") + replaced(item, "{amount}", std::to_string(amount));
  }
  return text + " " + replaced(texts.get("forecastShort"), "{list}", items);
}

std::string ForecastText::describe(const BuildForecast& forecast, const Lang& table, const GameTexts& texts) {
  std::string text = brief(forecast, table, texts);
  // In these two cases brief has already given the whole message, and there is no shortfall to put
  // a time on.
  if (forecast.building < 0 || forecast.ready()) return text;
  if (forecast.days) return text + " " + replaced(texts.get("forecastDays"), "{days}", days(*forecast.days, texts));
  std::string missing;
  for (Resource resource : forecast.neverCovered) missing += (missing.empty() ? "" : ", ") + resourceName(resource, texts);
  return text + " " + replaced(texts.get("forecastNever"), "{list}", missing);
}

}  // namespace bs
