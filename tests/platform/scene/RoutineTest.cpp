/*
 * Checks when coroutine routines resume, and how they end. A routine started on a component runs
 * at once up to its first wait; the engine then resumes it from its frames until it finishes,
 * fails, or is stopped with its owner. The tests note what the routine bodies do and compare that
 * after an exact number of frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace bs::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Host : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setEcho(false);
    host = &engine.scene().createObject("host").addComponent<Host>();
    // Frame 1 passes here, so the first frame that a test runs is number 2.
    engine.frame(kFrame);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  Engine engine;
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenResumesAtTheRightPoint) {
  std::vector<std::string> trace;
  // The captures live in the lambda object and not in the coroutine, so the lambda must stay in
  // scope as long as the routine can resume. The same holds for the capturing lambdas in the tests
  // below.
  auto routine = [&]() -> Routine {
    trace.push_back("begin");
    co_await nextFrame();
    trace.push_back("frame " + std::to_string(engine.time().frameCount));
    co_await nextFixedStep();
    trace.push_back("step " + std::to_string(engine.time().fixedStepCount));
    co_await waitSeconds(1.0);
    trace.push_back("second at frame " + std::to_string(engine.time().frameCount));
  };
  host->startRoutine(routine());
  EXPECT_EQ(trace, std::vector<std::string>{"begin"});
  frames(1);
  EXPECT_EQ(trace.back(), "frame 2");
  frames(1);  // frame 2 had fixed step 1 before the routine waited; frame 3 brings step 2
  EXPECT_EQ(trace.back(), "step 2");
  // The wait begins in frame 3 and takes 60 frames, so it ends in frame 63. These 59 lead to frame
  // 62.
  frames(59);
  EXPECT_EQ(trace.back(), "step 2") << "not before a full second";
  frames(1);
  EXPECT_EQ(trace.back(), "second at frame 63");
  EXPECT_EQ(engine.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsAFrame) {
  int count = 0;
  auto routine = [&]() -> Routine {
    // Ends no call by itself: if a wait of zero did not give up control, startRoutine would never
    // return.
    for (;;) {
      ++count;
      co_await waitSeconds(0);
    }
  };
  host->startRoutine(routine());
  frames(3);
  EXPECT_EQ(count, 4) << "once at start, then once a frame";
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToTheEnd) {
  std::vector<int> order;
  auto inner = [&](int base) -> Routine {
    order.push_back(base);
    co_await nextFrame();
    order.push_back(base + 1);
  };
  auto outer = [&]() -> Routine {
    co_await inner(10);
    // The second inner routine begins in the same frame in which the first ends, so 11 and 20 are
    // both noted in the first frame and 21 and 99 in the second.
    co_await inner(20);
    order.push_back(99);
  };
  host->startRoutine(outer());
  frames(3);
  EXPECT_EQ(order, (std::vector<int>{10, 11, 20, 21, 99}));
}

TEST_F(RoutineTest, StoppedWithTheComponentOrFromInside) {
  int ticks = 0;
  auto ticking = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  };
  auto selfStopping = [&]() -> Routine {
    co_await nextFrame();
    host->stopAllRoutines();
    ++ticks;  // runs on to the next wait, then the routine is gone
    co_await nextFrame();
    ticks += 1000;
  };
  // Started first so that it also resumes first: 1 tick at once, a second in the next frame, and
  // the third from the other routine after it has stopped both.
  host->startRoutine(ticking());
  host->startRoutine(selfStopping());
  frames(1);
  EXPECT_EQ(ticks, 3);
  frames(5);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(engine.scene().routineCount(), 0u);

  host->startRoutine(ticking());
  engine.scene().remove(host->object());
  frames(3);
  // The restarted routine added its one tick at once, 3 + 1 = 4, and never resumed.
  EXPECT_EQ(ticks, 4) << "removal stops routines at once";
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedWithItsOwner) {
  auto failing = []() -> Routine {
    co_await nextFrame();
    throw std::runtime_error("sails torn");
  };
  host->startRoutine(failing());
  frames(2);
  EXPECT_TRUE(engine.log().contains("routine of"));
  EXPECT_TRUE(engine.log().contains("on 'host' failed: sails torn"));
  EXPECT_EQ(engine.scene().routineCount(), 0u);
}

TEST_F(RoutineTest, ManyWaitingRoutinesResumeInStartOrder) {
  std::vector<int> order;
  auto waiter = [&](int id, double seconds) -> Routine {
    co_await waitSeconds(seconds);
    order.push_back(id);
  };
  host->startRoutine(waiter(1, 0.5));
  host->startRoutine(waiter(2, 0.25));
  host->startRoutine(waiter(3, 0.5));
  // 40 frames are 0.667 s, past all three waits. Routines 1 and 3 fall due together and resume in
  // the order they were started.
  frames(40);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

}  // namespace
}  // namespace bs::test
