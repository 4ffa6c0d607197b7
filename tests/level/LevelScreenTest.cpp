#include <gtest/gtest.h>

#include <string>

#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "level/MapMark.h"
#include "level/Minimap.h"
#include "localization/LanguageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/Label.h"
#include "platform/ui/MapView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"
#include "profile/PlResObj.h"

namespace bs::test {
namespace {

// Level 1 as the game loads it, in the language stored before the load.
class LevelScreenTest : public LevelFixture {
 protected:
  void start(const std::string& language = "en_US") {
    useRepositoryAssets();
    preferences->setText(std::string(LanguageLoader::kKey), language);
    load("2");
  }
  Button& button(const std::string& path) { return component<Button>(path); }
  std::string text(const std::string& path) { return component<Label>(path).text; }
  GameManager& level() { return component<GameManager>("/Level"); }
  // As a pickup opens a find: the panel is asked for and time stops.
  void findResource() {
    level()._openMenuFindResource = true;
    engine.setTimeScale(0.0f);
    frames(1);
    ASSERT_TRUE(shown("/Screen/FindResource"));
  }
};

TEST_F(LevelScreenTest, ThePausePanelSaysWhatItsButtonsDoInBothLanguages) {
  struct Case {
    const char* language;
    const char* resume;
    const char* leave;
  };
  for (const Case& c : {Case{"en_US", "Resume", "Leave the level"}, Case{"ru_RU", "Продолжить", "Покинуть уровень"}}) {
    SCOPED_TRACE(c.language);
    start(c.language);
    ASSERT_TRUE(button("/Screen/Controls/PauseButton").press());
    frames(1);
    EXPECT_TRUE(shown("/Screen/PausePanel"));
    EXPECT_EQ(text("/Screen/PausePanel/Resume/Text"), c.resume);
    EXPECT_EQ(text("/Screen/PausePanel/Exit/Text"), c.leave);
    EXPECT_FALSE(component<Picture>("/Screen/PausePanel/Resume/Icon").image.empty());
    EXPECT_FALSE(component<Picture>("/Screen/PausePanel/Exit/Icon").image.empty());
  }
}

// No control of the level screen starts time again behind a panel that stopped it, and
// none opens a second such panel over the first.
TEST_F(LevelScreenTest, TimeNeverRunsBehindAPanelThatStopsIt) {
  start();
  findResource();
  EXPECT_FALSE(button("/Screen/Controls/PauseButton").press()) << "no pause over an open find";
  EXPECT_FALSE(shown("/Screen/PausePanel"));
  tap(std::string(InputActions::kBack));
  EXPECT_FALSE(shown("/Screen/FindResource")) << "Esc closes the find first";
  EXPECT_FALSE(shown("/Screen/PausePanel"));
  EXPECT_EQ(engine.timeScale(), 1.0f);

  // Paused: neither the island menu's button nor its key opens the menu, which would start
  // time again as it closes; the helm behind the panel takes no orders.
  object("/Screen/IslandMenu/OpenButton").setActive(true);
  tap(std::string(InputActions::kBack));
  ASSERT_TRUE(shown("/Screen/PausePanel"));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  EXPECT_FALSE(button("/Screen/IslandMenu/OpenButton").press());
  tap(std::string(InputActions::kIslandMenu));
  EXPECT_FALSE(shown("/Screen/IslandMenu/Menu"));
  EXPECT_FALSE(button("/Screen/Controls/Helm/Ahead").press());
  WidgetSystem widgets;
  SceneObject& ahead = object("/Screen/Controls/Helm/Ahead");
  Vector2 middle = widgets.rectOf(*ahead.getComponent<WidgetRect>()).center();
  EXPECT_EQ(widgets.hitTest(scene(), middle).button, nullptr);
  tap(std::string(InputActions::kBack));
  EXPECT_FALSE(shown("/Screen/PausePanel"));
  EXPECT_EQ(engine.timeScale(), 1.0f);
}

// Once the ship is lost only the game-over panel's own button acts: nothing behind it pauses,
// resumes, sails, fires or repairs.
TEST_F(LevelScreenTest, BehindTheGameOverPanelNothingActs) {
  start();
  component<MovePlayerController>("/Player").TakeDamagePlayerCol(300.0f);
  frames(2);
  ASSERT_TRUE(shown("/Screen/GameOverPanel"));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  for (const char* control : {"/Screen/Controls/PauseButton", "/Screen/Controls/Helm/Ahead",
                              "/Screen/Controls/Guns/FireRight", "/Screen/Controls/Repair"}) {
    EXPECT_FALSE(button(control).press()) << control;
  }
  tap(std::string(InputActions::kIslandMenu));
  EXPECT_FALSE(shown("/Screen/PausePanel"));
  EXPECT_FALSE(shown("/Screen/IslandMenu/Menu"));
  EXPECT_EQ(engine.timeScale(), 0.0f);
  EXPECT_TRUE(button("/Screen/GameOverPanel/Exit").press()) << "its own button leaves the level";
}

// A warning shown while the ship sails stops nothing and takes no controls: time runs on,
// and the on-screen helm, guns and repair answer a pointer under it. It closes with its OK
// or Esc, and a find or the game over puts it away: no notice is drawn over those.
TEST_F(LevelScreenTest, AWarningWhileTheShipSailsLeavesTheControlsToThePlayer) {
  start();
  for (const char* quiet : {"/Enemy1", "/Enemy2", "/EnemySpawner"}) object(quiet).setActive(false);
  WidgetSystem widgets;
  widgets.setWindowSize(1280, 720);
  auto pointAt = [&](const std::string& path) {
    widgets.pointerDown(scene(), widgets.toWindow(widgets.rectOf(component<WidgetRect>(path)).center()));
    widgets.pointerUp(scene(), widgets.toWindow(widgets.rectOf(component<WidgetRect>(path)).center()));
    frames(1);
  };
  auto& helm = component<MovePlayerController>("/Player");
  auto& guns = *scene().findComponent<FirePlayerGunsController>();
  const char* notEnough = "/Screen/IslandNotices/NotEnough";
  const char* noRepair = "/Screen/IslandNotices/NoRepair";

  PlResObj record = stored();
  record.plObjResSamwill = 0;
  store(record);
  helm.healthcheckCurrent = 60.0f;
  pointAt("/Screen/Controls/Repair");
  ASSERT_TRUE(shown(notEnough)) << "no timber to mend with";
  EXPECT_EQ(engine.timeScale(), 1.0f);
  double before = engine.time().sinceStart;
  pointAt("/Screen/Controls/Helm/Ahead");
  pointAt("/Screen/Controls/Guns/FireRight");
  run(1.0);
  EXPECT_GT(engine.time().sinceStart, before + 0.9) << "time runs under the notice";
  EXPECT_TRUE(helm.isForwardOn);
  EXPECT_GT(helm.curSpeedShip, 0.0f) << "the helm answered";
  EXPECT_TRUE(guns.clickFireRight) << "the guns answered";
  record = stored();
  record.plObjResSamwill = 3;
  store(record);
  pointAt("/Screen/Controls/Repair");
  EXPECT_FLOAT_EQ(helm.healthcheckCurrent, 65.0f) << "the repair answered";
  EXPECT_EQ(stored().plObjResSamwill, 2);
  ASSERT_TRUE(shown(notEnough));
  pointAt("/Screen/IslandNotices/NotEnough/Box/OK");
  EXPECT_FALSE(shown(notEnough)) << "its OK closes it";
  helm.healthcheckCurrent = MovePlayerController::healthcheckStart;
  pointAt("/Screen/Controls/Repair");
  ASSERT_TRUE(shown(noRepair)) << "nothing to mend";
  tap(std::string(InputActions::kBack));
  EXPECT_FALSE(shown(noRepair)) << "Esc closes it";
  EXPECT_FALSE(shown("/Screen/PausePanel")) << "and does not pause as well";

  // A find opens: the notice goes.
  pointAt("/Screen/Controls/Repair");
  ASSERT_TRUE(shown(noRepair));
  findResource();
  EXPECT_FALSE(shown(noRepair)) << "no notice over a find";
  tap(std::string(InputActions::kBack));
  ASSERT_FALSE(shown("/Screen/FindResource"));
  // The ship sinks: the notice goes too.
  pointAt("/Screen/Controls/Repair");
  ASSERT_TRUE(shown(noRepair));
  helm.TakeDamagePlayerCol(300.0f);
  frames(2);
  ASSERT_TRUE(shown("/Screen/GameOverPanel"));
  EXPECT_FALSE(shown(noRepair)) << "no notice over the game over";
}

// The map does not walk the scene every frame for its marks, yet a find that turns up later,
// one hidden and one taken away all show on it in the next frame.
TEST_F(LevelScreenTest, TheMinimapFollowsFindsThatComeGoAndHide) {
  start();
  frames(2);
  Minimap& minimap = *scene().findComponent<Minimap>();
  MapView& map = *minimap.view.get();
  ASSERT_TRUE(map.object().activeInHierarchy());
  auto findsAt = [&](Vector3 world) {
    Vector2 spot = minimap.toMap(world);
    int count = 0;
    for (const MapView::Mark& mark : map.marks) {
      if (mark.color == minimap.findColor && std::abs(mark.at.x - spot.x) < 1e-4f &&
          std::abs(mark.at.y - spot.y) < 1e-4f)
        ++count;
    }
    return count;
  };
  const Vector3 place{123.0f, 0.0f, -77.0f};
  ASSERT_EQ(findsAt(place), 0);
  SceneObject& cargo = scene().createObject("LateCargo");
  cargo.transform().setPosition(place);
  cargo.addComponent<MapMark>().kind = MapMark::Kind::Find;
  frames(1);
  EXPECT_EQ(findsAt(place), 1) << "a find made during play";
  frames(30);
  EXPECT_EQ(findsAt(place), 1) << "still there, once";
  cargo.setActive(false);
  frames(1);
  EXPECT_EQ(findsAt(place), 0) << "hidden";
  cargo.setActive(true);
  frames(1);
  EXPECT_EQ(findsAt(place), 1) << "shown again";
  scene().remove(cargo);
  frames(2);
  EXPECT_EQ(findsAt(place), 0) << "taken away";
}

}  // namespace
}  // namespace bs::test
