/*
 * Drives a whole engine frame by frame and checks which lifecycle calls the components of a scene
 * hear, in what order and how often. Recorders append "name:event" strings to the list behind
 * calls(); a test clears it, acts, runs frames and compares the list exactly. The expectations
 * rest on one frame order: owed fixed steps, start calls, frame calls, routines whose wait is
 * over, and the removal phase last. Fixed steps are 0.02 s long while most frames here last 1/60
 * s, so whether "fixed" shows up depends on how many frames ran before. Adding or dropping a frame
 * can therefore change an expected list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/TestComponents.h"

namespace bs::test {
namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

// Spawns a copy of a template from its frame call, once.
class Spawner : public Component {
 public:
  TemplateRef what;
  bool done = false;
  void onFrame() override {
    // Without this guard a further copy would appear on every frame call, and the counts of copies
    // and of their calls would no longer hold.
    if (done) return;
    done = true;
    scene().spawn(*what.prototype(), Vector3::zero(), Quaternion::identity());
  }
};

// Removes an object (or itself) on its first frame.
class Remover : public Component {
 public:
  Handle<SceneObject> victim;
  void onFrame() override {
    // An empty handle means the object removes itself. A handle also reads null once its object is
    // gone, so a Remover that outlives its victim removes itself on its next frame call.
    SceneObject* target = victim ? victim.get() : &object();
    scene().remove(*target);
  }
};

// Takes a component off its object when created: a marker that drops its own parts.
class ComponentDropper : public Component {
 public:
  void onCreate() override {
    // Removal is only a request until the removal phase, so the recorders collected here stay
    // alive while the loop runs.
    for (Recorder* recorder : object().getComponents<Recorder>()) {
      if (recorder->label == "dropped") scene().remove(*recorder);
    }
    scene().remove(*this);
  }
  // Recorded just to prove that it never happens: the component asks for its own removal in
  // onCreate, before any start phase.
  void onStart() override { calls().push_back("dropper:start"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list lives outside the fixture, so calls left by an earlier test would otherwise show up
    // in this one.
    calls().clear();
    registerTestComponents(engine);
    engine.types().add<Spawner>("Spawner").field("what", &Spawner::what);
    engine.types().add<Remover>("Remover").field("victim", &Remover::victim);
    // Entries are still kept with the echo off: the test of a failing component reads them back
    // from the log.
    engine.log().setEcho(false);
  }
  // The recorder gets no label here, so it reports under its object's name: an object "a" yields
  // "a:create". Names must differ within a test for the expected lists to be unambiguous.
  SceneObject& withRecorder(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& object = engine.scene().createObject(name, parent);
    object.addComponent<Recorder>();
    return object;
  }
  Engine engine;
};

TEST_F(LifecycleTest, ObjectsBuiltInABatchGetCreatedCallsDepthFirstThenStartAndFrames) {
  {
    // The create and activate calls run when this goes out of scope, which is why the check for
    // silence stands inside the block and the check of the calls after it.
    Scene::Batch batch(engine.scene());
    SceneObject& a = withRecorder("a");
    withRecorder("a1", &a);
    withRecorder("b");
    EXPECT_TRUE(calls().empty()) << "no calls while the batch is open";
  }
  EXPECT_THAT(calls(), ElementsAre("a:create", "a:activate", "a1:create", "a1:activate", "b:create", "b:activate"));
  calls().clear();
  engine.frame(kFrame);  // 1/60 s: no fixed step yet
  EXPECT_THAT(calls(), ElementsAre("a:start", "a1:start", "b:start", "a:frame", "a1:frame", "b:frame"));
  calls().clear();
  engine.frame(kFrame);  // now 2/60 s owed: one fixed step
  // Two frames make 0.0333 s, which covers one step of 0.02 s and leaves 0.0133 s owed. All
  // components get the fixed step before the first of them gets its frame call.
  EXPECT_THAT(calls(), ElementsAre("a:fixed", "a1:fixed", "b:fixed", "a:frame", "a1:frame", "b:frame"));
}

// A batch notes an object each time it or a component of it is touched; closing it must
// still give each component its calls once, whatever was touched in what order.
TEST_F(LifecycleTest, ObjectsTouchedManyTimesInABatchGetEachCallOnce) {
  {
    Scene::Batch batch(engine.scene());
    // The later child is created and touched before its parent on purpose. This puts its calls
    // ahead of the parent's, unlike the parent-first order of a tree that is built from the top.
    SceneObject& child = engine.scene().createObject("a1");
    child.addComponent<Recorder>().label = "a1";
    SceneObject& parent = withRecorder("a");
    child.setParent(&parent, false);
    child.addComponent<Recorder>().label = "a1b";
    // Switching off and on again inside the batch leaves no trace: the expected list has no
    // deactivate call and one activate for each component.
    child.setActive(false);
    child.setActive(true);
    parent.addComponent<Recorder>().label = "a2";
    withRecorder("b");
  }
  // In the order first touched: a1, then a (whose subtree a1 has joined by then), then b.
  EXPECT_THAT(calls(), ElementsAre("a1:create", "a1:activate", "a1b:create", "a1b:activate", "a:create", "a:activate",
                                   "a2:create", "a2:activate", "b:create", "b:activate"));
}

TEST_F(LifecycleTest, SpawnedMidFrameIsCreatedAtOnceAndStartsNextFrame) {
  SceneObject& prototype = engine.templates().define("Thing");
  // The prototype's own recorder stays silent. The "Thing" calls checked below come from the copy
  // alone, or "create" would appear twice.
  prototype.addComponent<Recorder>();
  SceneObject& spawner = engine.scene().createObject("spawner");
  spawner.addComponent<Spawner>().what = TemplateRef{"Thing", prototype.handle()};
  engine.frame(kFrame);
  // The spawn happens during the frame calls, when this frame's start phase is over. The copy is
  // therefore created and activated inside spawn() but has to wait a frame for its start.
  EXPECT_THAT(callsOf("Thing"), ElementsAre("create", "activate"));
  engine.frame(kFrame);
  // This frame's fixed step comes before the start calls, and only started components get
  // fixed steps, so the copy's first calls are start and frame.
  EXPECT_EQ(engine.time().fixedStepCount, 1);
  EXPECT_THAT(callsOf("Thing"), ElementsAre("create", "activate", "start", "frame"));
  engine.frame(kFrame);
  // The third frame owes 0.0133 + 0.0167 = 0.03 s, so a fixed step comes before the frame call.
  // That is why just the last call is compared here.
  EXPECT_EQ(callsOf("Thing").back(), "frame");
  EXPECT_EQ(engine.scene().findComponents<Recorder>().size(), 1u) << "the prototype is not in the scene";
}

TEST_F(LifecycleTest, SpawnedInsideARoutineFollowsTheSameOrder) {
  SceneObject& prototype = engine.templates().define("Later");
  prototype.addComponent<Recorder>();
  struct Delayed : Component {
    Handle<SceneObject> what;
    // The routine runs up to its wait inside the start phase of the first frame, so the 0.1 s
    // count from that frame and not from the creation of the object.
    void onStart() override { startRoutine(run()); }
    Routine run() {
      co_await waitSeconds(0.1);
      scene().spawn(*what, Vector3{1, 2, 3}, Quaternion::identity());
    }
  };
  auto& delayed = engine.scene().createObject("delayed").addComponent<Delayed>();
  // Setting the field after addComponent is early enough, because the routine starts with the
  // first frame and reads the handle when its wait is over.
  delayed.what = prototype.handle();
  for (int i = 0; i < 6; ++i) engine.frame(kFrame);
  EXPECT_TRUE(callsOf("Later").empty()) << "0.1 s have not passed after 6 frames of 1/60 s";
  // The wait began in frame 1, and 0.1 s are 6 frames of 1/60 s, so it ends in frame 7. Routines
  // resume after the start phase, hence no start call for the copy yet.
  engine.frame(kFrame);
  EXPECT_THAT(callsOf("Later"), ElementsAre("create", "activate"));
  engine.frame(kFrame);
  EXPECT_THAT(callsOf("Later"), ElementsAre("create", "activate", "start", "frame"));
  // The prototype is not part of the scene, so the lookup can find no recorder but the copy's.
  SceneObject* copy = engine.scene().findComponent<Recorder>()->object().handle().get();
  EXPECT_EQ(copy->transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(LifecycleTest, DeactivationStopsCallsAndRoutinesReactivationResumesWithoutSecondStart) {
  SceneObject& a = withRecorder("a");
  // Lets the recorder have its start call first; the list after reactivation then shows that no
  // second one follows.
  engine.frame(kFrame);
  auto& recorder = *a.getComponent<Recorder>();
  bool routineRan = false;
  struct Ticker {
    // The flag is taken by reference and must outlive the routine. As a static function it has no
    // captures that could die before the routine resumes.
    static Routine tick(bool& flag) {
      co_await waitSeconds(0.05);
      flag = true;
    }
  };
  recorder.startRoutine(Ticker::tick(routineRan));
  calls().clear();
  a.setActive(false);
  EXPECT_THAT(calls(), ElementsAre("a:deactivate"));
  // Ten frames are 0.167 s, well past the 0.05 s wait, so a routine that was merely paused by real
  // time would have set the flag by now.
  for (int i = 0; i < 10; ++i) engine.frame(kFrame);
  EXPECT_THAT(calls(), ElementsAre("a:deactivate")) << "no frame or fixed calls while inactive";
  EXPECT_FALSE(routineRan) << "deactivation stops routines";
  a.setActive(true);
  // This is the twelfth frame: 12/60 s make 0.2 s, which completes the tenth step of 0.02 s. That
  // is where the expected "a:fixed" comes from; another number of idle frames could take it away.
  engine.frame(kFrame);
  EXPECT_THAT(calls(), ElementsAre("a:deactivate", "a:activate", "a:fixed", "a:frame"));
  for (int i = 0; i < 10; ++i) engine.frame(kFrame);
  EXPECT_FALSE(routineRan) << "a stopped routine does not come back";
}

TEST_F(LifecycleTest, InactiveAtLoadIsCreatedWhenFirstActivatedThroughItsParent) {
  SceneObject* parent;
  {
    Scene::Batch batch(engine.scene());
    parent = &engine.scene().createObject("parent");
    // The child itself is never switched off. Its parent's state alone holds back its create call
    // when the batch closes.
    parent->setActive(false);
    withRecorder("child", parent);
  }
  engine.frame(kFrame);
  EXPECT_TRUE(calls().empty());
  // The create and activate calls run inside setActive, without waiting for a frame.
  parent->setActive(true);
  EXPECT_THAT(calls(), ElementsAre("child:create", "child:activate"));
  engine.frame(kFrame);
  // The second frame does have a fixed step, but it comes before the start phase, so a component
  // that has not started misses it.
  EXPECT_THAT(callsOf("child"), ElementsAre("create", "activate", "start", "frame"));
}

TEST_F(LifecycleTest, RemovalCallsOnceAtFrameEndAndHandlesReadNullAfter) {
  SceneObject& a = withRecorder("a");
  withRecorder("a1", &a);
  engine.frame(kFrame);
  Handle<SceneObject> handle = a.handle();
  Handle<Recorder> recorder(a.getComponent<Recorder>());
  calls().clear();
  // Marks the object and, with it, its child. Both stay alive so that they can hear their remove
  // call at the end of the next frame.
  engine.scene().remove(a);
  EXPECT_TRUE(handle) << "the object lives until the removal phase";
  EXPECT_EQ(engine.scene().findComponent<Recorder>(), nullptr) << "lookups skip it at once";
  engine.frame(kFrame);
  // This second frame owes a fixed step too, and neither that nor a deactivate call reaches
  // objects on their way out.
  EXPECT_THAT(calls(), ElementsAre("a:remove", "a1:remove")) << "no frame calls after removal was asked";
  EXPECT_FALSE(handle);
  EXPECT_FALSE(recorder);
  // Using a dead handle throws instead of touching freed memory, so the increment never takes
  // place.
  EXPECT_THROW(recorder->frames++, NullReference);
  calls().clear();
  engine.frame(kFrame);
  EXPECT_TRUE(calls().empty());
}

TEST_F(LifecycleTest, RemovingYourselfAndAnotherObjectInsideACall) {
  SceneObject& self = engine.scene().createObject("self");
  // Comes before the recorder on the same object, because frame calls follow the order in which
  // components were added. No victim is set, so it removes its own object.
  self.addComponent<Remover>();
  self.addComponent<Recorder>();
  SceneObject& killer = engine.scene().createObject("killer");
  auto& remover = killer.addComponent<Remover>();
  SceneObject& victim = withRecorder("victim");  // called after the killer
  remover.victim = victim.handle();
  engine.frame(kFrame);
  // self removes itself before its own recorder's frame call; the killer removes the
  // victim before the victim's frame call.
  EXPECT_THAT(callsOf("self"), ElementsAre("create", "activate", "start", "remove"));
  EXPECT_THAT(callsOf("victim"), ElementsAre("create", "activate", "start", "remove"));
  // Only the killer is left. One more frame would remove it as well, since its handle to the
  // victim reads null by then.
  EXPECT_EQ(engine.scene().objectCount(), 1u);
}

TEST_F(LifecycleTest, RemovingOneComponentEndsItsCallsAndLeavesTheObjectAndItsOtherComponents) {
  SceneObject& a = engine.scene().createObject("a");
  auto& gone = a.addComponent<Recorder>();
  gone.label = "gone";
  a.addComponent<Recorder>().label = "kept";
  engine.frame(kFrame);
  bool routineRan = false;
  struct Ticker {
    static Routine tick(bool& flag) {
      // The wait would end in the very next frame, so the flag stays false only if the removal
      // request stops the routine.
      co_await nextFrame();
      flag = true;
    }
  };
  gone.startRoutine(Ticker::tick(routineRan));
  Handle<Recorder> handle(&gone);
  calls().clear();

  engine.scene().remove(gone);
  EXPECT_TRUE(handle) << "the component lives until the removal phase";
  EXPECT_TRUE(gone.removed());
  EXPECT_FALSE(a.removed());
  ASSERT_NE(a.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(a.getComponent<Recorder>()->label, "kept") << "lookups skip it at once";
  EXPECT_EQ(a.getComponents<Recorder>().size(), 1u);
  engine.scene().remove(gone);  // a second request changes nothing
  engine.frame(kFrame);
  EXPECT_THAT(callsOf("gone"), ElementsAre("remove"));
  // The kept recorder gets a normal second frame, with the step that 2/60 s owe. The removed one
  // gets neither call in that frame, just its remove call.
  EXPECT_THAT(callsOf("kept"), ElementsAre("fixed", "frame"));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(routineRan) << "its routines stop with it";
  EXPECT_EQ(a.components().size(), 1u);

  // With the removed component gone for good, switching and removing the object must reach the
  // remaining recorder alone.
  calls().clear();
  a.setActive(false);
  a.setActive(true);
  engine.scene().remove(a);
  engine.frame(kFrame);
  EXPECT_THAT(calls(), ElementsAre("kept:deactivate", "kept:activate", "kept:remove"));
}

TEST_F(LifecycleTest, AComponentRemovedWhenCreatedNeverStartsAndIsNotCopied) {
  SceneObject& original = engine.scene().createObject("marker");
  {
    // Without the batch the recorders would be created before their labels are set, and the
    // dropper could not be sure to find them all on the object.
    Scene::Batch batch(engine.scene());
    original.addComponent<Recorder>().label = "dropped";
    original.addComponent<Recorder>().label = "stays";
    // Added last, so both recorders have had their create and activate calls when it drops one.
    // This explains why "dropped" still hears those two.
    original.addComponent<ComponentDropper>();
  }
  // Copied in the same frame, before the removal phase: the copy has neither.
  SceneObject& copy = engine.scene().spawn(original);
  engine.frame(kFrame);
  // A copied "dropped" recorder would add a second "create" to this list.
  EXPECT_THAT(callsOf("dropped"), ElementsAre("create", "activate", "remove"));
  EXPECT_THAT(callsOf("dropper"), ElementsAre());
  ASSERT_EQ(original.components().size(), 1u);
  EXPECT_EQ(original.getComponent<Recorder>()->label, "stays");
  EXPECT_EQ(copy.getComponents<Recorder>().size(), 1u) << "removed components are not copied";
  EXPECT_EQ(copy.components().size(), 1u);
}

TEST_F(LifecycleTest, AComponentAndItsObjectRemovedInOneFrameHearTheirRemovalOnce) {
  SceneObject& a = withRecorder("a");
  engine.frame(kFrame);
  calls().clear();
  // The component's removal is already pending when its object's removal takes in all its
  // components; the two requests must end in one call.
  engine.scene().remove(*a.getComponent<Recorder>());
  engine.scene().remove(a);
  engine.frame(kFrame);
  EXPECT_THAT(calls(), ElementsAre("a:remove"));
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedRemovalCountsGameTime) {
  SceneObject& a = withRecorder("a");
  engine.scene().remove(a, 0.5f);
  // 29 frames are 0.483 s, just short of the 0.5 s delay.
  for (int i = 0; i < 29; ++i) engine.frame(kFrame);
  EXPECT_EQ(engine.scene().objectCount(), 1u);
  engine.setTimeScale(0.0f);
  // A further 1.67 s of real time pass here without any game time.
  for (int i = 0; i < 100; ++i) engine.frame(kFrame);
  EXPECT_EQ(engine.scene().objectCount(), 1u) << "stopped time holds delayed removals";
  engine.setTimeScale(1.0f);
  // The 30th frame of game time lands right on 0.5 s, where rounding could decide either way; the
  // 31st brings it to 0.517 s and past doubt.
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, AFailingComponentIsLoggedAndTheGameGoesOn) {
  struct Faulty : Component {
    // Thrown again in every frame: the component is not switched off after a failure, so two
    // frames log two errors.
    void onFrame() override { throw std::runtime_error("boom"); }
  };
  engine.scene().createObject("bad").addComponent<Faulty>();
  // Created after the faulty object, so its frame call comes after the throw and shows that the
  // rest of the frame still runs.
  SceneObject& good = withRecorder("good");
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_EQ(good.getComponent<Recorder>()->frames, 2);
  EXPECT_TRUE(engine.log().contains("on 'bad' failed in onFrame: boom"));
  EXPECT_EQ(engine.log().errorCount(), 2u);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsFrameTimeAndWaits) {
  SceneObject& a = withRecorder("a");
  auto& recorder = *a.getComponent<Recorder>();
  int resumed = 0;
  struct Waiter {
    static Routine wait(int& count) {
      co_await waitSeconds(0.5);
      ++count;
    }
  };
  engine.frame(kFrame);
  recorder.startRoutine(Waiter::wait(resumed));
  engine.setTimeScale(0.0f);
  int fixedBefore = recorder.fixedSteps;
  // 120 frames are 2 s of real time, four times the wait of the routine.
  for (int i = 0; i < 120; ++i) {
    engine.frame(kFrame);
    EXPECT_EQ(engine.time().deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, kFrame);
  }
  EXPECT_EQ(recorder.fixedSteps, fixedBefore);
  EXPECT_EQ(resumed, 0);
  // One frame before time was stopped and 120 after.
  EXPECT_EQ(recorder.frames, 121) << "frame calls still run, with zero time";
  engine.setTimeScale(1.0f);
  // 31 frames are 0.517 s. Thirty would be exactly the 0.5 s of the wait and leave the result to
  // rounding.
  for (int i = 0; i < 31; ++i) engine.frame(kFrame);
  EXPECT_EQ(resumed, 1);
  EXPECT_GT(recorder.fixedSteps, fixedBefore);
}

// Stops game time from its fixed step, as a pickup or a game over does.
class TimeStopper : public Component {
 public:
  int stopAtStep = 1;
  int steps = 0;
  void onFixedStep() override {
    // Tests for equality, not for "at least", so time is stopped once; steps that come after time
    // runs again leave it alone.
    if (++steps == stopAtStep) engine().setTimeScale(0.0f);
  }
};

TEST_F(LifecycleTest, AStepThatStopsTimeIsTheLastOfItsFrame) {
  // A fast-forward frame owes 8 steps; the second stops time. The steps still owed do not
  // run, and none of the owed time comes back when time runs again.
  SceneObject& a = withRecorder("a");
  auto& stopper = a.addComponent<TimeStopper>();
  stopper.stopAtStep = 2;
  // Leaves 0.0167 s owed and no step taken, so the long frame below starts from 0.1767 s: 8 steps
  // and a remainder.
  engine.frame(kFrame);
  long long before = engine.time().fixedStepCount;
  engine.frame(0.16f);
  EXPECT_EQ(engine.time().fixedStepCount - before, 2);
  EXPECT_EQ(stopper.steps, 2);
  EXPECT_EQ(a.getComponent<Recorder>()->fixedSteps, 2) << "every component still had the stopping step";
  engine.frame(0.16f);
  EXPECT_EQ(engine.time().fixedStepCount - before, 2);
  engine.setTimeScale(1.0f);
  // Even the remainder of 0.0167 s is dropped. With it, this 0.01 s would make 0.0267 s and bring
  // a step.
  engine.frame(0.01f);
  EXPECT_EQ(engine.time().fixedStepCount - before, 2) << "the dropped time is not owed any more";
  engine.frame(0.01f);
  EXPECT_EQ(engine.time().fixedStepCount - before, 3);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndALongFrameIsCapped) {
  struct Case {
    float frameTime;
    int frames;
    float scale;
    long long expectedSteps;
  };
  // The expected count is game time divided by 0.02 s, with at most 8 steps in one frame. 60
  // frames of 1/60 s at scale 0.5 are 0.5 s, so 25 steps; four frames of 0.5 s would owe 100 but
  // get 4 x 8 = 32.
  const Case cases[] = {
      {1.0f / 60.0f, 60, 1.0f, 50},  // one second of 60 Hz frames
      {0.02f, 10, 1.0f, 10},
      {0.5f, 1, 1.0f, 8},            // 25 steps owed, capped at 8
      {0.5f, 4, 1.0f, 32},           // never catches up afterwards
      {1.0f / 60.0f, 60, 0.5f, 25},
      {1.0f / 60.0f, 60, 2.0f, 100},
  };
  for (const Case& c : cases) {
    // A new engine for each case, so that no owed time or step count carries over from the one
    // before.
    Engine fresh;
    fresh.setTimeScale(c.scale);
    for (int i = 0; i < c.frames; ++i) fresh.frame(c.frameTime);
    EXPECT_EQ(fresh.time().fixedStepCount, c.expectedSteps) << c.frameTime << " x " << c.frames << " at " << c.scale;
  }
}

}  // namespace
}  // namespace bs::test
