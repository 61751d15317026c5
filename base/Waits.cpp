/*
 * Runs the program's waits either by dispatching window events on the window thread or by blocking
 * on the shared state's version anywhere else. AttachWindowThread records the pump and the thread
 * id, and every wait then asks OnWindowThread which path to take. PumpedWait and PollingDelay turn
 * their length into a steady-clock deadline and hand it to WaitUntil. OneSecondStep waits on the
 * state version directly. PollingDelay measures its deadline on the injectable 32-bit tick source
 * but blocks against the steady clock.
 */
#include "base/Waits.h"

namespace velarn {
namespace {

using Milliseconds = std::chrono::milliseconds;

// Gives the scale for a WaitUnit: amount 2 with kWaitMinutes gives 120,000 ms. Any other value,
// kWaitMilliseconds included, scales by 1.
std::int64_t MillisecondsPerUnit(std::int32_t unit) {
  switch (unit) {
    case kWaitSeconds: return 1000;
    case kWaitMinutes: return 60'000;
    case kWaitHours: return 3'600'000;
    default: return 1;
  }
}

}  // namespace

std::uint32_t Waits::SteadyTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // The count is cut to 32 bits, so it wraps about every 49.7 days; PollingDelay compares these
  // ticks.
  return static_cast<std::uint32_t>(std::chrono::duration_cast<Milliseconds>(now).count());
}

Waits::Waits(const StateWatch& watch, TickSource ticks) : watch_(watch), ticks_(std::move(ticks)) {}

void Waits::AttachWindowThread(EventPump& pump) {
  window_pump_ = &pump;
  window_thread_ = std::this_thread::get_id();
}

bool Waits::OnWindowThread() const {
  // This is false until AttachWindowThread has run, so before then every thread, the window thread
  // included, blocks in the kernel.
  return window_pump_ != nullptr && std::this_thread::get_id() == window_thread_;
}

void Waits::WaitUntil(SteadyTime deadline, const std::function<bool()>& done) {
  if (OnWindowThread()) {
    window_pump_->DispatchUntil(deadline, done);
    return;
  }
  // With no condition there is no state worth watching, so this is a plain sleep to the deadline.
  if (!done) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  for (;;) {
    const std::uint64_t version = watch_.Version();  // before the test: no change is missed
    if (done() || std::chrono::steady_clock::now() >= deadline) return;
    // Returns on any change or at the deadline; the loop then tests done and the clock again, so a
    // change unrelated to done costs only one more test.
    watch_.WaitForChange(version, deadline);
  }
}

void Waits::PumpedWait(std::int32_t amount, std::int32_t unit) {
  if (amount <= 0) return;
  // The amount is widened to 64 bits before multiplying: 1,000 hours is 3.6e9 ms, beyond int32.
  const Milliseconds length(static_cast<std::int64_t>(amount) * MillisecondsPerUnit(unit));
  WaitUntil(std::chrono::steady_clock::now() + length, {});
}

void Waits::ProcessEvents() {
  if (OnWindowThread()) window_pump_->DispatchPending();
}

void Waits::PollingDelay(std::int32_t milliseconds, const std::function<bool()>& cut_short) {
  if (milliseconds <= 0) return;
  // The addition wraps mod 2^32: with ticks at 4,294,967,000 and 500 ms the deadline is 204, so
  // now > deadline holds at the first check and the delay returns at once.
  const std::uint32_t deadline = ticks_() + static_cast<std::uint32_t>(milliseconds);
  for (;;) {
    ProcessEvents();
    ProcessEvents();
    const std::uint32_t now = ticks_();
    if (now > deadline) return;
    if (cut_short && cut_short()) return;
    // Block until the first tick past the deadline instead of polling.
    const Milliseconds rest(static_cast<std::int64_t>(deadline - now) + 1);
    // cut_short also serves as done here, so a state change that makes it hold ends the block
    // early.
    WaitUntil(std::chrono::steady_clock::now() + rest, cut_short);
  }
}

void Waits::OneSecondStep() {
  // The version is read before the deadline is set, so a change arriving in between still ends the
  // step.
  const std::uint64_t version = watch_.Version();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  if (OnWindowThread()) {
    window_pump_->DispatchUntil(deadline, [&] { return watch_.Version() != version; });
    window_pump_->DispatchPending();
  } else {
    watch_.WaitForChange(version, deadline);
  }
}

}  // namespace velarn
