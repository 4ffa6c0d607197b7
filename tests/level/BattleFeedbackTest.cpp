#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemy/StateNPCAtackPlayer.h"
#include "level/BattleTally.h"
#include "level/FloatingNumber.h"
#include "level/GameManager.h"
#include "level/LevelFixture.h"
#include "level/NoticeFeed.h"
#include "localization/LanguageLoader.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ViewProjection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetRect.h"
#include "player/HullHitFeedback.h"
#include "player/MovePlayerController.h"

namespace bs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The battle sea (level 1 as first laid out), in English: the feedback follows a fight with
// its enemies and the finds of its wrecks and resource spots.
class BattleFeedbackTest : public LevelFixture {
 protected:
  void SetUp() override {
    writeSceneFromFile("2", "support/battle-sea.json");
    preferences->setText(std::string(LanguageLoader::kKey), "en_US");
    load("2");
  }
  NoticeFeed& notices() { return *scene().findComponent<NoticeFeed>(); }
  BattleTally& tally() { return *scene().findComponent<BattleTally>(); }
  StateNPCAtackPlayer& enemy() { return *scene().findComponent<StateNPCAtackPlayer>(); }
  MovePlayerController& hull() { return component<MovePlayerController>("/Player"); }
  std::string text(const std::string& path) { return component<Label>(path).text; }
  // The floating numbers now in the air: their texts.
  std::vector<std::string> numbers() {
    std::vector<std::string> texts;
    for (FloatingNumber* number : scene().findComponents<FloatingNumber>()) texts.push_back(number->label->text);
    return texts;
  }
};

TEST_F(BattleFeedbackTest, EverySinkingIsCountedAndNoticedAndEveryHitFloatsItsDamage) {
  EXPECT_EQ(text("/Screen/Sunk/Count"), "0");
  enemy().TakeDamage(20.0f);
  EXPECT_THAT(numbers(), ElementsAre("-20"));
  EXPECT_THAT(notices().shown(), IsEmpty()) << "a hit alone is no notice";
  // A second ball of the same broadside: its number starts aside from the first.
  enemy().TakeDamage(20.0f);
  std::vector<FloatingNumber*> pair = scene().findComponents<FloatingNumber>();
  ASSERT_EQ(pair.size(), 2u);
  // Two equal numbers in the same place would read as one, so they must start more than 1 unit
  // apart.
  EXPECT_GT(Vector3::distance(pair[0]->transform().position(), pair[1]->transform().position()), 1.0f);
  enemy().TakeDamage(500.0f);
  frames(1);
  EXPECT_EQ(tally().sunk(), 1);
  EXPECT_EQ(text("/Screen/Sunk/Count"), "1");
  EXPECT_THAT(notices().shown(), ElementsAre("Enemy ship sunk!"));
  EXPECT_TRUE(shown("/Screen/Notices/Slot0"));
  EXPECT_EQ(text("/Screen/Notices/Slot0/Text"), "Enemy ship sunk!");

  // The next one stacks under it; both go once their time is up, with the numbers.
  run(1.0);
  enemy().TakeDamage(500.0f);
  frames(1);
  EXPECT_EQ(text("/Screen/Sunk/Count"), "2");
  EXPECT_THAT(notices().shown(), ElementsAre("Enemy ship sunk!", "Enemy ship sunk!"));
  // The first notice is now about 5 seconds old and the second about 4, and both must be gone.
  run(4.0);
  EXPECT_THAT(notices().shown(), IsEmpty());
  EXPECT_FALSE(shown("/Screen/Notices/Slot0"));
  EXPECT_THAT(numbers(), IsEmpty());
}

// The balls of one broadside land a moment apart on one hull: their numbers stand clear of
// one another on screen, from wherever the camera looks, and so do those of the next one.
TEST_F(BattleFeedbackTest, TheNumbersOfOneBroadsideNeverOverlapOnScreen) {
  const Vector2 window{1280, 720};
  SceneObject& player = object("/Player");
  for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SCOPED_TRACE(heading);
    hull().xRotation = heading;
    SceneObject& target = enemy().object();
    Vector3 abeam = player.transform().position() + Quaternion::euler(0, heading + 90, 0) * Vector3{0, 0, 30};
    target.transform().setPosition(abeam);
    frames(120);
    enemy().health = 1000.0f;
    for (int broadside = 0; broadside < 2; ++broadside) {
      for (int ball = 0; ball < 4; ++ball) {
        enemy().TakeDamage(ball == 3 ? 10.0f : 30.0f);
        frames(3);
      }
    }
    ViewProjection view = SceneRenderer::viewOf(scene(), window);
    struct Seen {
      float left, top, right, bottom;
    };
    std::vector<Seen> seen;
    for (FloatingNumber* number : scene().findComponents<FloatingNumber>()) {
      auto at = view.toWindow(number->transform().position(), window);
      ASSERT_TRUE(at);
      float perUnit = view.pixelsPerUnit(at->depth, window.y);
      const auto& canvas = *number->object().getComponent<Canvas>();
      Vector2 size = number->object().getComponent<WidgetRect>()->size * (perUnit / canvas.pixelsPerUnit);
      // The text itself: "-30" at its font size, about two thirds of its line's height a letter.
      float textWidth = number->label->fontSize * 0.6f * static_cast<float>(number->label->text.size()) *
                        (perUnit / canvas.pixelsPerUnit);
      float half = std::min(size.x, textWidth) / 2;
      seen.push_back({at->pixel.x - half, at->pixel.y - size.y / 2, at->pixel.x + half, at->pixel.y + size.y / 2});
    }
    ASSERT_EQ(seen.size(), 8u);
    for (std::size_t a = 0; a < seen.size(); ++a) {
      for (std::size_t b = a + 1; b < seen.size(); ++b) {
        bool apart = seen[a].right <= seen[b].left || seen[b].right <= seen[a].left || seen[a].bottom <= seen[b].top ||
                     seen[b].bottom <= seen[a].top;
        EXPECT_TRUE(apart) << "numbers " << a << " and " << b;
      }
    }
    run(2.0);
    ASSERT_THAT(numbers(), IsEmpty());
  }
}

// A find stops time as its panel opens; its notice waits with it and is read after.
TEST_F(BattleFeedbackTest, AFindIsNoticedAndItsNoticeOutlastsThePanel) {
  struct Case {
    const char* find;
    const char* notice;
    const char* panel;
    // Each find has its own closing method, kept as a member pointer so that one loop body serves
    // both.
    void (GameManager::*close)();
  };
  for (const Case& c :
       {Case{"/ResourceSpot1", "Floating cargo found", "/Screen/FindResource", &GameManager::CloseMenuFindResourse},
        Case{"/Wreck1", "A wreck found! Two enemy ships come for you", "/Screen/FindWreckage",
             &GameManager::CloseMenuFindResourseWreckage}}) {
    SCOPED_TRACE(c.find);
    object("/Player").transform().setPosition(object(c.find).transform().position());
    // The ship was set down on the find, not sailed there, and these frames let the zone notice it
    // and the panel open.
    frames(3);
    ASSERT_TRUE(shown(c.panel));
    EXPECT_EQ(notices().shown().front(), c.notice);
    // Ten seconds is longer than a notice lasts in running time, so it can survive only if its age
    // stands still with the game.
    run(10.0);
    EXPECT_EQ(notices().shown().front(), c.notice) << "time stands still behind the panel";
    (component<GameManager>("/Level").*c.close)();
    // Once time runs again the notice is still there after 1 second and gone after 4 more. The
    // list must be empty before the next case, which reads its front.
    run(1.0);
    EXPECT_EQ(notices().shown().front(), c.notice);
    run(4.0);
    EXPECT_THAT(notices().shown(), IsEmpty());
  }
}

TEST_F(BattleFeedbackTest, AHitOnTheHullFlashesAndShakesTheBarAndFloatsTheDamageWhereTheBallStruck) {
  SceneObject& ship = object("/Player");
  // The ball starts 8 units off the ship's right side, a little above its origin, and flies back
  // at 40 units a second. It needs about 0.2 seconds, well within the 30 frames allowed below.
  Vector3 side = ship.transform().position() + ship.transform().right() * 8.0f + Vector3{0, 1.3f, 0};
  SceneObject* ball = engine.templates().find("YadroNPC");
  ASSERT_NE(ball, nullptr);
  SceneObject& shot = scene().spawn(*ball, side, Quaternion::identity());
  shot.getComponent<Rigidbody>()->setVelocity(ship.transform().right() * -40.0f);
  // The bar's place is noted before the hit, to tell the shake from rest and to check the return
  // to it.
  Vector2 rest = component<WidgetRect>("/Screen/Health").position;
  // Stops at the first loss of health, so the flash and the shake are looked at while they are
  // still fresh.
  for (int frame = 0; frame < 30 && hull().healthcheckCurrent == 100.0f; ++frame) frames(1);
  ASSERT_FLOAT_EQ(hull().healthcheckCurrent, 95.0f);
  frames(1);
  EXPECT_TRUE(shown("/Screen/Health/HitFlash"));
  EXPECT_NE(component<WidgetRect>("/Screen/Health").position, rest) << "the bar shakes";
  std::vector<FloatingNumber*> floating = scene().findComponents<FloatingNumber>();
  ASSERT_EQ(floating.size(), 1u);
  EXPECT_EQ(floating[0]->label->text, "-5");
  // Where the ball struck the side, not the ship's middle.
  Vector3 offset = floating[0]->transform().position() - ship.transform().position();
  // The offset is measured along the ship's right: the middle would give 0 and the far side a
  // negative number.
  EXPECT_GT(Vector3::dot(offset, ship.transform().right()), 0.3f);

  // A hazard has no ball: its number floats over the ship.
  hull().TakeDamagePlayerCol(10.0f);
  frames(1);
  EXPECT_EQ(component<HullHitFeedback>("/Player").hits(), 2);
  run(0.6);
  EXPECT_FALSE(shown("/Screen/Health/HitFlash"));
  // The bar must come back to exactly where it was, or repeated hits would make it wander over the
  // screen.
  EXPECT_EQ(component<WidgetRect>("/Screen/Health").position, rest);
}

}  // namespace
}  // namespace bs::test
