/*
 * Spawns copies of a small template and checks where the references inside them point. The fixture
 * builds the template among the engine's prototypes and puts one outside object in the live scene,
 * so that a reference which must follow the copy can be told from one which must stay. The tests
 * then follow the handles of each copy and count the components found in the live scene.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/TestComponents.h"

namespace bs::test {
namespace {

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    registerTestComponents(engine);
    // Ship
    //   Guns (Recorder)
    //   Sail
    // with Settings on Ship pointing at Guns (inside), at its Recorder (inside) and at a
    // harbour object outside the template.
    harbour = &engine.scene().createObject("Harbour");
    ship = &engine.templates().define("Ship");
    Scene& prototypes = engine.templates().prototypes();
    SceneObject& guns = prototypes.createObject("Guns", ship);
    guns.addComponent<Recorder>();
    SceneObject& sail = prototypes.createObject("Sail", ship);
    sail.transform().setLocalPosition({0, 5, 0});
    auto& settings = ship->addComponent<Settings>();
    settings.target = guns.handle();
    settings.recorder = Handle<Recorder>(guns.getComponent<Recorder>());
    // The first handle points inside the template and the second outside it, so one list holds
    // both cases.
    settings.targets = {sail.handle(), harbour->handle()};
    settings.speed = 7.5f;
    settings.onPress = {ship->handle(), "Settings", "Press"};
  }
  Engine engine;
  SceneObject* harbour = nullptr;
  SceneObject* ship = nullptr;
};

TEST_F(TemplateTest, CopiesRemapInsideReferencesAndKeepOutsideOnes) {
  SceneObject& copy = engine.scene().spawn(*ship, {10, 0, 20}, Quaternion::euler(0, 90, 0));
  auto* settings = copy.getComponent<Settings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->speed, 7.5f);
  EXPECT_EQ(settings->target.get(), copy.child("Guns"));
  EXPECT_EQ(settings->recorder.get(), copy.child("Guns")->getComponent<Recorder>());
  ASSERT_EQ(settings->targets.size(), 2u);
  EXPECT_EQ(settings->targets[0].get(), copy.child("Sail"));
  EXPECT_EQ(settings->targets[1].get(), harbour) << "a reference outside the template keeps its target";
  EXPECT_EQ(settings->onPress.target.get(), &copy);
  EXPECT_EQ(copy.transform().position(), (Vector3{10, 0, 20}));
  // The turn about y leaves the sail's local (0, 5, 0) where it is, so only the position is added:
  // (10, 0, 20) gives (10, 5, 20). The tolerance allows for rounding in the rotation.
  Vector3 sailAt = copy.child("Sail")->transform().position();
  EXPECT_NEAR(sailAt.x, 10, 1e-4);
  EXPECT_NEAR(sailAt.y, 5, 1e-4);
  // The prototype itself is untouched.
  EXPECT_EQ(ship->getComponent<Settings>()->target.get(), ship->child("Guns"));
}

TEST_F(TemplateTest, CopiesOfCopiesPointAtTheirOwnParts) {
  SceneObject& first = engine.scene().spawn(*ship);
  SceneObject& second = engine.scene().spawn(first, {0, 0, 50}, Quaternion::identity());
  auto* settings = second.getComponent<Settings>();
  EXPECT_EQ(settings->target.get(), second.child("Guns"));
  EXPECT_EQ(settings->targets[0].get(), second.child("Sail"));
  EXPECT_EQ(settings->targets[1].get(), harbour);
  EXPECT_NE(settings->target.get(), first.child("Guns"));
  // Two, not three: the prototype's own Recorder is in the prototypes scene and is not found here.
  EXPECT_EQ(engine.scene().findComponents<Recorder>().size(), 2u);
  // The binding was copied with its target remapped, so Press must run on the second copy and
  // leave the first one's count at 0.
  settings->onPress.invoke(engine.types(), engine.log());
  EXPECT_EQ(settings->presses, 1);
  EXPECT_EQ(first.getComponent<Settings>()->presses, 0);
}

TEST_F(TemplateTest, RemovingACopyLeavesTheOthersAndTheirHandles) {
  SceneObject& a = engine.scene().spawn(*ship);
  SceneObject& b = engine.scene().spawn(*ship);
  Handle<Recorder> bGuns(b.child("Guns")->getComponent<Recorder>());
  engine.scene().remove(a);
  // Removal takes effect during a frame, so one has to run before the search below can find a
  // single Settings.
  engine.frame(1.0f / 60.0f);
  EXPECT_TRUE(bGuns);
  EXPECT_EQ(engine.scene().findComponents<Settings>().size(), 1u);
}

}  // namespace
}  // namespace bs::test
