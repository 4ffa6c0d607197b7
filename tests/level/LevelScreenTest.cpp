#include <gtest/gtest.h>

#include <string>

#include "island/BuildingList.h"
#include "level/FirstPlayHints.h"
#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "level/MapMark.h"
#include "level/Minimap.h"
#include "localization/LanguageLoader.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ViewProjection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/Label.h"
#include "platform/ui/MapView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "player/BroadsideRangeMarks.h"
#include "player/FirePlayerGunsController.h"
#include "player/MovePlayerController.h"
#include "profile/PlResObj.h"
#include "profile/Profile.h"

namespace bs::test {
namespace {

// The battle sea (level 1 as first laid out), in the language stored before the load: the
// screen is read as it shows enemies coming into range and leaving, and the first minutes
// of a level as a new player sees them.
class LevelScreenTest : public LevelFixture {
 protected:
  void start(const std::string& language = "en_US") {
    writeSceneFromFile("2", "support/battle-sea.json");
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

// The line at the bottom says what to do next: sail to the island while it is out of reach,
// then the next building and what it lacks, as the stocks and buildings change.
TEST_F(LevelScreenTest, TheObjectiveLineSaysWhatToDoNext) {
  PlResObj record;
  store(record);
  start();
  const char* line = "/Screen/IslandMenu/Objective";
  EXPECT_EQ(text(line), "Sail to the island. Next to build: Farm. Short of 3 food, 5 timber, 3 gold.");
  object("/Screen/IslandMenu/OpenButton").setActive(true);
  frames(1);
  EXPECT_EQ(text(line), "Open the island menu. Next to build: Farm. Short of 3 food, 5 timber, 3 gold.");
  Profile::record().plObjResFerm = Profile::record().plObjResSamwill = Profile::record().plObjResGold = 50;
  frames(1);
  EXPECT_EQ(text(line), "Open the island menu. Next to build: Farm. Everything it costs is in stock.");
  Profile::record().plObjBildungFerm = 1;
  frames(1);
  EXPECT_EQ(text(line).rfind("Open the island menu. Next to build: Sawmill.", 0), 0u) << text(line);
  for (int index = 0; index < BuildingList::kCount; ++index) Profile::record().*BuildingList::at(index).flag = 1;
  frames(1);
  EXPECT_EQ(text(line), "All ten buildings stand.");
  EXPECT_EQ(engine.timeScale(), 1.0f);
}

// A first start teaches itself, a hint at a time at the moment it matters, each once ever:
// the helm at the start, the island button when it first shows, the guns when an enemy comes
// near. Hints stop no time and take no controls; the store, not the profile, remembers them.
TEST_F(LevelScreenTest, AFirstStartShowsEachHintOnceWhenItMatters) {
  start();
  for (const char* quiet : {"/Enemy1", "/Enemy2", "/EnemySpawner"}) object(quiet).setActive(false);
  const char* box = "/Screen/IslandMenu/Hint/Box";
  const char* said = "/Screen/IslandMenu/Hint/Box/Text";
  auto& hints = *scene().findComponent<FirstPlayHints>();
  ASSERT_TRUE(shown(box));
  EXPECT_EQ(text(said), hints.textOf(FirstPlayHints::Hint::Helm));
  EXPECT_NE(text(said).find("helm"), std::string::npos);
  EXPECT_TRUE(preferences->hasKey("HintHelm"));
  EXPECT_EQ(engine.timeScale(), 1.0f);
  WidgetSystem widgets;
  widgets.setWindowSize(1280, 720);
  Vector2 middle = widgets.rectOf(component<WidgetRect>(box)).center();
  EXPECT_EQ(widgets.hitTest(scene(), middle).object, nullptr) << "the hint takes no press";
  run(hints.hintSeconds + 0.5);
  EXPECT_FALSE(shown(box)) << "gone after its time";

  object("/Screen/IslandMenu/OpenButton").setActive(true);
  frames(2);
  ASSERT_TRUE(shown(box));
  EXPECT_EQ(text(said), hints.textOf(FirstPlayHints::Hint::Island));
  // An enemy comes near while the island hint is up: its hint follows once that one is done.
  SceneObject& enemy = object("/Enemy1");
  enemy.setActive(true);
  enemy.transform().setPosition(object("/Player").transform().position() + Vector3{20, 0, 0});
  frames(2);
  EXPECT_EQ(text(said), hints.textOf(FirstPlayHints::Hint::Island));
  run(hints.hintSeconds + 0.5);
  ASSERT_TRUE(shown(box));
  EXPECT_EQ(text(said), hints.textOf(FirstPlayHints::Hint::Guns));
  EXPECT_TRUE(preferences->hasKey("HintIsland") && preferences->hasKey("HintGuns"));
  EXPECT_EQ(preferences->getText("ResourceOne").value_or("").find("Hint"), std::string::npos)
      << "nothing of it in the profile";

  // The next start: nothing again, whatever happens.
  start();
  object("/Screen/IslandMenu/OpenButton").setActive(true);
  frames(3);
  EXPECT_FALSE(shown(box));
}

// Where the balls land (the marks on the sea) and where enemies come alongside (the attack
// points) stay in view at every elevation: no on-screen control covers them, at 16:9 and
// at 4:3, with the camera as the level starts.
TEST_F(LevelScreenTest, TheShipsFlanksStayInViewBesideTheControls) {
  start();
  for (const char* quiet : {"/Enemy1", "/Enemy2", "/EnemySpawner"}) object(quiet).setActive(false);
  frames(120);  // the camera settles
  std::vector<BroadsideRangeMarks*> all = scene().findComponents<BroadsideRangeMarks>();
  ASSERT_EQ(all.size(), 1u);
  auto& guns = component<FirePlayerGunsController>("/Player");
  for (void (FirePlayerGunsController::*elevation)() :
       {&FirePlayerGunsController::isClickDistNorm, &FirePlayerGunsController::isClickDistMin,
        &FirePlayerGunsController::isClickDistMax}) {
    (guns.*elevation)();
    frames(2);
    std::vector<std::pair<std::string, Vector3>> points;
    for (const char* point : {"/Player/PosAtackEnemyP", "/Player/PosAtackEnemyZ"})
      points.emplace_back(point, object(point).transform().position());
    int marks = 0;
    for (Canvas* canvas : scene().findComponents<Canvas>()) {
      if (canvas->object().name() != "RangeMark") continue;
      points.emplace_back("a range mark", canvas->object().transform().position());
      ++marks;
    }
    ASSERT_EQ(marks, 8) << "a mark for each gun";
    for (Vector2 window : {Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{1024, 768}}) {
      SCOPED_TRACE(std::to_string(guns.typeYadro) + " at " + std::to_string(static_cast<int>(window.x)) + "x" +
                   std::to_string(static_cast<int>(window.y)));
      WidgetSystem widgets;
      widgets.setWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      ViewProjection view = SceneRenderer::viewOf(scene(), window);
      for (const auto& [name, at] : points) {
        auto seen = view.toWindow(at, window);
        ASSERT_TRUE(seen) << name;
        EXPECT_TRUE(seen->pixel.x > 0 && seen->pixel.x < window.x && seen->pixel.y > 0 && seen->pixel.y < window.y)
            << name << " on screen";
        for (Button* button : scene().findComponents<Button>()) {
          if (!button->object().activeInHierarchy()) continue;
          if (button->object().path().rfind("/Screen/Controls", 0) != 0) continue;
          PixelRect r = widgets.rectOf(*button->object().getComponent<WidgetRect>());
          float s = widgets.scale(), margin = 8.0f;
          bool under = seen->pixel.x > r.x * s - margin && seen->pixel.x < (r.x + r.width) * s + margin &&
                       seen->pixel.y > r.y * s - margin && seen->pixel.y < (r.y + r.height) * s + margin;
          EXPECT_FALSE(under) << name << " at " << seen->pixel.x << "," << seen->pixel.y << " is under "
                              << button->object().path();
        }
      }
    }
  }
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
