/*
 * Checks the forecast for the next building twice over: as values from BuildForecast::of, and as
 * the sentence ForecastText::describe makes of them. Each test fills a PlResObj in memory, so no
 * scene or store takes part. The text tests bring their own templates, so a change of wording in
 * the game's texts cannot break them.
 */
#include <gtest/gtest.h>

#include "island/BuildForecast.h"
#include "island/BuildingList.h"
#include "island/ForecastText.h"
#include "localization/GameTexts.h"
#include "localization/Lang.h"

namespace bs {
namespace {

// Raises the flags of the first `count` buildings in list order, 0 to 10. The stocks keep the
// record's defaults, so a test sets those that its next building costs.
PlResObj standing(int count) {
  PlResObj record;
  for (int index = 0; index < count; ++index) record.*BuildingList::at(index).flag = 1;
  return record;
}

TEST(BuildForecast, ShortfallsAndTheDaysTodaysProductionNeeds) {
  // The quarry costs 15 timber, 10 ore and 10 gold; farm, sawmill and market stand, so
  // timber and gold come in at 5 a day and ore not at all.
  PlResObj record = standing(3);
  record.plObjResSamwill = 4;
  record.plObjResGold = 10;
  record.plObjResMine = 10;
  BuildForecast forecast = BuildForecast::of(record);
  EXPECT_EQ(forecast.building, BuildingList::kQuarry);
  EXPECT_EQ(forecast.shortBy, (ResourceAmounts{0, 11, 0, 0, 0}));
  // 11 / 5 is 2.2, and a day begun counts whole, so 3.
  EXPECT_EQ(forecast.days, 3) << "11 timber at 5 a day";
  EXPECT_TRUE(forecast.neverCovered.empty());

  // One ore short with no mine standing. Timber alone would still be covered in 3 days, but a
  // single resource that never comes in leaves the whole forecast without a number.
  record.plObjResMine = 9;
  forecast = BuildForecast::of(record);
  EXPECT_FALSE(forecast.days) << "nothing standing produces ore";
  ASSERT_EQ(forecast.neverCovered.size(), 1u);
  EXPECT_EQ(forecast.neverCovered[0], Resource::Mine);

  record.plObjResMine = 10;
  record.plObjResSamwill = 15;
  EXPECT_TRUE(BuildForecast::of(record).ready());
  // With all ten standing there is no next building. ready() is false then too, so a caller tells
  // "done" from "still short" by the -1.
  EXPECT_EQ(BuildForecast::of(standing(10)).building, -1);
  EXPECT_FALSE(BuildForecast::of(standing(10)).ready());
}

TEST(BuildForecast, ItReadsTheRecordAndChangesNothing) {
  PlResObj record = standing(2);
  record.plObjResGold = 3;
  PlResObj before = record;
  BuildForecast::of(record);
  EXPECT_EQ(record, before);
}

TEST(ForecastText, RussianAndEnglishCountsOfDays) {
  GameTexts texts;
  // The last two digits choose the form: 11 to 14 take Many, otherwise a last digit of 1 takes One
  // and 2 to 4 take Few. So 21 goes with 1, while 111 goes with 11.
  texts.replace({{"forecastDaysOne", "{n} день"}, {"forecastDaysFew", "{n} дня"}, {"forecastDaysMany", "{n} дней"}});
  const std::pair<int, const char*> cases[] = {{1, "1 день"},   {2, "2 дня"},    {4, "4 дня"},   {5, "5 дней"},
                                               {11, "11 дней"}, {12, "12 дней"}, {14, "14 дней"}, {21, "21 день"},
                                               {22, "22 дня"},  {111, "111 дней"}, {0, "0 дней"}};
  for (auto [count, text] : cases) EXPECT_EQ(ForecastText::days(count, texts), text) << count;
}

TEST(ForecastText, TheLineNamesTheBuildingWhatIsShortAndWhen) {
  GameTexts texts;
  texts.replace({{"forecastNext", "Next: {building}."}, {"forecastShort", "Short of {list}."},
                 {"forecastItem", "{amount} {resource}"}, {"forecastDays", "Covered in {days}."},
                 {"forecastDaysOne", "{n} day"}, {"forecastDaysFew", "{n} days"}, {"forecastDaysMany", "{n} days"},
                 {"forecastNever", "Never: nothing makes {list}."}, {"forecastReady", "All in stock."},
                 {"forecastAllBuilt", "All built."}, {"resourceSamwill", "timber"}, {"resourceGold", "gold"},
                 {"resourceMine", "ore"}});
  Lang table;
  // The quarry is building 3 in the list but entry 7 here; the two numberings are not
  // interchangeable.
  table.menuLavelOstrovBildung[7] = "Quarry";
  PlResObj record = standing(3);
  record.plObjResSamwill = 4;
  record.plObjResMine = 10;
  record.plObjResGold = 6;
  // The slowest resource sets the days: 11 timber needs 3 and 4 gold needs 1, so 3. Ore is fully
  // in stock and is left out of the list.
  EXPECT_EQ(ForecastText::describe(BuildForecast::of(record), table, texts),
            "Next: Quarry. Short of 11 timber, 4 gold. Covered in 3 days.");
  record.plObjResMine = 0;
  EXPECT_EQ(ForecastText::describe(BuildForecast::of(record), table, texts),
            "Next: Quarry. Short of 11 timber, 10 ore, 4 gold. Never: nothing makes ore.");
  record = standing(3);
  record.plObjResSamwill = record.plObjResMine = record.plObjResGold = 20;
  EXPECT_EQ(ForecastText::describe(BuildForecast::of(record), table, texts), "Next: Quarry. All in stock.");
  EXPECT_EQ(ForecastText::describe(BuildForecast::of(standing(10)), table, texts), "All built.");
  // Without a building name in the language table the line still names it.
  EXPECT_EQ(ForecastText::describe(BuildForecast::of(standing(1)), Lang(), texts).rfind("Next: Samwill.", 0), 0u);
}

}  // namespace
}  // namespace bs
