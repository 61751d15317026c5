// The play control and the clipboard capture, driven through the headless view as a user
// would. A test thread stands in for the player where a scenario needs ClipPlaying.
#include "reading/PlayControl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/WindowDefinition.h"
#include "tests/support/ReaderRig.h"
#include "tests/support/HeadlessView.h"

namespace velarn {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// The two texts differ, so copying one while the other is shown counts as a new text.
const Text kHello = "\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7";  // 你好，世界
const Text kOther = "\xD0\xC2\xB5\xC4\xCE\xC4\xB1\xBE";          // 新的文本
// Bounds every wait on the window thread and the Watcher's own wait.
constexpr milliseconds kBound(5000);

// Sees, from another thread, a state that may exist only inside a handler's nested wait,
// where the test's own wait on the window thread cannot test it. Then runs `then`.
class Watcher {
 public:
  // The thread captures `state` by reference, so the state must outlive the Watcher. saw_ is
  // declared before thread_, so it is set up before the thread can write it.
  Watcher(const ReaderState& state, std::function<bool(const SharedFields&)> seen,
          std::function<void()> then = {})
      : thread_([&state, seen = std::move(seen), then = std::move(then), this] {
          const auto deadline = Clock::now() + kBound;
          for (;;) {
            // The version is taken before the read, so a change that lands between the read and
            // the wait wakes the wait instead of being lost.
            const std::uint64_t version = state.Version();
            if (state.Read(seen)) {
              saw_ = true;
              break;
            }
            // The loop stops only on a failed wait once the deadline has passed. Any earlier
            // return goes round and reads again.
            if (!state.WaitForChange(version, deadline) && Clock::now() >= deadline) break;
          }
          // `then` runs whether or not the state was seen. When it stands in for the player
          // releasing its clip, the window thread's nested wait can still end.
          if (then) then();
        }) {}
  ~Watcher() {
    // Joins if Saw was never called, so the thread never outlives the test that owns its captures.
    if (thread_.joinable()) thread_.join();
  }
  // Call at most once. The join orders the thread's writes, including ones to variables captured
  // by `seen`, before the caller reads them. The empty thread left behind keeps the destructor
  // from joining again.
  bool Saw() {
    thread_.join();
    thread_ = std::thread();
    return saw_;
  }

 private:
  std::atomic<bool> saw_{false};
  std::thread thread_;
};

class PlayControlTest : public ::testing::Test {
 protected:
  // Reading is on: the caption is "停 止", a run is requested and two clips wait.
  void SetReading(std::int32_t clip_playing) {
    t_.state.Update([&](SharedFields& f) {
      f.text_box_text = kHello;
      f.play_caption = PlayCaption::kStop;
      f.synthesis_request = SynthesisRequest::kRequested;
      f.clip_queue = {{"clip1", "t1"}, {"clip2", "t2"}};
      f.clip_playing = clip_playing;
    });
  }
  bool Until(const std::function<bool(const SharedFields&)>& done) {
    // Pumps the window thread and tests the shared fields under the state's lock after each step,
    // giving up after kBound.
    return view_.RunUntil([&] { return t_.state.Read(done); }, kBound);
  }

  test::ReaderRig t_;
  HeadlessView view_{t_.context};
};

TEST_F(PlayControlTest, CopyWhileIdleShowsTheTextAndRequestsItsReading) {
  // Hold is set first so the test can show that a copy clears it. No clip is playing, so no sound
  // stop is expected.
  t_.state.SetHoldPlayback(true);
  view_.MoveFocus(FocusTarget::kSpeedBox);
  view_.Copy(kHello);
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.synthesis_request == SynthesisRequest::kRequested; }));
  t_.state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.text_box_text, kHello);
    // {-1, 0} leaves nothing selected, and focus moves from SpeedBox to TextBox.
    EXPECT_EQ(f.text_box_selection, (Selection{-1, 0}));
    EXPECT_EQ(f.play_caption, PlayCaption::kStop);
    EXPECT_EQ(f.hold_playback, 0);
    EXPECT_EQ(f.play_stop, PlayStop::kNone);
  });
  EXPECT_EQ(t_.sound.recording.Stops(), 0u);
  EXPECT_EQ(view_.Focused(), FocusTarget::kTextBox);
}

TEST_F(PlayControlTest, CopyDuringReadingStopsWaitsForTheCutClipThenReadsTheNewText) {
  SetReading(1);
  // The window thread waits with both buttons off while the player still counts the cut clip.
  Watcher buttons_off(
      t_.state,
      [](const SharedFields& f) {
        return f.sound_stops == 1 && f.clip_playing == 1 && !f.play_enabled && !f.save_enabled;
      },
      [this] { t_.state.SetClipPlaying(false); });
  view_.Copy(kOther);
  ASSERT_TRUE(Until([](const SharedFields& f) {
    return f.text_box_text == kOther && f.synthesis_request == SynthesisRequest::kRequested && f.play_caption == PlayCaption::kStop &&
           f.play_enabled;
  }));
  EXPECT_TRUE(buttons_off.Saw());
  EXPECT_EQ(t_.sound.recording.Stops(), 1u);
  t_.state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.text_box_text, kOther);
    EXPECT_TRUE(f.clip_queue.empty());
    EXPECT_EQ(f.play_stop, PlayStop::kNone);
    EXPECT_EQ(f.hold_playback, 0);
    EXPECT_TRUE(f.save_enabled);
  });
}

TEST_F(PlayControlTest, TheWriteReturnsOnlyAfterTheStopAndTheReset) {
  SetReading(1);
  // Stands in for the player: 200 ms after the stop it releases the clip, and only then can
  // WriteTextBox return.
  Watcher player(
      t_.state, [](const SharedFields& f) { return f.sound_stops == 1; },
      [this] {
        std::this_thread::sleep_for(milliseconds(200));
        t_.state.SetClipPlaying(false);
      });
  bool written = false;
  // Post runs the write on the window thread. The checks run right after it returns, before any
  // later posted work: clip released, queue and request cleared, Play caption and hold 1.
  // WriteTextBox alone does not request a reading.
  view_.Pump().Post([&] {
    WriteTextBox(t_.context, kOther);
    written = true;
    t_.state.Read([](const SharedFields& f) {
      EXPECT_EQ(f.clip_playing, 0);
      EXPECT_TRUE(f.clip_queue.empty());
      EXPECT_EQ(f.synthesis_request, SynthesisRequest::kNone);
      EXPECT_EQ(f.play_caption, PlayCaption::kPlay);
      EXPECT_EQ(f.hold_playback, 1);
    });
  });
  ASSERT_TRUE(view_.RunUntil([&] { return written; }, kBound));
}

TEST_F(PlayControlTest, CopyWithoutTextLeavesTextBoxAndReadingAlone) {
  SetReading(1);
  const SharedFields before = t_.state.Read([](const SharedFields& f) { return f; });
  // DispatchPending flushes whatever the empty copy posted, so the comparisons see its full
  // effect: no change, and no stop.
  view_.Copy("");
  view_.Pump().DispatchPending();
  t_.state.Read([&](const SharedFields& f) {
    EXPECT_EQ(f.text_box_text, before.text_box_text);
    EXPECT_EQ(f.text_box_serial, before.text_box_serial);
    EXPECT_EQ(f.play_caption, before.play_caption);
    EXPECT_EQ(f.synthesis_request, before.synthesis_request);
    EXPECT_EQ(f.clip_queue.size(), 2u);
  });
  EXPECT_EQ(t_.sound.recording.Stops(), 0u);
}

TEST_F(PlayControlTest, CopyingTheSameTextAgainRestartsItsReading) {
  // The same text with a finished run and a leftover clip counts as a new copy. The request is
  // made again, the queue emptied and hold cleared.
  t_.state.Update([](SharedFields& f) {
    f.text_box_text = kHello;
    f.synthesis_request = SynthesisRequest::kDone;
    f.clip_queue = {{"clip2", "t2"}};
    f.hold_playback = true;
  });
  view_.Copy(kHello);
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.play_caption == PlayCaption::kStop; }));
  t_.state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.synthesis_request, SynthesisRequest::kRequested);
    EXPECT_TRUE(f.clip_queue.empty());
    EXPECT_EQ(f.hold_playback, 0);
  });
}

TEST_F(PlayControlTest, PlayWithAnEmptyTextShowsStopForASecondAndChangesNothingElse) {
  t_.state.Update([](SharedFields& f) {
    f.text_box_text.clear();
    f.hold_playback = true;
  });
  Watcher stop_shown(t_.state,
                     [](const SharedFields& f) { return f.play_caption == PlayCaption::kStop; });
  // Stop is shown only while the click's handler waits, so the watcher catches it from another
  // thread.
  const auto start = Clock::now();
  view_.ClickPlay();
  // Pumping at least 100 ms first lets the click run, so that the wait below cannot pass on a Play
  // caption from before the click.
  ASSERT_TRUE(view_.RunUntil([&] { return Clock::now() - start > milliseconds(100); }, kBound));
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.play_caption == PlayCaption::kPlay; }));
  // Play must come back no sooner than about a second after the click.
  EXPECT_GE(Clock::now() - start, milliseconds(900));
  EXPECT_TRUE(stop_shown.Saw());
  t_.state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.synthesis_request, SynthesisRequest::kNone);
    EXPECT_EQ(f.hold_playback, 1);
  });
}

// Play from "播 放" with a text: which of resume, new request and caption-only it is.
struct StartCase {
  const char* name;
  // The starting play_stop, synthesis_request and queue length, followed by the expected request
  // and hold after the click.
  PlayStop play_tag;
  SynthesisRequest text_tag;
  std::size_t queued;
  SynthesisRequest want_text_tag;
  std::int32_t want_hold;
};

class StartBranchTest : public PlayControlTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartBranchTest, DecidesByTheMarkersAndTheQueue) {
  const StartCase& c = GetParam();
  t_.state.Update([&](SharedFields& f) {
    f.text_box_text = kHello;
    f.play_stop = c.play_tag;
    f.synthesis_request = c.text_tag;
    f.clip_queue.assign(c.queued, QueuedClip{"clip", "t"});
    f.hold_playback = true;
  });
  view_.ClickPlay();
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.play_caption == PlayCaption::kStop; }));
  // Flushes work the click posted, so the fields below are final. The queue length is unchanged in
  // every case.
  view_.Pump().DispatchPending();
  t_.state.Read([&](const SharedFields& f) {
    EXPECT_EQ(f.synthesis_request, c.want_text_tag);
    EXPECT_EQ(f.hold_playback, c.want_hold);
    EXPECT_EQ(f.play_stop, c.play_tag);  // the player clears it when it resumes
    EXPECT_EQ(f.clip_queue.size(), c.queued);
  });
  EXPECT_EQ(view_.Focused(), FocusTarget::kTextBox);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartBranchTest,
    ::testing::Values(
        StartCase{"Fresh", PlayStop::kNone, SynthesisRequest::kNone, 0, SynthesisRequest::kRequested, 0},
        StartCase{"FreshWithStaleClips", PlayStop::kNone, SynthesisRequest::kNone, 2, SynthesisRequest::kRequested, 0},
        StartCase{"ReadToTheEnd", PlayStop::kNone, SynthesisRequest::kDone, 0, SynthesisRequest::kRequested, 0},
        StartCase{"ClipsQueuedDuringRun", PlayStop::kNone, SynthesisRequest::kRequested, 1, SynthesisRequest::kRequested, 1},
        StartCase{"ClipsQueuedAfterRun", PlayStop::kNone, SynthesisRequest::kDone, 2, SynthesisRequest::kDone, 1},
        StartCase{"ResumeAfterStop", PlayStop::kStopped, SynthesisRequest::kDone, 1, SynthesisRequest::kDone, 0},
        StartCase{"ResumeWithEmptyQueue", PlayStop::kStopped, SynthesisRequest::kRequested, 0, SynthesisRequest::kRequested, 0}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(PlayControlTest, StopWhileAClipSoundsCutsItAndDisablesTheButtonsForItsTime) {
  SetReading(1);
  bool kept_for_resume = false;
  // kept_for_resume is set on every read and last set on the read that returned true. Saw's join
  // makes it safe to read afterwards.
  Watcher stopped(
      t_.state,
      [&](const SharedFields& f) {
        // The stop keeps both queued clips and marks kStopped, so a later Play resumes them.
        kept_for_resume = f.play_stop == PlayStop::kStopped && f.hold_playback == 1 &&
                          f.clip_queue.size() == 2 && f.sound_stops == 1;
        return f.play_caption == PlayCaption::kPlay && !f.play_enabled && !f.save_enabled;
      },
      [this] { t_.state.SetClipPlaying(false); });
  view_.MoveFocus(FocusTarget::kPlayButton);  // TextBox takes it back; the PlayButton stops
  ASSERT_TRUE(Until([](const SharedFields& f) {
    return f.clip_playing == 0 && f.play_enabled && f.save_enabled;
  }));
  EXPECT_TRUE(stopped.Saw());
  EXPECT_TRUE(kept_for_resume);
  EXPECT_EQ(t_.sound.recording.Stops(), 1u);
  EXPECT_EQ(t_.state.Caption(), PlayCaption::kPlay);
  EXPECT_EQ(view_.Focused(), FocusTarget::kTextBox);
}

TEST_F(PlayControlTest, ClickingStopWhileReadingStopsAndDoesNotResume) {
  // With no clip counted, the stop has nothing to wait for. It marks kStopped and holds, so
  // nothing resumes by itself.
  SetReading(0);
  view_.ClickPlay();
  ASSERT_TRUE(Until([](const SharedFields& f) {
    return f.play_caption == PlayCaption::kPlay && f.play_enabled;
  }));
  view_.Pump().DispatchPending();
  t_.state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.play_caption, PlayCaption::kPlay);
    EXPECT_EQ(f.hold_playback, 1);
    EXPECT_EQ(f.play_stop, PlayStop::kStopped);
  });
  EXPECT_EQ(t_.sound.recording.Stops(), 1u);
  EXPECT_EQ(view_.Focused(), FocusTarget::kTextBox);
}

TEST_F(PlayControlTest, TypingDuringReadingStopsAndTheNextPlayReadsTheEditedText) {
  SetReading(0);
  view_.Type(kOther);
  // Typing stops with kNone rather than kStopped and drops the queue, so the next Play requests
  // the edited text afresh instead of resuming.
  ASSERT_TRUE(Until([](const SharedFields& f) {
    return f.play_caption == PlayCaption::kPlay && f.synthesis_request == SynthesisRequest::kNone;
  }));
  t_.state.Read([](const SharedFields& f) {
    EXPECT_TRUE(f.clip_queue.empty());
    EXPECT_EQ(f.hold_playback, 1);
    EXPECT_EQ(f.play_stop, PlayStop::kNone);
  });
  EXPECT_EQ(t_.sound.recording.Stops(), 1u);
  view_.ClickPlay();
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.synthesis_request == SynthesisRequest::kRequested; }));
  EXPECT_EQ(t_.state.HoldPlayback(), 0);
  EXPECT_EQ(t_.state.TextBoxText(), kOther);
}

TEST_F(PlayControlTest, TheFocusStaysInTextBoxOnlyWhileReading) {
  view_.MoveFocus(FocusTarget::kSpeedBox);
  view_.Pump().DispatchPending();
  EXPECT_EQ(view_.Focused(), FocusTarget::kSpeedBox);

  view_.MoveFocus(FocusTarget::kTextBox);
  // Focus is only pinned while reading. Idle, SpeedBox keeps it; once the caption is Stop, moving
  // to SpeedBox is undone and nothing else changes.
  SetReading(0);
  view_.MoveFocus(FocusTarget::kSpeedBox);
  view_.Pump().DispatchPending();
  EXPECT_EQ(view_.Focused(), FocusTarget::kTextBox);
  EXPECT_EQ(t_.state.Caption(), PlayCaption::kStop);  // SpeedBox took nothing but focus
  EXPECT_EQ(t_.sound.recording.Stops(), 0u);
}

TEST_F(PlayControlTest, AFocusRequestFromAWorkerReachesTextBox) {
  view_.MoveFocus(FocusTarget::kOther);
  view_.Pump().DispatchPending();
  // The request comes from a non-window thread. The focus moves only once the window thread is
  // pumped.
  std::thread worker([&] { t_.state.RequestTextBoxFocus(); });
  worker.join();
  ASSERT_TRUE(view_.RunUntil([&] { return view_.Focused() == FocusTarget::kTextBox; }, kBound));
}

}  // namespace
}  // namespace velarn
