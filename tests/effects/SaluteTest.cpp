#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "effects/EffectsFixture.h"
#include "effects/MayakLight.h"
#include "effects/SalutFire.h"
#include "level/GameManager.h"
#include "platform/scene/Engine.h"

namespace bs::test {
namespace {

// Reads the whole file as text; one that cannot be opened gives an empty string, not an exception.
std::string repositoryFile(const std::string& relative) {
  std::ifstream in(repositoryAssets() / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's own salute template in an otherwise empty scene.
class SaluteTest : public EffectsFixture {
 protected:
  SaluteTest() {
    writeTemplate("Salute", repositoryFile("templates/Salute.json"));
    writeScene("sky", R"({"name": "Sky", "objects": [{"name": "Ground"}]})");
    load("sky");
  }

  // Launched as the level controller does: at a point whose forward axis is turned up.
  SceneObject& launch(float height) {
    SceneObject* salute = engine.templates().find("Salute");
    // The function returns a reference, so a missing template has to end in an exception, which
    // gtest reports as a failure.
    if (!salute) throw std::runtime_error("no Salute template");
    return scene().spawn(*salute, {3, height, -2}, Quaternion::euler(-90, 0, 0));
  }

  // One burst that is unset or inactive in the hierarchy is enough for false, so a partial display
  // does not count as shown.
  static bool burstsShown(SceneObject& salute) {
    auto& fire = *salute.getComponent<SalutFire>();
    for (const Handle<SceneObject>* burst : {&fire.ammoSalut1, &fire.ammoSalut2, &fire.ammoSalut3, &fire.ammoSalut4,
                                             &fire.ammoSalut5, &fire.ammoSalutOne6, &fire.ammoSalutOne7}) {
      if (!burst->get() || !(*burst)->activeInHierarchy()) return false;
    }
    return true;
  }
};

TEST_F(SaluteTest, TheRocketClimbsAtNineUnitsASecondBurstsAbove24AndHangsAt26) {
  struct Case {
    float height;
    double burstsAt;  // seconds after launch; 0 for the first frame
    double stopsAt;   // seconds after launch when the climb ends
    float top;
  };
  // At 9 units a second a frame adds 0.15, so the climb ends on the first step past 26: from 0
  // after 174 frames at 26.1, from 25 after seven at 26.05.
  const Case cases[] = {
      {0.0f, 2.68, 2.9, 26.1f},  // 24 / 9 = 2.67 s, 26 / 9 = 2.89 s, to the frame
      {25.0f, 0.0, 0.12, 26.05f},
      {30.0f, 0.0, 0.0, 30.0f},  // above the top: never moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    SceneObject& salute = launch(c.height);
    Handle<SceneObject> handle = salute.handle();
    double launchedAt = engine.time().sinceStart;
    double burstsAt = -1.0;
    double stopsAt = -1.0;
    float lastHeight = c.height;
    // 240 frames are 4 s: longer than the slowest climb of 2.9 s, yet short of the 4.5 s after
    // which the salute removes itself, so the reference stays valid.
    for (int frame = 0; frame < 240; ++frame) {
      step(1);
      double since = engine.time().sinceStart - launchedAt - kFrame;  // its first frame counts as 0
      bool shown = burstsShown(salute);
      if (shown && burstsAt < 0) burstsAt = since;
      // burstsAt is set once and not reset, so bursts that go dark after their first showing fail
      // here.
      if (!shown) {
        ASSERT_LT(burstsAt, 0) << "the bursts stay on";
      }
      float height = salute.transform().position().y;
      // The first frame that leaves the height unchanged marks the end of the climb; a launch from
      // 30 meets this at once and gives 0.
      if (height == lastHeight && stopsAt < 0) stopsAt = since;
      ASSERT_GE(height, lastHeight);
      lastHeight = height;
      // Straight up from where it was launched.
      ASSERT_NEAR(salute.transform().position().x, 3.0f, 1e-3f);
      ASSERT_NEAR(salute.transform().position().z, -2.0f, 1e-3f);
    }
    EXPECT_NEAR(burstsAt, c.burstsAt, kFrame + 1e-6);
    EXPECT_NEAR(stopsAt, c.stopsAt, kFrame + 1e-6);
    EXPECT_NEAR(lastHeight, c.top, 0.16f);
    EXPECT_GE(lastHeight, 26.0f);
    scene().remove(*handle);
    step(1);
  }
}

TEST_F(SaluteTest, ItRemovesItselfAfterFourAndAHalfSecondsAndStandsStillWithTheGame) {
  Handle<SceneObject> salute = launch(0.0f).handle();
  play(1.0);
  float height = salute->transform().position().y;
  engine.setTimeScale(0.0f);
  play(20.0);
  ASSERT_TRUE(salute) << "the removal timer stands still too";
  EXPECT_EQ(salute->transform().position().y, height);
  engine.setTimeScale(1.0f);
  // The 20 s at scale 0 add nothing, so game time reaches 1 + 3.4 = 4.4 s here; the next 0.2 s
  // carry it past 4.5.
  play(3.4);
  EXPECT_TRUE(salute);
  play(0.2);
  EXPECT_FALSE(salute) << "gone 4.5 s of game time after it started";
}

TEST_F(SaluteTest, TheLampTurnsOnceIn180SecondsOfGameTime) {
  writeScene("lamp", R"({"name": "Lamp", "objects": [{"name": "Lamp", "rotation": [0, 30, 0],
      "components": [{"type": "MayakLight"}], "children": [{"name": "Beam", "rotation": [5, 0, 0]}]}]})");
  load("lamp");
  Transform& lamp = object("/Lamp").transform();
  Transform& beam = object("/Lamp/Beam").transform();
  const float startHeading = lamp.eulerAngles().y - 2.0f * kFrame;  // the load's frame turned it already
  struct Mark {
    double seconds;  // game time since the first mark
    float turned;    // degrees
  };
  double elapsed = 0.0;
  // The lamp makes 360 / 180 = 2 degrees a second, and each pass plays just the 45 s since the
  // previous mark. deltaAngle compares around the circle, so a heading of 30 + 360 matches a
  // reading near 30.
  for (const Mark& mark : {Mark{45, 90}, Mark{90, 180}, Mark{135, 270}, Mark{180, 360}}) {
    play(mark.seconds - elapsed);
    elapsed = mark.seconds;
    EXPECT_NEAR(deltaAngle(startHeading + mark.turned, lamp.eulerAngles().y), 0.0f, 0.05f) << mark.seconds;
    EXPECT_NEAR(beam.eulerAngles().x, 5.0f, 0.01f) << "the beam keeps its tilt while it turns";
  }
  engine.setTimeScale(0.0f);
  float stopped = lamp.eulerAngles().y;
  play(30);
  EXPECT_EQ(lamp.eulerAngles().y, stopped);
}

// Level 1 as the game ships it, with the lighthouse standing: the salute and the beam are
// seen where level 1 places them, against its night.
class Level1EffectsTest : public EffectsFixture {
 protected:
  Level1EffectsTest() {
    useRepositoryAssets();
    load("2");
  }
  GameManager& level() { return *scene().findComponent<GameManager>(); }
  std::set<SalutFire*> salutes() {
    std::set<SalutFire*> all;
    for (SalutFire* salute : scene().findComponents<SalutFire>()) all.insert(salute);
    return all;
  }
};

TEST_F(Level1EffectsTest, EachCompletedDayLaunchesOneSaluteThatRisesOverTheIsland) {
  int launched = 0;
  Vector3 salutePoint = object("/Island/SalutePoint").transform().position();
  float highest = 0.0f;
  for (int day = 1; day <= 2; ++day) {
    // Seen afresh each day: the day before's salute is gone, and the next may be made where
    // it lay in memory.
    std::set<SalutFire*> seen;
    level().TimeOfDay = 0.995f;  // the day's last half a percent, checked once a second
    for (int frame = 0; frame < 10 * 60; ++frame) {
      step(1);
      for (SalutFire* salute : salutes()) {
        if (seen.insert(salute).second) ++launched;
        Vector3 at = salute->transform().position();
        EXPECT_NEAR(at.x, salutePoint.x, 1e-3f);
        EXPECT_NEAR(at.z, salutePoint.z, 1e-3f);
        highest = std::max(highest, at.y);
      }
    }
    EXPECT_EQ(launched, day) << "one salute a completed day";
    EXPECT_EQ(level().sumDay, day);
    EXPECT_TRUE(salutes().empty()) << "each takes itself away";
  }
  EXPECT_GE(highest, SalutFire::kTopHeight) << "it climbs to its burst height over the island";
  EXPECT_LT(salutePoint.y, SalutFire::kBurstHeight) << "launched from the ground";
}

TEST_F(Level1EffectsTest, TheLampsBeamTurnsAtNightOnceTheLighthouseStands) {
  object("/Island/Mayak").setActive(true);
  level()._jobLightMayak = true;
  level().TimeOfDay = 0.7f;  // night
  step(1);
  Transform& lamp = object("/Island/Mayak/Lamp").transform();
  ASSERT_TRUE(shown("/Island/Mayak/Lamp/Beam"));
  float before = lamp.localEulerAngles().y;
  play(10);
  EXPECT_NEAR(deltaAngle(before, lamp.localEulerAngles().y), 20.0f, 0.1f);
  level().TimeOfDay = 0.3f;  // day: the lamp is out and stands
  // One frame passes at the new hour before the angle is read, so the ten seconds are measured
  // from a lamp already at rest.
  step(1);
  EXPECT_FALSE(shown("/Island/Mayak/Lamp/Beam"));
  before = lamp.localEulerAngles().y;
  play(10);
  EXPECT_EQ(lamp.localEulerAngles().y, before);
}

}  // namespace
}  // namespace bs::test
