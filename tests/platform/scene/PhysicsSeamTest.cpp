#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/TestComponents.h"

namespace bs::test {
namespace {

using ::testing::ElementsAre;

// Stands in for the physics world: reports whatever contacts the test scripts per step.
class FakePhysics : public PhysicsStep {
 public:
  void step(Scene&, float seconds) override {
    ++steps;
    lastSeconds = seconds;
    calls().push_back("physics:step");
  }
  void takeEvents(std::vector<ContactEvent>& out) override {
    out.insert(out.end(), next.begin(), next.end());
    next.clear();
  }
  int steps = 0;
  float lastSeconds = 0;
  std::vector<ContactEvent> next;
};

// Removes the other object when touched, and spawns a splash.
class Sinker : public Component {
 public:
  TemplateRef splash;
  void onTriggerEnter(SceneObject& other) override {
    scene().remove(other);
    scene().spawn(*splash.prototype(), other.transform().position(), Quaternion::identity());
  }
};

class PhysicsSeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls().clear();
    engine.log().setEcho(false);
    registerTestComponents(engine);
    engine.setPhysics(&physics);
    a = &engine.scene().createObject("a");
    a->addComponent<Recorder>();
    b = &engine.scene().createObject("b");
    b->addComponent<Recorder>();
    engine.frame(1.0f / 60.0f);
    calls().clear();
  }
  Engine engine;
  FakePhysics physics;
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
};

TEST_F(PhysicsSeamTest, ContactsArriveAfterThePhysicsStepAndBeforeFixedStepRoutines) {
  bool resumed = false;
  auto waiter = [&]() -> Routine {
    co_await nextFixedStep();
    calls().push_back("routine:fixed");
    resumed = true;
  };
  a->getComponent<Recorder>()->startRoutine(waiter());
  physics.next = {{ContactEvent::Kind::TriggerEnter, a->handle(), b->handle()},
                  {ContactEvent::Kind::TriggerEnter, b->handle(), a->handle()}};
  engine.frame(0.02f);
  EXPECT_THAT(calls(), ElementsAre("a:fixed", "b:fixed", "physics:step", "a:enter b", "b:enter a", "routine:fixed",
                                   "a:frame", "b:frame"));
  EXPECT_TRUE(resumed);
  EXPECT_EQ(physics.lastSeconds, 0.02f);
}

// An object whose components take no stays stops being asked; a component added later
// that does take them hears the very next one.
TEST_F(PhysicsSeamTest, AComponentAddedToAnObjectThatTookNoStaysHearsTheNext) {
  SceneObject& quiet = engine.scene().createObject("quiet");
  quiet.addComponent<Settings>();
  engine.frame(1.0f / 60.0f);
  for (int i = 0; i < 3; ++i) {
    physics.next = {{ContactEvent::Kind::TriggerStay, quiet.handle(), a->handle()}};
    engine.frame(0.02f);
  }
  calls().clear();
  quiet.addComponent<Recorder>();
  physics.next = {{ContactEvent::Kind::TriggerStay, quiet.handle(), a->handle()}};
  engine.frame(0.02f);
  EXPECT_THAT(calls(), ::testing::Contains("quiet:stay a"));
}

TEST_F(PhysicsSeamTest, NoStepWhileTimeIsStopped) {
  engine.setTimeScale(0.0f);
  for (int i = 0; i < 50; ++i) engine.frame(1.0f / 60.0f);
  EXPECT_EQ(physics.steps, 0);
}

TEST_F(PhysicsSeamTest, RemovedObjectsGetNoContactsAndHandlersMaySpawnAndRemove) {
  SceneObject& splash = engine.templates().define("Splash");
  splash.addComponent<Recorder>();
  SceneObject& reef = engine.scene().createObject("reef");
  reef.addComponent<Sinker>().splash = TemplateRef{"Splash", splash.handle()};
  engine.frame(1.0f / 60.0f);
  calls().clear();
  // The reef sinks a; a's own queued contact in the same step is dropped.
  physics.next = {{ContactEvent::Kind::TriggerEnter, reef.handle(), a->handle()},
                  {ContactEvent::Kind::TriggerStay, a->handle(), b->handle()},
                  {ContactEvent::Kind::TriggerStay, b->handle(), a->handle()}};
  engine.frame(0.02f);
  EXPECT_THAT(callsOf("a"), ElementsAre("fixed", "remove"));
  EXPECT_THAT(callsOf("b"), ElementsAre("fixed", "stay a", "frame"))
      << "the other side still hears of a contact with an object on its way out";
  // Spawned during the fixed step, so it starts in the same frame's start phase.
  EXPECT_THAT(callsOf("Splash"), ElementsAre("create", "activate", "start", "frame"));
  EXPECT_EQ(engine.scene().objectCount(), 3u);
}

}  // namespace
}  // namespace bs::test
