/*
 * Times each Waits call against the steady clock, both with no HeadlessView (the cases named for a
 * worker) and with a HeadlessView built on the same ReaderState and Waits, whose Pump queues
 * handlers for the waits to run. State changes come from a second thread after about 100 ms, so a
 * wait that should end early must finish well inside its full time.
 */
#include "base/Waits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "reading/ReaderState.h"
#include "tests/support/HeadlessView.h"

namespace velarn {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// The cast truncates, so 999.9 ms reads as 999; the 990 ms lower bounds leave room for this and
// for clock slack.
milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

TEST(WaitsTest, OneSecondStepOnAWorkerLastsASecondWhenNothingChanges) {
  ReaderState state;
  Waits waits(state);
  const auto start = Clock::now();
  waits.OneSecondStep();
  EXPECT_GE(Since(start), milliseconds(990));
  EXPECT_LT(Since(start), milliseconds(1500));
}

TEST(WaitsTest, OneSecondStepOnAWorkerEndsEarlyOnAChange) {
  ReaderState state;
  Waits waits(state);
  std::thread writer([&] {
    std::this_thread::sleep_for(milliseconds(100));
    state.SetSynthesisRequest(SynthesisRequest::kRequested);
  });
  const auto start = Clock::now();
  waits.OneSecondStep();
  EXPECT_LT(Since(start), milliseconds(900));
  writer.join();
}

TEST(WaitsTest, PumpedWaitOnTheWindowThreadRunsPostedHandlersAndLastsItsTime) {
  ReaderState state;
  Waits waits(state);
  HeadlessView view(state, waits);
  std::atomic<bool> stop{false};
  std::atomic<int> posted{0};
  std::atomic<int> ran{0};
  // Events keep coming during the whole wait.
  std::thread poster([&] {
    while (!stop) {
      view.Pump().Post([&] { ++ran; });
      ++posted;
      std::this_thread::sleep_for(milliseconds(20));
    }
  });
  const auto start = Clock::now();
  waits.PumpedWait(1000, kWaitMilliseconds);
  const auto took = Since(start);
  stop = true;
  poster.join();
  EXPECT_GE(took, milliseconds(990));
  EXPECT_LT(took, milliseconds(1500));
  EXPECT_GT(ran, 20);
  // The poster is joined first, so posted is final; handlers queued after the wait ended run here,
  // and then every post must have run.
  waits.ProcessEvents();
  EXPECT_EQ(ran, posted);
}

TEST(WaitsTest, HandlersNestInsideEachOthersWaits) {
  ReaderState state;
  Waits waits(state);
  HeadlessView view(state, waits);
  std::vector<int> order;
  view.Pump().Post([&] {
    order.push_back(1);
    view.Pump().Post([&] { order.push_back(2); });
    // Handler 2 is queued from inside handler 1, so it can only run before 3 if this inner wait
    // dispatches events.
    waits.PumpedWait(50, kWaitMilliseconds);  // the inner handler runs inside this wait
    order.push_back(3);
  });
  waits.ProcessEvents();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(WaitsTest, OneSecondStepOnTheWindowThreadEndsOnAStateChange) {
  ReaderState state;
  Waits waits(state);
  HeadlessView view(state, waits);
  std::thread writer([&] {
    std::this_thread::sleep_for(milliseconds(100));
    state.SetClipPlaying(false);
  });
  const auto start = Clock::now();
  waits.OneSecondStep();
  EXPECT_LT(Since(start), milliseconds(900));
  writer.join();
}

TEST(WaitsTest, PumpedWaitUnitsAndNonPositiveAmounts) {
  ReaderState state;
  Waits waits(state);
  auto start = Clock::now();
  // Amounts of zero or below return at once whatever the unit; zero hours takes no time.
  waits.PumpedWait(0, kWaitHours);
  waits.PumpedWait(-5, kWaitSeconds);
  EXPECT_LT(Since(start), milliseconds(50));
  start = Clock::now();
  waits.PumpedWait(1, kWaitSeconds);
  EXPECT_GE(Since(start), milliseconds(990));
}

TEST(WaitsTest, PollingDelayReturnsAtOnceForZeroNegativeAndWrappedDeadlines) {
  ReaderState state;
  // The tick sits 256 below 2^32 and never moves, so 0xFFFFFF00 + 0x200 wraps to 0x100 and only
  // the first comparison can end the wait within 50 ms.
  std::uint32_t tick = 0xFFFFFF00u;
  Waits waits(state, [&] { return tick; });
  HeadlessView view(state, waits);
  bool dispatched = false;
  view.Pump().Post([&] { dispatched = true; });
  const auto start = Clock::now();
  waits.PollingDelay(0);
  waits.PollingDelay(-100);
  // Zero and negative delays return before dispatching the queued handler.
  EXPECT_FALSE(dispatched);  // nothing dispatched either
  waits.PollingDelay(0x200);  // deadline wraps past 2^32: the first check already ends it
  EXPECT_LT(Since(start), milliseconds(50));
}

TEST(WaitsTest, PollingDelayReturnsOnceTheTickPassesTheDeadline) {
  ReaderState state;
  Waits waits(state);
  const auto start = Clock::now();
  waits.PollingDelay(500);
  EXPECT_GT(Since(start), milliseconds(499));
  EXPECT_LT(Since(start), milliseconds(800));
}

TEST(WaitsTest, PollingDelayCutShortByItsCondition) {
  ReaderState state;
  Waits waits(state);
  std::thread writer([&] {
    std::this_thread::sleep_for(milliseconds(100));
    state.SetClipPlaying(false);
  });
  state.SetClipPlaying(true);
  const auto start = Clock::now();
  // Within its 10 s, the delay ends once the condition holds, after the writer clears ClipPlaying
  // at about 100 ms.
  waits.PollingDelay(10'000, [&] { return state.ClipPlaying() == 0; });
  EXPECT_LT(Since(start), milliseconds(2000));
  writer.join();
}

}  // namespace
}  // namespace velarn
