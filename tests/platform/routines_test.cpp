/*
 * Checks the coroutine scheduler: when steps run, how waits map to frames, and what a stop does to
 * a suspended or a running routine. Time is virtual and moves only when a test calls frame(),
 * which begins a clock frame and then ticks the scheduler. The routines write to a shared trace,
 * so comparing it checks order as well as content. Destructors inside the coroutines set flags
 * that show when a frame is destroyed. The last test builds its own clock and scheduler because it
 * has to end the scheduler's life itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/EventLog.h"
#include "platform/routines/Routines.h"

namespace quiz {
namespace {

// A scheduler on a virtual clock of 60 frames a second, and a trace of
// what the routines did.
class RoutinesTest : public ::testing::Test {
 protected:
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++frames;
      // The time is worked out from the frame count, so rounding does not add up: frame 30 is
      // exactly 500000 microseconds, while thirty steps of 16666 would give 499980 and miss a 0.5
      // s wait.
      clock.beginFrame(frames * 1000000 / 60, 1.0f / 60);
      routines.tick();
    }
  }
  // Set when a routine's frame is destroyed.
  struct ScopeFlag {
    bool* flag;
    ~ScopeFlag() { *flag = true; }
  };

  // The name is taken by value because the coroutine frame must own it across suspensions; a
  // reference to a caller's temporary would dangle after the first wait. A count of 2 gives name0,
  // name1 and name end, with a wait before each of the last two.
  Routine Steps(std::string name, double wait, int count) {
    for (int i = 0; i < count; ++i) {
      trace.push_back(name + std::to_string(i));
      co_await seconds(wait);
    }
    trace.push_back(name + " end");
  }

  // The clock comes first because the log and the scheduler are built from it.
  Clock clock;
  EventLog log{clock};
  Routines routines{clock, &log};
  std::vector<std::string> trace;
  std::int64_t frames = 0;
};

TEST_F(RoutinesTest, FirstStepRunsInsideStartAndLaterStepsAfterTheirWait) {
  routines.start("A", Steps("a", 0.5, 2));
  EXPECT_EQ(trace, (std::vector<std::string>{"a0"}));
  // Frame 29 is at 483333 microseconds, still short of the half second.
  frame(29);
  EXPECT_EQ(trace.size(), 1u);
  frame();  // t = 0.5 exactly
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "a1"}));
  frame(30);
  EXPECT_EQ(trace.back(), "a end");
  EXPECT_EQ(routines.running("A"), 0);
}

TEST_F(RoutinesTest, WaitLengthsEndInTheFirstFrameAtOrAfterTheirEnd) {
  struct Case {
    double wait;
    int framesUntilResumed;
  };
  // Zero resumes in the next frame, never in the frame it started in.
  const Case cases[] = {{0.0, 1}, {0.01, 1}, {1.0 / 60, 1}, {0.02, 2}, {1.5, 90}, {-1.0, 1}};
  for (const Case& c : cases) {
    trace.clear();
    routines.start("W", Steps("w", c.wait, 1));
    int passed = 0;
    // The first entry is written inside start, so a second one means the wait is over. The cap
    // turns a routine that never resumes into a failed count instead of an endless loop.
    while (trace.size() < 2 && passed < 1000) {
      frame();
      ++passed;
    }
    EXPECT_EQ(passed, c.framesUntilResumed) << "wait " << c.wait;
  }
}

TEST_F(RoutinesTest, InstancesRunSideBySideAndResumeInStartOrder) {
  routines.start("B", Steps("b", 1.0, 1));
  routines.start("A", Steps("a", 1.0, 1));
  // The trace name differs from the routine name, so the two instances of B can be told apart.
  routines.start("B", Steps("c", 1.0, 1));
  EXPECT_EQ(routines.running("B"), 2);
  frame(60);
  EXPECT_EQ(trace, (std::vector<std::string>{"b0", "a0", "c0", "b end", "a end", "c end"}));
}

TEST_F(RoutinesTest, StopByNameEndsEveryInstanceHoweverStarted) {
  // One name holds two definitions with different parameters, and the arguments given to start
  // pick between them. The explicit std::function types state which signature is meant.
  routines.define("Named", std::function<Routine()>([this] { return Steps("n", 1.0, 5); }));
  routines.define("Named", std::function<Routine(int)>([this](int k) { return Steps("k" + std::to_string(k), 1.0, 5); }));
  routines.start("Named");
  routines.start("Named", 7);
  routines.start("Named", Steps("o", 1.0, 5));
  routines.start("Other", Steps("x", 1.0, 1));
  EXPECT_EQ(routines.stop("Named"), 3);
  EXPECT_EQ(routines.stop("Named"), 0);  // twice is once
  EXPECT_EQ(routines.stop("Never"), 0);
  frame(120);
  // The entry k70 is "k", the argument 7 and step 0. The stopped routines leave only their first
  // steps, while Other runs to its end.
  EXPECT_EQ(trace, (std::vector<std::string>{"n0", "k70", "o0", "x0", "x end"}));
  EXPECT_NE(std::find_if(log.lines().begin(), log.lines().end(),
                         [](auto& l) { return l.find("stop Named x3") != std::string::npos; }),
            log.lines().end());
}

TEST_F(RoutinesTest, StoppedRoutineIsDestroyedAndRunsNoMoreSteps) {
  bool destroyed = false;
  // The captures live in the lambda object, not in the coroutine frame, so guarded must stay alive
  // as long as the routine can still run.
  auto guarded = [&]() -> Routine {
    ScopeFlag flag{&destroyed};
    trace.push_back("before");
    co_await seconds(1.0);
    trace.push_back("after");
  };
  routines.start("G", guarded());
  EXPECT_FALSE(destroyed);
  routines.stop("G");
  EXPECT_TRUE(destroyed);
  frame(120);
  EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
}

Routine StopsItself(Routines& routines, std::vector<std::string>& trace, bool& destroyed) {
  struct Flag {
    bool* flag;
    ~Flag() { *flag = true; }
  } flag{&destroyed};
  trace.push_back("step");
  // The routine is on the call stack here, so its frame cannot be destroyed before the step
  // reaches its next co_await.
  routines.stop("Self");
  // Still inside the step: it finishes and only then ends.
  trace.push_back(destroyed ? "destroyed mid-step" : "finished step");
  co_await seconds(0.1);
  trace.push_back("never");
}

TEST_F(RoutinesTest, RoutineThatStopsItselfFinishesItsStep) {
  bool destroyed = false;
  routines.start("Self", StopsItself(routines, trace, destroyed));
  // The first step runs inside start, and the stop takes effect at its co_await, so the frame is
  // gone before start returns.
  EXPECT_TRUE(destroyed);
  frame(30);
  EXPECT_EQ(trace, (std::vector<std::string>{"step", "finished step"}));
  EXPECT_EQ(routines.running("Self"), 0);
}

TEST_F(RoutinesTest, RoutineStartingAnotherThatStopsTheFirst) {
  bool firstDestroyed = false;
  routines.define("Second", std::function<Routine()>([this]() -> Routine {
    trace.push_back("second stops first");
    // First is still inside its own first step when this runs, so stop has to find a routine whose
    // start has not returned yet.
    routines.stop("First");
    co_await seconds(0.5);
    trace.push_back("second goes on");
  }));
  auto first = [&]() -> Routine {
    ScopeFlag flag{&firstDestroyed};
    trace.push_back("first");
    routines.start("Second");
    trace.push_back(firstDestroyed ? "first destroyed early" : "first ends its step");
    co_await seconds(0.5);
    trace.push_back("first never resumes");
  };
  routines.start("First", first());
  EXPECT_TRUE(firstDestroyed);
  frame(60);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second stops first", "first ends its step",
                                             "second goes on"}));
}

TEST_F(RoutinesTest, StopAllFromInsideARoutine) {
  routines.start("A", Steps("a", 0.5, 3));
  routines.start("B", Steps("b", 0.5, 3));
  auto stopper = [&]() -> Routine {
    // A quarter of a second is frame 15, before A and B are due at frame 30, so neither gets a
    // second step.
    co_await seconds(0.25);
    trace.push_back("stop all");
    routines.stopAll();
    trace.push_back("stopper ends its step");
    co_await seconds(0.25);
    trace.push_back("stopper never resumes");
  };
  routines.start("C", stopper());
  frame(120);
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "stop all", "stopper ends its step"}));
  EXPECT_EQ(routines.running("A") + routines.running("B") + routines.running("C"), 0);
}

TEST_F(RoutinesTest, FrameWaitResumesInTheNextFrame) {
  auto frames3 = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      trace.push_back(std::to_string(clock.frameIndex()));
      co_await nextFrame();
    }
  };
  routines.start("F", frames3());
  frame(5);
  // The first entry is 0 because that step runs in start, before a frame has begun. The third wait
  // ends in frame 3 and the loop with it, so the two spare frames add nothing.
  EXPECT_EQ(trace, (std::vector<std::string>{"0", "1", "2"}));
}

TEST(RoutinesOwner, DestroyingTheSchedulerEndsEveryRoutine) {
  Clock clock;
  bool destroyed = false;
  {
    Routines routines(clock);
    auto guarded = [&]() -> Routine {
      struct Flag {
        bool* flag;
        ~Flag() { *flag = true; }
      } flag{&destroyed};
      co_await seconds(10);
    };
    // The lambda is destroyed before the scheduler at the end of this block. Ending the frame then
    // touches only the pointer inside flag, not the captures.
    routines.start("G", guarded());
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace quiz
