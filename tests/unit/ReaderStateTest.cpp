/*
 * Checks ReaderState, the shared fields that the window, the synthesis worker and the player reach
 * through Read and the setters. Covers the starting values, the clip queue (AppendClip, TakeHead,
 * ResetReading), and run generations, which let a finishing run tell whether a reset came in
 * between. Also covers three threads using the queue at once, and the change signals: the version
 * for WaitForChange, and the listener.
 */
#include "reading/ReaderState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/WindowDefinition.h"

namespace velarn {
namespace {

TEST(ReaderStateTest, StartsWithTheWindowDefinition) {
  ReaderState state;
  state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.text_box_text, window::kTextBoxInitial);
    EXPECT_EQ(f.play_caption, PlayCaption::kPlay);
    EXPECT_EQ(f.save_caption, window::kSaveCaption);
    EXPECT_EQ(f.speed_box_text, "99");
    ASSERT_EQ(f.voice_rows.size(), 4u);
    EXPECT_EQ(f.voice_rows[2], window::kVoiceRows[2]);
    EXPECT_EQ(f.voice_index, 0);
    EXPECT_EQ(f.synthesis_request, SynthesisRequest::kNone);
    EXPECT_EQ(f.play_stop, PlayStop::kNone);
    EXPECT_EQ(f.save_request, SaveRequest::kNone);
    EXPECT_TRUE(f.play_enabled);
    EXPECT_TRUE(f.save_enabled);
    EXPECT_TRUE(f.clip_queue.empty());
    EXPECT_EQ(f.hold_playback, 0);
    EXPECT_EQ(f.clip_playing, 0);
    EXPECT_TRUE(f.current_clip.empty());
  });
}

TEST(ReaderStateTest, TakeHeadAndResetKeepTheCurrentClip) {
  ReaderState state;
  // TakeHead reports whether it moved a queued clip into the current one, so it returns false on
  // an empty queue.
  EXPECT_FALSE(state.TakeHead());  // nothing queued: nothing changes
  state.AppendClip("c1", "t1");
  state.AppendClip("c2", "t2");
  ASSERT_TRUE(state.TakeHead());
  state.SetSynthesisRequest(SynthesisRequest::kRequested);
  state.SetPlayStop(PlayStop::kStopped);
  state.SetHoldPlayback(true);
  // ResetReading empties the queue and clears the request and stop flags, but keeps the clip
  // already taken and leaves hold_playback as it was.
  state.ResetReading();
  state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.current_clip, "c1");
    EXPECT_EQ(f.current_clip_text, "t1");
    EXPECT_TRUE(f.clip_queue.empty());
    EXPECT_EQ(f.synthesis_request, SynthesisRequest::kNone);
    EXPECT_EQ(f.play_stop, PlayStop::kNone);
    EXPECT_EQ(f.hold_playback, 1);  // left alone
  });
  state.ResetReading();  // on empty queues
  EXPECT_EQ(state.ClipCount(), 0u);
}

TEST(ReaderStateTest, ResetGenerationEndsARunEvenWhenARequestFollows) {
  ReaderState state;
  state.SetSynthesisRequest(SynthesisRequest::kRequested);
  // The generation taken when a run starts; RunAbandoned compares it later to see whether a reset
  // happened since.
  const std::uint64_t run = state.ResetGeneration();
  EXPECT_FALSE(state.RunAbandoned(run));
  // A clipboard capture: reset, then at once a new request.
  state.ResetReading();
  state.SetSynthesisRequest(SynthesisRequest::kRequested);
  // A later request does not undo the reset, so the old generation stays abandoned.
  EXPECT_TRUE(state.RunAbandoned(run));
  // FinishRun on an abandoned generation must not set kDone while a newer request is waiting.
  state.FinishRun(run);  // the old run's end must not overwrite the new request
  EXPECT_EQ(state.Synthesis(), SynthesisRequest::kRequested);
  const std::uint64_t next = state.ResetGeneration();
  EXPECT_FALSE(state.RunAbandoned(next));
  state.FinishRun(next);
  EXPECT_EQ(state.Synthesis(), SynthesisRequest::kDone);
}

TEST(ReaderStateTest, AbandonedRunWithoutNewRequestStillEndsWithY) {
  ReaderState state;
  state.SetSynthesisRequest(SynthesisRequest::kRequested);
  const std::uint64_t run = state.ResetGeneration();
  state.ResetReading();
  EXPECT_TRUE(state.RunAbandoned(run));
  // With no newer request, an abandoned run still ends with kDone, so the window sees the run
  // finish.
  state.FinishRun(run);
  EXPECT_EQ(state.Synthesis(), SynthesisRequest::kDone);
  state.SetSynthesisRequest(SynthesisRequest::kNone);  // no request at all counts as a reset
  // A current generation still counts as abandoned when no request is set.
  EXPECT_TRUE(state.RunAbandoned(state.ResetGeneration()));
}

// Three threads at once: the synthesis worker appends, the player takes, the window thread
// resets. Every clip taken must come with its own text, and the queue's pairs never split.
TEST(ReaderStateTest, AppendTakeAndResetFromThreeThreads) {
  // The window thread's resets may drop clips, so the test only needs some to be taken, not all
  // 20000.
  ReaderState state;
  std::atomic<bool> stop{false};
  std::atomic<int> taken{0};
  std::atomic<int> mismatched{0};

  std::thread synth([&] {
    for (int i = 0; i < 20000; ++i) state.AppendClip("clip" + std::to_string(i), "text" + std::to_string(i));
    stop = true;
  });
  std::thread player([&] {
    // Keeps draining after the writer ends, so the queue is empty by the end.
    while (!stop || state.ClipCount() > 0) {
      if (state.TakeHead()) {
        ++taken;
        state.Read([&](const SharedFields& f) {
          // Clip and text share their number after the four-letter prefix, so a mismatch means a
          // clip came from a different pair than its text.
          if (f.current_clip.substr(4) != f.current_clip_text.substr(4)) ++mismatched;
        });
      }
    }
  });
  std::thread window([&] {
    while (!stop) {
      state.ResetReading();
      state.Read([&](const SharedFields& f) {
        for (const QueuedClip& q : f.clip_queue) {
          if (q.clip.substr(4) != q.text.substr(4)) ++mismatched;
        }
      });
      std::this_thread::yield();
    }
  });
  synth.join();
  player.join();
  window.join();
  EXPECT_EQ(mismatched, 0);
  EXPECT_GT(taken, 0);
  EXPECT_EQ(state.ClipCount(), 0u);
}

TEST(ReaderStateTest, WaitForChangeWakesOnAnUpdateFromAnotherThread) {
  ReaderState state;
  // Reads the version first, so a change made by the writer before the wait starts still counts.
  const std::uint64_t version = state.Version();
  std::thread writer([&] { state.SetHoldPlayback(true); });
  EXPECT_TRUE(state.WaitForChange(version, std::chrono::steady_clock::now() + std::chrono::seconds(10)));
  writer.join();
  const std::uint64_t now = state.Version();
  // With no later update, the wait returns false once the short deadline passes.
  EXPECT_FALSE(state.WaitForChange(now, std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
}

TEST(ReaderStateTest, ListenerIsToldOfEveryChange) {
  ReaderState state;
  int calls = 0;
  state.SetListener([&] { ++calls; });
  state.SetTextBoxText("abc");
  state.AppendClip("c", "t");
  state.ResetReading();
  // One call for each of the three changing calls; one SetTextBoxText gives text box serial 1.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(state.ViewSnapshot().text_box_serial, 1u);
}

}  // namespace
}  // namespace velarn
