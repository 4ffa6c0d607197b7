#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "escort/StateUnitAtack.h"
#include "island/BuildingList.h"
#include "island/InterfaceOstrov.h"
#include "level/GameManager.h"
#include "level/Minimap.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ViewProjection.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputActions.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetRect.h"
#include "platform/ui/WidgetSystem.h"
#include "player/MovePlayerController.h"
#include "profile/Profile.h"
#include "window-pixels/DrawnWindow.h"
#include "window-pixels/PixelChecks.h"

namespace bs::test {
namespace {

// Level 1 in a 1280x720 window, as a player starts it.
class LevelWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<DrawnWindow>("2", 1280, 720, "en_US");
    ASSERT_EQ(window_->error(), "");
    window_->run(30);
  }
  DrawnWindow& window() { return *window_; }
  // Where a widget is laid out, in window pixels, grown by a margin on every side.
  PixelRect laidOut(const std::string& path, float margin = 0.0f) {
    WidgetSystem& widgets = window().widgets();
    PixelRect r = widgets.rectOf(*window().object(path)->getComponent<WidgetRect>());
    float s = widgets.scale();
    return {r.x * s - margin, r.y * s - margin, r.width * s + 2 * margin, r.height * s + 2 * margin};
  }
  void press(const std::string& path) {
    ASSERT_TRUE(window().object(path)->getComponent<Button>()->press()) << path;
    window().run(2);
  }

 private:
  std::unique_ptr<DrawnWindow> window_;
};

// A point in the world, at the height of `near`, that the camera shows at the window pixel.
Vector3 worldPointAt(DrawnWindow& window, Vector2 pixel, Vector3 near) {
  ViewProjection view = SceneRenderer::viewOf(window.scene(), {1280, 720});
  Vector3 best = near;
  float bestMiss = 1e30f;
  for (float x = -300; x <= 300; x += 1.0f) {
    for (float z = -300; z <= 300; z += 1.0f) {
      Vector3 point{near.x + x, near.y, near.z + z};
      auto seen = view.toWindow(point, {1280, 720});
      if (!seen) continue;
      float miss = std::abs(seen->pixel.x - pixel.x) + std::abs(seen->pixel.y - pixel.y);
      if (miss < bestMiss) {
        bestMiss = miss;
        best = point;
      }
    }
  }
  return best;
}

// The gold of a selection ring, which nothing else on the gun panel is drawn in.
bool ringGold(Rgb c) { return c.r > 200 && c.g > 150 && c.g < 235 && c.b < 120; }

TEST_F(LevelWindow, TheChosenElevationAndTheMannedBroadsideStandOut) {
  const char* elevations[] = {"/Screen/Controls/Guns/Elevation1", "/Screen/Controls/Guns/Elevation2",
                              "/Screen/Controls/Guns/Elevation3"};
  const char* damages[] = {"10 dmg", "20 dmg", "30 dmg"};
  for (int chosen = 0; chosen < 3; ++chosen) {
    SCOPED_TRACE(elevations[chosen]);
    press(elevations[chosen]);
    Image frame = window().still();
    for (int i = 0; i < 3; ++i) {
      int gold = countPixels(frame, laidOut(elevations[i], 8), ringGold);
      if (i == chosen)
        EXPECT_GT(gold, 600) << "the chosen button wears its ring";
      else
        EXPECT_LT(gold, 60) << elevations[i] << " is not chosen";
      EXPECT_EQ(window().object(std::string(elevations[i]) + "/Damage/Text")->getComponent<Label>()->text, damages[i]);
    }
  }
  // The fire buttons have gold of their own (the flash): a ring is what the manned one adds.
  const char* sides[] = {"/Screen/Controls/Guns/FireLeft", "/Screen/Controls/Guns/CeaseFire",
                         "/Screen/Controls/Guns/FireRight"};
  int gold[3][3] = {};  // [manned][button]
  for (int manned = 0; manned < 3; ++manned) {
    press(sides[manned]);
    Image frame = window().still();
    for (int i = 0; i < 3; ++i) gold[manned][i] = countPixels(frame, laidOut(sides[i], 10), ringGold);
  }
  for (int manned = 0; manned < 3; ++manned) {
    for (int other = 0; other < 3; ++other) {
      if (other == manned) continue;
      // The ring of the small cease-fire button alone is some 550 pixels at this size.
      EXPECT_GT(gold[manned][manned], gold[other][manned] + 400) << sides[manned] << " manned or not";
    }
  }
}

// An enemy's health bar that floats up to the top bar or the hull bar goes under it: what
// sticks out below is drawn, nothing of it shows through the see-through panel.
TEST_F(LevelWindow, EnemyHealthBarsGoUnderTheScreensPanels) {
  SceneObject* bar = window().object("/Enemy1/CanvasNPC");
  ASSERT_NE(bar, nullptr);
  struct Case {
    const char* panel;
    float x;  // window pixels, where the bar's middle goes
  };
  // The top bar's edge lies close over the horizon, where a bar at its own height would be
  // too far off to see: it is lifted so it comes there within a few hundred units.
  Vector3 high = bar->transform().position() + Vector3{0, 15, 0};
  for (const Case& c : {Case{"/Screen/TopBar", 300}, Case{"/Screen/Health/Bar", 180}}) {
    SCOPED_TRACE(c.panel);
    PixelRect panel = laidOut(c.panel);
    // The bar's middle on the panel's lower edge: half of it under the panel, half below.
    Vector3 at = worldPointAt(window(), {c.x, panel.y + panel.height}, high);
    bar->transform().setPosition(at);
    Image shown = window().still();
    bar->setActive(false);
    Image hidden = window().still();
    bar->setActive(true);
    PixelBox drawn = changedPixels(shown, hidden);
    ASSERT_FALSE(drawn.empty()) << "the bar below the panel is drawn";
    EXPECT_GT(drawn.bottom, panel.y + panel.height + 2);
    EXPECT_EQ(countChanged(shown, hidden, panel, 24), 0) << drawn.text();
  }
}

// The night is plainly night, yet readable: a moonlit sea a good deal darker than by day,
// on which an enemy ship alongside and a shoal ahead still stand out from the water.
TEST_F(LevelWindow, AtNightEveryShipAndShoalStandsOutFromTheSea) {
  GameManager& level = *window().scene().findComponent<GameManager>();
  auto at = [&](float timeOfDay) {
    level.TimeOfDay = timeOfDay;
    window().run(1);
    return window().still();
  };
  PixelRect whole{0, 0, 1280, 720};
  float day = meanLuminance(at(0.25f), whole);
  float night = meanLuminance(at(0.75f), whole);
  EXPECT_GT(night, 0.15f) << "day " << day;
  EXPECT_LT(night, 0.7f * day) << "the cycle of the day is plain to see";

  // Each thing hidden and shown again: what it adds to the frame, against the sea it hides.
  auto contrast = [&](SceneObject& thing) {
    Image shown = window().still();
    thing.setActive(false);
    Image hidden = window().still();
    thing.setActive(true);
    PixelBox drawn = changedPixels(shown, hidden);
    EXPECT_GT(drawn.count, 400) << thing.name() << " covers too little to be seen: " << drawn.text();
    return meanDifference(shown, hidden);
  };
  SceneObject& player = *window().object("/Player");
  SceneObject& enemy = *window().object("/Enemy1");
  auto& helm = *window().scene().findComponent<MovePlayerController>();
  helm.xRotation = 0.0f;
  window().run(90);  // the follow camera comes round behind the new heading
  Vector3 beside = player.transform().position() + Vector3{-20, 0, 12};
  enemy.transform().setPosition(beside);
  enemy.getComponent<NavigationAgent>()->warp(beside);
  enemy.transform().setEulerAngles({0, 200, 0});
  window().run(1);
  EXPECT_GT(contrast(enemy), 0.12f) << "an enemy ship at night";
  EXPECT_GT(contrast(player), 0.12f) << "the player's own ship at night";

  // A shoal ahead of the ship, seen from its south side.
  SceneObject& shoal = *window().object("/Shoal1");
  Vector3 south = shoal.transform().position() + Vector3{0, 0, -40};
  player.transform().setPosition(south);
  helm.xRotation = 0.0f;
  window().run(120);
  level.TimeOfDay = 0.75f;
  window().run(1);
  EXPECT_GT(contrast(shoal), 0.12f) << "a shoal at night";
}

// The compass needle turns about the dial's centre: on every heading what it draws is
// centred on the dial and stays inside it.
TEST_F(LevelWindow, TheCompassNeedleTurnsAboutTheDialsCentre) {
  auto& helm = *window().scene().findComponent<MovePlayerController>();
  SceneObject& needle = *window().object("/Screen/Compass/Needle");
  PixelRect dial = laidOut("/Screen/Compass");
  for (int heading = 0; heading < 360; heading += 45) {
    SCOPED_TRACE(heading);
    helm.xRotation = static_cast<float>(heading);
    window().run(2);
    Image shown = window().still();
    needle.setActive(false);
    Image hidden = window().still();
    needle.setActive(true);
    PixelBox drawn = changedPixels(shown, hidden);
    ASSERT_GT(drawn.count, 200) << "the needle is drawn";
    EXPECT_NEAR(drawn.centerX(), dial.x + dial.width / 2, 3.0f) << drawn.text();
    EXPECT_NEAR(drawn.centerY(), dial.y + dial.height / 2, 3.0f) << drawn.text();
    EXPECT_GE(drawn.left, dial.x);
    EXPECT_LE(drawn.right, dial.x + dial.width);
    EXPECT_GE(drawn.top, dial.y);
    EXPECT_LE(drawn.bottom, dial.y + dial.height);
  }
}

bool enemyRed(Rgb c) { return c.r > 200 && c.g < 110 && c.b < 110; }
bool arrowWhite(Rgb c) { return c.r > 215 && c.g > 215 && c.b > 215; }

// The minimap shows what is where: the enemy's red dot and the player's white arrow at the
// map points of their ships, following them as they move; the map key hides and shows it.
TEST_F(LevelWindow, TheMinimapShowsEachShipWhereItIs) {
  Minimap& map = *window().scene().findComponent<Minimap>();
  PixelRect area = laidOut("/Screen/MapCorner/Map");
  auto pixelOf = [&](SceneObject& ship) {
    Vector2 at = map.toMap(ship.transform().position());
    return Vector2{area.x + at.x * area.width, area.y + at.y * area.height};
  };
  auto around = [](Vector2 p, float half) { return PixelRect{p.x - half, p.y - half, 2 * half, 2 * half}; };
  SceneObject& enemy = *window().object("/Enemy1");
  SceneObject& player = *window().object("/Player");
  // Far from the player, so the two marks do not overlap.
  for (Vector3 place : {Vector3{200, 0, -200}, Vector3{-250, 0, 150}}) {
    SCOPED_TRACE(std::to_string(place.x) + "," + std::to_string(place.z));
    enemy.transform().setPosition(place);
    enemy.getComponent<NavigationAgent>()->warp(place);
    window().run(1);
    Image frame = window().still();
    Vector2 dot = pixelOf(enemy);
    EXPECT_GT(countPixels(frame, around(dot, 5), enemyRed), 12) << "the enemy's dot at its place";
    EXPECT_GT(countPixels(frame, around(pixelOf(player), 8), arrowWhite), 12) << "the player's arrow";
  }
  Vector2 before = pixelOf(enemy);
  Image shown = window().still();
  // The map key: off, then on again.
  Input& keys = window().application().input();
  auto tap = [&] {
    keys.setHeld(InputActions::kMinimap, true);
    window().run(1);
    keys.setHeld(InputActions::kMinimap, false);
    window().run(1);
  };
  tap();
  Image hidden = window().still();
  EXPECT_EQ(countPixels(hidden, around(before, 5), enemyRed), 0);
  PixelBox gone = changedPixels(shown, hidden);
  EXPECT_GT(gone.count, static_cast<int>(area.width * area.height * 0.5f)) << gone.text();
  tap();
  EXPECT_GT(countPixels(window().still(), around(before, 5), enemyRed), 12);
}

bool escortGreen(Rgb c) { return c.g > 180 && c.r < 140 && c.b < 160; }

// An escort commissioned at the port as a player would: its green dot stands where it sails.
TEST(LevelWindowEscort, TheMinimapShowsTheCommissionedEscort) {
  DrawnWindow window("2", 1280, 720, "en_US");
  ASSERT_EQ(window.error(), "");
  ASSERT_EQ(beginLevelOne(window, BuildingList::kPort + 1,
                          [](PlResObj& record) {
                            record.plObjResFerm = record.plObjResSamwill = record.plObjResQuarry = 100;
                            record.plObjResMine = record.plObjResGold = 100;
                          }),
            std::nullopt);
  for (const char* quiet : {"/Enemy1", "/EnemySpawner"}) window.object(quiet)->setActive(false);
  window.run(3);
  Minimap& map = *window.scene().findComponent<Minimap>();
  WidgetSystem& widgets = window.widgets();
  PixelRect r = widgets.rectOf(*window.object("/Screen/MapCorner/Map")->getComponent<WidgetRect>());
  float s = widgets.scale();
  PixelRect area{r.x * s, r.y * s, r.width * s, r.height * s};
  EXPECT_EQ(countPixels(window.still(), area, escortGreen), 0) << "no escort yet";

  window.scene().findComponent<InterfaceOstrov>(true)->OpenMenuOstrov();
  window.run(1);
  for (const char* button :
       {"/Screen/IslandMenu/Menu/Panel/List/Escort/Build", "/Screen/IslandMenu/Menu/Panel/Close"}) {
    ASSERT_TRUE(window.object(button)->getComponent<Button>()->press()) << button;
    window.run(1);
  }
  SceneObject& escort = *window.object("/ShipUnit1");
  ASSERT_TRUE(escort.activeInHierarchy()) << "commissioned";
  // Lying still well away from the player's arrow, then somewhere else.
  escort.getComponent<StateUnitAtack>()->statusActiveShipUnit = false;
  for (Vector3 place : {Vector3{-200, 0, -200}, Vector3{150, 0, -250}}) {
    escort.getComponent<NavigationAgent>()->warp(place);
    window.run(2);
    Vector2 at = map.toMap(escort.transform().position());
    Vector2 dot{area.x + at.x * area.width, area.y + at.y * area.height};
    Image frame = window.still();
    EXPECT_GT(countPixels(frame, {dot.x - 5, dot.y - 5, 10, 10}, escortGreen), 12) << "the escort's dot at its place";
    EXPECT_LT(countPixels(frame, area, escortGreen), 200) << "one dot, no more";
  }
}

// Where the map cannot be read (a small window) or would cover the top bar (a narrow one),
// it stays off; a large one shows it.
TEST(LevelWindowSizes, TheMinimapShowsOnlyWhereItFits) {
  struct Case {
    int width, height;
    bool shown;
  };
  for (Case c : {Case{1280, 720, true}, Case{1920, 1080, true}, Case{640, 360, false}, Case{720, 900, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    DrawnWindow window("2", c.width, c.height, "en_US");
    ASSERT_EQ(window.error(), "");
    window.run(3);
    EXPECT_EQ(window.object("/Screen/MapCorner/Map")->activeSelf(), c.shown);
    EXPECT_EQ(window.scene().findComponent<Minimap>()->fits(), c.shown);
  }
}

}  // namespace
}  // namespace bs::test
