/*
 * Checks the market's arithmetic and its trades on plain records, with no scene or store. The
 * static rate and fetch turn an amount of one resource into another; a Market object carries the
 * choices and at most one pending trade. Both sides are picked first, a slider movement then
 * prepares the trade from the stocks it is given, and a sale checks that trade against the record
 * passed to it before changing anything.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "island/Market.h"

namespace bs {
namespace {

using R = Resource;

// The arguments follow the column order of the rate table below. Fields not set here keep their
// defaults, so whole records can be compared.
PlResObj stocks(int ferm, int samwill, int quarry, int mine, int gold) {
  PlResObj record;
  record.plObjResFerm = ferm;
  record.plObjResSamwill = samwill;
  record.plObjResQuarry = quarry;
  record.plObjResMine = mine;
  record.plObjResGold = gold;
  return record;
}

TEST(Market, EveryPairOfTheRateTable) {
  // What 100 and what 19 of the row's resource fetch of the column's.
  struct Row {
    R give;
    // Indexed by Resources::index: Ferm, Samwill, Quarry, Mine, Gold. The resource itself stands
    // in its own column at one for one.
    std::array<long long, 5> for100;
    std::array<long long, 5> for19;
  };
  // The 19s show the rounding: 19 Ferm at 5 to 1 fetch 3 Samwill, at 10 to 1 fetch 1 Mine, and at
  // 20 to 1 no Gold at all. In the other direction nothing is lost, as 19 Gold fetch 380 Ferm.
  const Row rows[] = {
      {R::Ferm, {100, 20, 20, 10, 5}, {19, 3, 3, 1, 0}},
      {R::Samwill, {500, 100, 100, 20, 10}, {95, 19, 19, 3, 1}},
      {R::Quarry, {500, 100, 100, 20, 10}, {95, 19, 19, 3, 1}},
      {R::Mine, {1000, 500, 500, 100, 20}, {190, 95, 95, 19, 3}},
      {R::Gold, {2000, 1000, 1000, 500, 100}, {380, 190, 190, 95, 19}},
  };
  for (const Row& row : rows) {
    for (Resource receive : Resources::kAll) {
      SCOPED_TRACE(std::string(Resources::name(row.give)) + " for " + Resources::name(receive));
      std::size_t at = static_cast<std::size_t>(Resources::index(receive));
      EXPECT_EQ(Market::rate(row.give, receive, 100), row.for100[at]);
      EXPECT_EQ(Market::rate(row.give, receive, 19), row.for19[at]);
    }
  }
}

TEST(Market, TheWorkedExamples) {
  // Seven Ferm are less than the 20 that one Gold takes, so the result is 0, not an error.
  EXPECT_EQ(Market::fetch(R::Ferm, R::Gold, 7), 0);
  EXPECT_EQ(Market::fetch(R::Samwill, R::Gold, 19), 1);
  EXPECT_EQ(Market::fetch(R::Samwill, R::Gold, 20), 2);
  EXPECT_EQ(Market::fetch(R::Quarry, R::Ferm, 4), 20);
  EXPECT_EQ(Market::fetch(R::Samwill, R::Ferm, 4), 20);
  EXPECT_EQ(Market::fetch(R::Gold, R::Mine, 3), 15);
  EXPECT_EQ(Market::fetch(R::Gold, R::Mine, 12), 60);
}

TEST(Market, ALargeStockNeverWrapsToANegativeTrade) {
  // The rate is worked out in long long, where 20 times INT_MAX fits; fetch then caps it to an
  // int. 200000000 Gold would make 4000000000 Ferm and is capped, while 100000000 make 2000000000,
  // which still fits and stays exact.
  EXPECT_EQ(Market::rate(R::Gold, R::Ferm, INT_MAX), 20LL * INT_MAX);
  EXPECT_EQ(Market::fetch(R::Gold, R::Ferm, INT_MAX), INT_MAX);
  EXPECT_EQ(Market::fetch(R::Gold, R::Ferm, 200000000), INT_MAX);
  EXPECT_EQ(Market::fetch(R::Mine, R::Samwill, 500000000), INT_MAX);
  EXPECT_EQ(Market::fetch(R::Gold, R::Ferm, 100000000), 2000000000);

  // A trade that would carry a stock past the largest value is refused whole, as an amount
  // above the stock is: nothing is taken, nothing capped; what it would fetch still shows.
  Market market;
  market.pickGive(R::Gold);
  market.pickReceive(R::Ferm);
  // Ten Gold fetch 200 Ferm, but there is room for only 5 more.
  PlResObj record = stocks(INT_MAX - 5, 0, 0, 0, 10);
  Market::Movement movement = market.moveSlider(record, 10);
  EXPECT_FALSE(movement.sellable);
  EXPECT_EQ(movement.shownResult, 200);
  const PlResObj before = record;
  // Which refusal it is stays open here; what counts is that the sale does not go through and the
  // record is untouched.
  EXPECT_NE(market.sell(record), Market::Sale::Sold);
  EXPECT_EQ(record, before);
  // Up to the largest value exactly, it is sold.
  record = stocks(INT_MAX - 200, 0, 0, 0, 10);
  // Now there is room for exactly 200, so the limit itself is still allowed.
  EXPECT_TRUE(market.moveSlider(record, 10).sellable);
  EXPECT_EQ(market.sell(record), Market::Sale::Sold);
  EXPECT_EQ(record.plObjResFerm, INT_MAX);
  EXPECT_EQ(record.plObjResGold, 0);
}

TEST(Market, TheSliderValueIsCutTowardZeroAndMovementsNeverAddUp) {
  Market market;
  market.pickGive(R::Samwill);
  market.pickReceive(R::Quarry);
  PlResObj stored = stocks(0, 30, 0, 0, 0);
  Market::Movement movement = market.moveSlider(stored, 12.7f);
  // An ASSERT, because the next line reads the optional's value.
  ASSERT_TRUE(movement.shownResult);
  EXPECT_EQ(*movement.shownResult, 12);
  ASSERT_TRUE(market.pending());
  EXPECT_EQ(market.pending()->amount, 12);

  // 10 then 15, then sold: 15 goes over, not 25. Each movement starts from the stored stocks.
  market.moveSlider(stored, 10);
  // Replaces the trade of 10. At one for one the sale leaves 30 - 15 = 15 Samwill and brings 15
  // Quarry.
  market.moveSlider(stored, 15);
  PlResObj sold = stored;
  EXPECT_EQ(market.sell(sold), Market::Sale::Sold);
  EXPECT_EQ(sold.plObjResSamwill, 15);
  EXPECT_EQ(sold.plObjResQuarry, 15);
  EXPECT_FALSE(market.pending()) << "a sale uses the trade up";
  // The two sides are still chosen and differ, so the answer is that there is nothing to sell, not
  // that the choice is the same.
  EXPECT_EQ(market.sell(sold), Market::Sale::Nothing);
  EXPECT_EQ(sold.plObjResSamwill, 15);
}

TEST(Market, WhatAMovementMakesSellable) {
  struct Case {
    const char* what;
    bool give;
    int receive;  // entry, 5 nothing
    float value;
    bool sellable;
    bool pending;
  };
  // The stock is 40 Ferm throughout. At 40.5 the value itself is above the stock, so it is not
  // sellable, yet cut to 40 it fits and leaves a trade pending. With nothing to receive, or the
  // same resource on both sides, the movement is sellable but no trade is prepared.
  const Case cases[] = {
      {"within the stock", true, 4, 30, true, true},
      {"the whole stock", true, 4, 40, true, true},
      {"above the stock", true, 4, 41, false, false},
      {"a fraction above the stock", true, 4, 40.5f, false, true},
      {"nothing to receive: a sale of nothing", true, 5, 30, true, false},
      {"the same resource on both sides", true, 0, 30, true, false},
      {"nothing to give", false, 4, 30, false, false},
      {"below zero", true, 4, -3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Market market;
    if (c.give) market.pickGive(R::Ferm);
    // The entry for nothing lies past the end of kAll, so it must not be used as an index.
    if (c.receive != Market::kNothing) market.pickReceive(Resources::kAll[static_cast<std::size_t>(c.receive)]);
    Market::Movement movement = market.moveSlider(stocks(40, 0, 0, 0, 0), c.value);
    EXPECT_EQ(movement.sellable, c.sellable);
    EXPECT_EQ(market.pending().has_value(), c.pending);
  }
}

TEST(Market, PickingEitherSideDropsTheTrade) {
  for (bool giveSide : {true, false}) {
    Market market;
    market.pickGive(R::Gold);
    market.pickReceive(R::Mine);
    market.moveSlider(stocks(0, 0, 0, 0, 12), 3);
    ASSERT_TRUE(market.pending());
    // Either pick alone must drop the trade, which was worked out for the old pair. Each round has
    // its own market, so one side cannot hide the other.
    if (giveSide) market.pickGive(R::Mine);
    else market.pickReceive(R::Ferm);
    EXPECT_FALSE(market.pending());
  }
}

TEST(Market, ASaleChecksTheTradeAgainstTheStoredStocks) {
  Market market;
  market.pickGive(R::Gold);
  market.pickReceive(R::Mine);
  market.moveSlider(stocks(0, 0, 0, 0, 12), 12);
  // Since the movement the stored gold fell (spent elsewhere): the trade no longer fits.
  PlResObj stored = stocks(0, 0, 0, 0, 5);
  // The trade of 12 Gold was fine when prepared, but only 5 are left. It is refused whole instead
  // of being cut down to 5.
  EXPECT_EQ(market.sell(stored), Market::Sale::Refused);
  EXPECT_EQ(stored, stocks(0, 0, 0, 0, 5));

  Market same;
  same.pickGive(R::Mine);
  same.pickReceive(R::Mine);
  same.moveSlider(stored, 0);
  // No trade is pending here either, but the same choice on both sides is reported first. Two
  // empty sides count as the same.
  EXPECT_EQ(same.sell(stored), Market::Sale::SameChoice);
  EXPECT_EQ(Market().sell(stored), Market::Sale::SameChoice) << "nothing chosen on either side";
}

TEST(Market, TheWholeStockOffer) {
  Market market;
  PlResObj stored = stocks(0, 0, 0, 0, 12);
  // No value, as opposed to 0, until both sides are chosen.
  EXPECT_FALSE(market.wholeStockOffer(stored));
  market.pickReceive(R::Mine);
  EXPECT_FALSE(market.wholeStockOffer(stored)) << "nothing chosen to give";
  market.pickGive(R::Gold);
  // All 12 Gold at 5 Mine each, with no slider movement needed.
  EXPECT_EQ(market.wholeStockOffer(stored), 60);
  market.pickReceive(R::Gold);
  // The same resource on both sides is still offered one for one, even though a sale would answer
  // SameChoice.
  EXPECT_EQ(market.wholeStockOffer(stored), 12);
}

}  // namespace
}  // namespace bs
