/*
 * Takes three pictures of the island's screens in each of two languages: the menu, the market and
 * the tavern. Every language gets its own window, in which level 1 is begun on a prepared profile.
 * The test then moves through the screens by pressing their buttons and calling the island
 * interface directly, and writes a still at each stop. The steps build on one another, since each
 * screen is reached from the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "island/InterfaceOstrov.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "profile/PlResObj.h"
#include "window-pixels/DrawnWindow.h"

namespace bs::test {
namespace {

// Writes the pictures of the island's screens in docs/screenshots (or BROADSIDE_SCREENSHOT_DIR):
//   build/<yours>/tests/broadside_window_tests --gtest_also_run_disabled_tests
//       --gtest_filter='IslandScreenshots.*'
TEST(IslandScreenshots, DISABLED_WritesTheIslandMenuMarketAndTavernInBothLanguages) {
  std::filesystem::path folder = screenshotFolder();
  for (const char* language : {"en_US", "ru_RU"}) {
    // The window lives for one pass of the loop, so its temporary data folder is gone before the
    // next language starts.
    DrawnWindow window("2", 1280, 720, language);
    ASSERT_EQ(window.error(), "");
    // Level 1 begun: five buildings up, stocks for a few more, the ship off the island's port.
    ASSERT_EQ(beginLevelOne(window, 5,
                            [](PlResObj& record) {
                              record.plObjResFerm = 64;
                              record.plObjResSamwill = 38;
                              record.plObjResQuarry = 12;
                              record.plObjResMine = 25;
                              record.plObjResGold = 47;
                              record.plObjCurrentTeam = 1;
                            }),
              std::nullopt);
    window.object("/Player")->transform().setPosition({-40, 0, -80});
    // Lets a second and a half of game time pass, 90 frames of 1/60 s, before the menu is opened.
    window.run(90);
    InterfaceOstrov* island = window.scene().findComponent<InterfaceOstrov>(true);
    ASSERT_NE(island, nullptr);
    // The first letter is enough to tell the two languages apart: en_US gives "-en.png" and ru_RU
    // gives "-ru.png".
    std::string suffix = std::string("-") + (language[0] == 'r' ? "ru" : "en") + ".png";

    island->OpenMenuOstrov();
    EXPECT_EQ(Screenshot::writePng(window.still(), (folder / ("island-menu" + suffix)).string()), "");

    window.object("/Screen/IslandMenu/Menu/Panel/MarketButton")->getComponent<Button>()->press();
    island->AddSpriteActionGold();
    island->AddSpriteItogMine();
    // Set after the two calls above, so the picture shows the market with both choices made and
    // the slider moved.
    window.object("/Screen/IslandMenu/Menu/Market/Slider")->getComponent<Slider>()->setValue(6);
    EXPECT_EQ(Screenshot::writePng(window.still(), (folder / ("island-market" + suffix)).string()), "");

    // Leaves the market first, because the tavern's button is on the menu panel.
    window.object("/Screen/IslandMenu/Menu/Market/Back")->getComponent<Button>()->press();
    window.object("/Screen/IslandMenu/Menu/Panel/TavernButton")->getComponent<Button>()->press();
    island->AddSpriteTeam4();
    EXPECT_EQ(Screenshot::writePng(window.still(), (folder / ("island-tavern" + suffix)).string()), "");
  }
}

}  // namespace
}  // namespace bs::test
