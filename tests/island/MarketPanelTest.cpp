/*
 * Drives the market panel on a running level through its own buttons and slider, and compares what
 * it shows with what ends up in the stored record. A trade is put together by picking a resource
 * to give and one to receive and then moving the slider; the pick comes first because the movement
 * works on the sides already chosen. Selling then settles that trade against the stocks stored at
 * that moment, so several tests change the record between the movement and the sale. Refusals are
 * checked by comparing the stored text before and after.
 */
#include <gtest/gtest.h>

#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "island/IslandFixture.h"
#include "level/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "profile/Profile.h"

namespace bs::test {
namespace {

// The order is shared: it gives the rows and columns of the table of fetched amounts, matches
// Resources::kAll index by index, and the words are also the button names under Give and Receive.
const char* kResources[] = {"Ferm", "Samwill", "Quarry", "Mine", "Gold"};

// The market panel of level 1, the market standing, opened from the island menu.
class MarketPanelTest : public IslandFixture {
 protected:
  static constexpr const char* kMarket = "/Screen/IslandMenu/Menu/Market";

  void open(const PlResObj& record) { openPanel(record, "Market"); }
  static PlResObj withMarket(int stock) { return levelOne(stock, 3); }
  void give(const char* resource) { press(std::string(kMarket) + "/Give/" + resource); }
  void receive(const char* resource) { press(std::string(kMarket) + "/Receive/" + resource); }
  void slide(float value) { component<Slider>(std::string(kMarket) + "/Slider").setValue(value); }
  // Calls the panel's handler directly instead of pressing the button, so a test can attempt a
  // sale whatever the state of the button.
  void sell() { island().FinishActionMarket(); }
  bool sellable() { return component<Button>(std::string(kMarket) + "/Sell").clickable; }
  std::string shownGive() { return island().textActionSales->text; }
  std::string shownReceive() { return island().textItogResSales->text; }
  bool coinsShown() { return shown(std::string(kMarket) + "/Coins"); }
};

TEST_F(MarketPanelTest, EveryPairThroughThePanelButtons) {
  // 19 of the row's resource fetch the column's amount.
  const int fetched[5][5] = {{19, 3, 3, 1, 0},
                             {95, 19, 19, 3, 1},
                             {95, 19, 19, 3, 1},
                             {190, 95, 95, 19, 3},
                             {380, 190, 190, 95, 19}};
  open(withMarket(100));
  for (int from = 0; from < 5; ++from) {
    for (int to = 0; to < 5; ++to) {
      SCOPED_TRACE(std::string(kResources[from]) + " for " + kResources[to]);
      // The panel stays open through all 25 pairs, so each pair begins by storing a fresh record
      // with 100 of everything; otherwise the trades before it would count in the expected stocks.
      PlResObj reset = withMarket(100);
      reset.plObjBildungFerm = reset.plObjBildungSamwill = reset.plObjBildungMarket = 1;
      store(reset);
      give(kResources[from]);
      receive(kResources[to]);
      slide(19);
      EXPECT_EQ(shownReceive(), std::to_string(fetched[from][to]));
      // Holds for a resource against itself too: the button allows it and only the sale refuses
      // it. Ferm for Gold is also sold, although 19 Ferm fetch nothing.
      ASSERT_TRUE(sellable());
      sell();
      PlResObj after = stored();
      for (int r = 0; r < 5; ++r) {
        // Gold for Ferm, for example, leaves 100 - 19 = 81 Gold and 100 + 380 = 480 Ferm, with the
        // other three still at 100.
        int expected = 100;
        if (from != to && r == from) expected -= 19;
        if (from != to && r == to) expected += fetched[from][to];
        EXPECT_EQ(Resources::stockIn(after, Resources::kAll[static_cast<std::size_t>(r)]), expected) << kResources[r];
      }
      // A resource for itself is refused with a notice, which is dismissed as a player must.
      if (from == to) press("/Screen/IslandNotices/SameResource/Box/OK");
      slide(0);  // the next movement is a new one
    }
  }
}

// Follows the button through one whole trade. Gold fetches five times its amount in Mine, so a
// stock of 12 offers 60, the slider at 13 shows 65 and at 3 shows 15.
TEST_F(MarketPanelTest, TheSellButtonThroughATrade) {
  PlResObj record = withMarket(0);
  record.plObjResGold = 12;
  open(record);
  EXPECT_FALSE(sellable()) << "not clickable from start-up";
  give("Gold");
  EXPECT_EQ(island().butActionRes->image, "icon_gold");
  EXPECT_EQ(shownGive(), "12") << "the stock as the level screen shows it";
  EXPECT_FALSE(sellable());
  receive("Mine");
  EXPECT_EQ(shownReceive(), "60") << "what the whole stock would fetch";
  EXPECT_FALSE(sellable());
  slide(13);
  EXPECT_FALSE(sellable()) << "more than the stock";
  EXPECT_EQ(shownReceive(), "65") << "what it would fetch is still shown";
  EXPECT_EQ(stored().plObjResGold, 12);
  slide(3);
  EXPECT_TRUE(sellable());
  EXPECT_EQ(shownGive(), "3");
  EXPECT_EQ(shownReceive(), "15");
  EXPECT_EQ(island().marketCurSalesRes, 15);
  EXPECT_EQ(component<Slider>(std::string(kMarket) + "/Slider").maxValue, 12.0f);
  EXPECT_FALSE(coinsShown());
  press(std::string(kMarket) + "/Sell");
  EXPECT_TRUE(coinsShown()) << "the coin sound plays";
  EXPECT_FALSE(sellable()) << "until the slider moves again";
  // The stored record has moved by the trade alone, 12 - 3 = 9 Gold and 0 + 15 = 15 Mine, and the
  // level's own labels follow it.
  PlResObj after = stored();
  EXPECT_EQ(after.plObjResGold, 9);
  EXPECT_EQ(after.plObjResMine, 15);
  EXPECT_EQ(level().txtMinePlayer->text, "15");
  EXPECT_EQ(level().txtGoldPlayer->text, "9");
  // Four is within the 9 Gold left, so a new movement makes the button clickable again and clears
  // the coins of the last sale.
  slide(4);
  EXPECT_FALSE(coinsShown());
  EXPECT_TRUE(sellable());
}

TEST_F(MarketPanelTest, MovingTheSliderTenThenFifteenAndSellingMovesFifteen) {
  open(withMarket(0));
  // The stock is raised after the panel was opened, so the movements have to work from the stored
  // 40 and not from the 0 present at opening.
  PlResObj stocked = stored();
  stocked.plObjResSamwill = 40;
  store(stocked);
  give("Samwill");
  receive("Quarry");
  slide(10);
  slide(15);
  sell();
  // Only the last movement counts: 40 - 15 = 25. Adding the two up would have left 15 Samwill and
  // 25 Quarry.
  EXPECT_EQ(stored().plObjResSamwill, 25);
  EXPECT_EQ(stored().plObjResQuarry, 15);
}

TEST_F(MarketPanelTest, ASliderValueIsCutTowardZero) {
  open(withMarket(20));
  give("Samwill");
  receive("Ferm");
  // The handler is given the fraction directly. The give label repeats 12.7, but the trade is for
  // 12 whole units: they fetch 12 * 5 = 60, leaving 20 - 12 = 8 Samwill and 20 + 60 = 80 Ferm.
  island().SelectPriceSalesRes(12.7f);
  EXPECT_EQ(shownGive(), "12.7");
  EXPECT_EQ(shownReceive(), "60");
  sell();
  EXPECT_EQ(stored().plObjResSamwill, 8);
  EXPECT_EQ(stored().plObjResFerm, 80);
}

TEST_F(MarketPanelTest, ATradeNotSoldIsNeverSavedByAnotherPurchase) {
  open(withMarket(100));
  give("Gold");
  receive("Ferm");
  slide(50);
  ASSERT_TRUE(sellable());
  // Raising the quarry saves the profile as last loaded: the trade is not part of it.
  island().bildingQuarry();
  // The building takes 10 Gold from 100. Ferm is still 100, which shows that the waiting trade did
  // not slip into this save.
  PlResObj after = stored();
  EXPECT_EQ(after.plObjBildungQuarry, 1);
  EXPECT_EQ(after.plObjResGold, 90);
  EXPECT_EQ(after.plObjResFerm, 100);
  // The trade shown is still the one the sale confirms, checked against the stocks now stored.
  sell();
  // Counted from the stocks after the purchase: 90 - 50 = 40 Gold, and 100 + 50 * 20 = 1100 Ferm.
  EXPECT_EQ(stored().plObjResGold, 40);
  EXPECT_EQ(stored().plObjResFerm, 1100);
}

TEST_F(MarketPanelTest, ATradeTheStoredStocksNoLongerCoverIsNotSold) {
  open(withMarket(30));
  give("Gold");
  receive("Ferm");
  slide(30);
  ASSERT_TRUE(sellable());
  // Spent elsewhere since the slider moved (another screen's save).
  PlResObj spent = stored();
  // Leaves 10 Gold for a trade of 30, which was within the stock when the slider moved.
  spent.plObjResGold = 10;
  store(spent);
  // Taken after the spending is stored, so the comparison below covers the sale alone.
  std::string text = storedText();
  sell();
  EXPECT_TRUE(shown("/Screen/IslandNotices/NotEnough"));
  EXPECT_FALSE(coinsShown());
  EXPECT_EQ(storedText(), text);
  EXPECT_FALSE(sellable());
}

TEST_F(MarketPanelTest, ReceiveBeforeGiveWarnsTheSameResourceTwiceIsNotSold) {
  open(withMarket(30));
  receive("Gold");
  EXPECT_TRUE(shown("/Screen/IslandNotices/GiveFirst"));
  EXPECT_EQ(island().butItogRes->image, "icon_gold") << "the receive picture is still set";
  press("/Screen/IslandNotices/GiveFirst/Box/OK");
  // Both sides may hold the same resource, and the button still becomes clickable; the notice
  // comes only with the sale.
  give("Mine");
  receive("Mine");
  slide(10);
  std::string text = storedText();
  EXPECT_TRUE(sellable());
  sell();
  EXPECT_TRUE(shown("/Screen/IslandNotices/SameResource"));
  EXPECT_FALSE(coinsShown());
  EXPECT_EQ(storedText(), text);
  // Picking again works normally, once the notice is dismissed.
  press("/Screen/IslandNotices/SameResource/Box/OK");
  receive("Gold");
  slide(11);
  sell();
  // 11 Mine fetch 11 / 5 = 2 Gold, so 30 becomes 19 and 32.
  EXPECT_EQ(stored().plObjResMine, 19);
  EXPECT_EQ(stored().plObjResGold, 32);
}

TEST_F(MarketPanelTest, WithNothingToReceiveTheSaleSavesTheStocksUnchanged) {
  open(withMarket(30));
  give("Ferm");
  // With only the give side chosen the sale counts as done and the coins show, yet the 10 Ferm are
  // not taken.
  slide(10);
  EXPECT_TRUE(sellable());
  PlResObj before = stored();
  sell();
  EXPECT_TRUE(coinsShown());
  EXPECT_EQ(stored(), before);
}

TEST_F(MarketPanelTest, MovingTheSliderWithNothingToGiveOnlyShowsTheValue) {
  open(withMarket(30));
  // The give label follows the slider even without a choice, while the receive label stays empty
  // because there is nothing to work out.
  slide(7);
  EXPECT_EQ(shownGive(), "7");
  EXPECT_EQ(shownReceive(), "");
  EXPECT_FALSE(sellable());
}

TEST_F(MarketPanelTest, OpeningTheIslandMenuDropsATradeNotSold) {
  open(withMarket(100));
  give("Gold");
  receive("Ferm");
  slide(50);
  island().OpenMenuOstrov();
  // Selling through the handler finds no trade left, so the 50 Gold stay where they are and both
  // stocks remain at 100.
  sell();
  EXPECT_EQ(stored().plObjResGold, 100);
  EXPECT_EQ(stored().plObjResFerm, 100);
}

}  // namespace
}  // namespace bs::test
