/*
 * Checks the tavern panel: what it shows for each crew, what a hire costs, when it is refused, and
 * when the hired crew takes effect. Each test opens the panel from a record with chosen stocks,
 * looks at a crew, may press Hire, and compares the widgets with the stored record. Crews count
 * from zero in the record and in the picture names but from one on the buttons. A hire changes the
 * record at once, while the ship takes over the crew's values when a level next loads.
 */
#include <gtest/gtest.h>

#include "island/InterfaceOstrov.h"
#include "island/IslandFixture.h"
#include "level/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "player/MovePlayerController.h"

namespace bs::test {
namespace {

// The tavern panel of level 1, the tavern standing, opened from the island menu.
class TavernPanelTest : public IslandFixture {
 protected:
  static constexpr const char* kTavern = "/Screen/IslandMenu/Menu/Tavern";

  void open(const PlResObj& record) { openPanel(record, "Tavern"); }
  // Five buildings stand, which includes the tavern. The two stocks are the ones a crew's price is
  // paid in, and hired is the crew aboard, counted from zero.
  static PlResObj withTavern(int ferm, int gold, int hired = 0) {
    PlResObj record = levelOne(0, 5);
    record.plObjResFerm = ferm;
    record.plObjResGold = gold;
    record.plObjCurrentTeam = hired;
    return record;
  }
  // Turns the crew's index into its button, so look(5) presses Crew6.
  void look(int crew) { press(std::string(kTavern) + "/Crews/Crew" + std::to_string(crew + 1)); }
  void hire() { press(std::string(kTavern) + "/Hire"); }
  // Tells whether the button reacts at all. A button that is dimmed for a short purse can still be
  // pressed and answers with a notice.
  bool hireClickable() { return component<Button>(std::string(kTavern) + "/Hire").clickable; }
};

TEST_F(TavernPanelTest, EachCrewButtonShowsThatCrewsValuesAndPrice) {
  struct Shown {
    const char* move;
    const char* rotate;
    const char* reload;
    const char* ferm;
    const char* gold;
  };
  // In order of index, as the texts on the panel. Both prices rise by ten from one crew to the
  // next.
  const Shown crews[] = {{"10", "4.5", "20", "30", "35"}, {"10", "4.8", "19", "40", "45"},
                         {"11", "5", "18", "50", "55"},   {"11", "5.3", "17", "60", "65"},
                         {"12", "5.6", "16", "70", "75"}, {"13", "5.9", "15", "80", "85"}};
  // With nothing in stock the values can still be viewed, and looking at a crew enables the button
  // whatever it costs.
  open(withTavern(0, 0));
  // Until a crew has been looked at there is none to hire.
  EXPECT_FALSE(hireClickable());
  for (int crew = 0; crew < 6; ++crew) {
    SCOPED_TRACE(crew);
    look(crew);
    EXPECT_TRUE(hireClickable());
    EXPECT_EQ(island()._imgSkillsTeam->image, "crew_" + std::to_string(crew));
    EXPECT_EQ(island().textSkillsTeamMove->text, crews[crew].move);
    EXPECT_EQ(island().textSkillsTeamRotate->text, crews[crew].rotate);
    EXPECT_EQ(island().textSkillsTeamReload->text, crews[crew].reload);
    EXPECT_EQ(island()._costSkillsTeamFerm->text, crews[crew].ferm);
    EXPECT_EQ(island()._costSkillsTeamGold->text, crews[crew].gold);
  }
}

TEST_F(TavernPanelTest, HiringWithExactlyThePriceAndThenTheSameCrewAgain) {
  // The price of the last crew to the unit, so both stocks end at zero and a comparison that
  // demanded more than the price would fail here.
  open(withTavern(80, 85));
  look(5);
  hire();
  PlResObj after = stored();
  EXPECT_EQ(after.plObjResFerm, 0);
  EXPECT_EQ(after.plObjResGold, 0);
  EXPECT_EQ(after.plObjCurrentTeam, 5);
  EXPECT_EQ(after.plControlSpeed, 13.0f);
  EXPECT_EQ(island()._imgCurrentTeam->image, "crew_5");
  EXPECT_EQ(island().panTeamSkillRotate->text, "5.9");
  EXPECT_EQ(level().txtFermPlayer->text, "0");
  EXPECT_TRUE(hireClickable()) << "the hire button stays clickable after a hire";
  // With the stocks now empty, the notice shows that the crew already aboard is checked before the
  // purse.
  hire();
  EXPECT_TRUE(shown("/Screen/IslandNotices/CrewAboard"));
  EXPECT_FALSE(hireClickable());
  press("/Screen/IslandNotices/CrewAboard/Box/OK");
  // Looking at a different crew makes the button usable again.
  look(2);
  EXPECT_TRUE(hireClickable());
}

TEST_F(TavernPanelTest, AShortPurseIsRefusedAndNothingIsPaid) {
  open(withTavern(100, 50));
  look(2);
  frames(1);
  // 100 food and 50 gold cover the crews up to 45 gold, not the dearer ones.
  auto dimmed = [&](const std::string& path) { return component<Button>(std::string(kTavern) + path).dimmed; };
  EXPECT_TRUE(dimmed("/Hire")) << "the crew looked at costs 55 gold";
  // Crew 1 costs 40 and 45, which the purse covers. Crew 2 costs 50 and 55, so gold falls short
  // from index 2 on, although the food would still reach further.
  for (int crew = 0; crew < 6; ++crew) EXPECT_EQ(dimmed("/Crews/Crew" + std::to_string(crew + 1)), crew >= 2) << crew;
  // The raw text is kept so that any write at all that altered the record would show, not just a
  // change of stocks.
  std::string text = storedText();
  hire();
  EXPECT_TRUE(shown("/Screen/IslandNotices/NotEnough"));
  EXPECT_EQ(storedText(), text);
  EXPECT_EQ(island()._imgCurrentTeam->image, "crew_0");
}

TEST_F(TavernPanelTest, TheHiredCrewsValuesReachTheShipAtTheNextLevelStart) {
  open(withTavern(500, 500));
  look(4);
  hire();
  // Read before the reload, since loading the scene replaces the ship.
  MovePlayerController* before = &component<MovePlayerController>("/Player");
  EXPECT_EQ(before->speedShip, 1.0f) << "the ship sails on with the crew it started with";
  load("2");
  MovePlayerController& helm = component<MovePlayerController>("/Player");
  // The ship's speed is a tenth of the figure on the panel: 12 becomes 1.2, as the first crew's 10
  // is 1.0 above. Turning and reload are taken over unchanged, the latter for both sides.
  EXPECT_FLOAT_EQ(helm.speedShip, 1.2f);
  EXPECT_FLOAT_EQ(helm.deltaAngl, 5.6f);
  EXPECT_FLOAT_EQ(helm.fireRateGunPlRight, 16.0f);
  EXPECT_FLOAT_EQ(helm.fireRateGunPlLeft, 16.0f);
}

TEST_F(TavernPanelTest, TheCrewPanelTogglesAndTheFirstCrewIsAboardAFreshProfile) {
  open(withTavern(0, 0));
  EXPECT_EQ(island()._imgCurrentTeam->image, "crew_0");
  EXPECT_EQ(island().panTeamSkillMove->text, "10");
  EXPECT_EQ(stored().plControlReload, 20.0f);
  // The toggle hides and shows only the values, so the path of that group is the one checked.
  const std::string values = std::string(kTavern) + "/Aboard/Values";
  EXPECT_TRUE(shown(values));
  press(std::string(kTavern) + "/Aboard/Toggle");
  EXPECT_FALSE(shown(values));
  press(std::string(kTavern) + "/Aboard/Toggle");
  EXPECT_TRUE(shown(values));
}

}  // namespace
}  // namespace bs::test
