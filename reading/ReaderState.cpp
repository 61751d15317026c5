/*
 * Holds the reader's shared fields behind one mutex; every change goes through Update with a
 * lambda on SharedFields, and every read goes through Read. Window handlers, the player and
 * synthesis runs meet only here: they read snapshots, wait on version changes, and use
 * reset_generation and sound_stops counters to tell stale work and stops apart.
 */
#include "reading/ReaderState.h"

#include "base/WindowDefinition.h"

namespace velarn {

std::string_view CaptionText(PlayCaption caption) {
  return caption == PlayCaption::kStop ? window::kCaptionStop : window::kCaptionPlay;
}

ReaderState::ReaderState() {
  fields_.text_box_text = Text(window::kTextBoxInitial);
  fields_.save_caption = Text(window::kSaveCaption);
  fields_.speed_box_text = Text(window::kSpeedInitial);
  for (std::string_view row : window::kVoiceRows) fields_.voice_rows.emplace_back(row);
  fields_.voice_index = 0;
}

void ReaderState::SetListener(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

// Waiters are woken first; the listener is copied under the lock and called outside it, so a
// listener that calls back into ReaderState does not deadlock on mutex_.
void ReaderState::Changed() {
  changed_.notify_all();
  std::function<void()> listener;
  {
    std::lock_guard lock(mutex_);
    listener = listener_;
  }
  if (listener) listener();
}

std::uint64_t ReaderState::Version() const {
  std::lock_guard lock(mutex_);
  return version_;
}

// Returns the predicate's value: true once version_ differs from `since`, false when the deadline
// passes with no change; spurious wakeups are absorbed.
bool ReaderState::WaitForChange(std::uint64_t since, SteadyTime deadline) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_until(lock, deadline, [&] { return version_ != since; });
}

void ReaderState::AppendClip(ByteString clip, Text text) {
  Update([&](SharedFields& f) { f.clip_queue.push_back({std::move(clip), std::move(text)}); });
}

// Drops the clip when its run is abandoned, so audio from before a reset never reaches the new
// queue.
void ReaderState::AppendClip(std::uint64_t generation, ByteString clip, Text text) {
  Update([&](SharedFields& f) {
    if (RunAbandoned(f, generation)) return;
    f.clip_queue.push_back({std::move(clip), std::move(text)});
  });
}

// On an empty queue it returns false and leaves current_clip and its text as they were.
bool ReaderState::TakeHead() {
  return Update([](SharedFields& f) {
    if (f.clip_queue.empty()) return false;
    f.current_clip = std::move(f.clip_queue.front().clip);
    f.current_clip_text = std::move(f.clip_queue.front().text);
    f.clip_queue.pop_front();
    return true;
  });
}

// Bumping reset_generation makes every run that holds the old value abandoned, even if a new
// request follows at once.
void ReaderState::ResetReading() {
  Update([](SharedFields& f) {
    f.synthesis_request = SynthesisRequest::kNone;
    f.play_stop = PlayStop::kNone;
    f.clip_queue.clear();
    ++f.reset_generation;
  });
}

// For example, a run started at generation 5 is abandoned after one ResetReading (generation 6),
// or at once when the request is back to kNone.
bool ReaderState::RunAbandoned(const SharedFields& f, std::uint64_t generation) {
  return f.reset_generation != generation || f.synthesis_request == SynthesisRequest::kNone;
}

bool ReaderState::RunAbandoned(std::uint64_t generation) const {
  return Read([&](const SharedFields& f) { return RunAbandoned(f, generation); });
}

// A stale run leaves the request alone only when a newer request is already pending, so it cannot
// mark that newer run done.
void ReaderState::FinishRun(std::uint64_t generation) {
  Update([&](SharedFields& f) {
    if (f.reset_generation != generation && f.synthesis_request == SynthesisRequest::kRequested) {
      return;
    }
    f.synthesis_request = SynthesisRequest::kDone;
  });
}

ViewFields ReaderState::ViewSnapshot() const {
  return Read([](const SharedFields& f) {
    return ViewFields{f.text_box_serial, f.text_box_selection, f.selection_serial,
                      f.focus_requests,  f.play_caption,       f.play_enabled,
                      f.save_caption,    f.save_enabled,       f.speed_box_text,
                      f.voice_index};
  });
}

void ReaderState::SetTextBoxText(Text text) {
  Update([&](SharedFields& f) {
    f.text_box_text = std::move(text);
    ++f.text_box_serial;
  });
}

void ReaderState::SetTextBoxSelection(Selection selection) {
  Update([&](SharedFields& f) {
    f.text_box_selection = selection;
    ++f.selection_serial;
  });
}

void ReaderState::RequestTextBoxFocus() {
  Update([](SharedFields& f) { ++f.focus_requests; });
}

void ReaderState::SetSynthesisRequest(SynthesisRequest request) {
  Update([&](SharedFields& f) { f.synthesis_request = request; });
}
void ReaderState::SetPlayStop(PlayStop stop) {
  Update([&](SharedFields& f) { f.play_stop = stop; });
}
void ReaderState::SetSaveRequest(SaveRequest request) {
  Update([&](SharedFields& f) { f.save_request = request; });
}
void ReaderState::SetPlayCaption(PlayCaption caption) {
  Update([&](SharedFields& f) { f.play_caption = caption; });
}
void ReaderState::SetHoldPlayback(bool hold) {
  Update([&](SharedFields& f) { f.hold_playback = hold; });
}
void ReaderState::SetClipPlaying(bool playing) {
  Update([&](SharedFields& f) { f.clip_playing = playing; });
}
void ReaderState::SetPlayEnabled(bool enabled) {
  Update([&](SharedFields& f) { f.play_enabled = enabled; });
}
void ReaderState::SetSaveEnabled(bool enabled) {
  Update([&](SharedFields& f) { f.save_enabled = enabled; });
}


void ReaderState::SelectChunk(std::string_view text) {
  Update([&](SharedFields& f) {
    const std::size_t position = FindText(f.text_box_text, text);
    // FindText gives a 1-based position and 0 when the text is absent; a match at byte 0 gives 1
    // and a selection starting at 0 that covers text.size() bytes.
    if (position == 0) return;
    f.text_box_selection = {static_cast<std::int64_t>(position - 1),
                            static_cast<std::int64_t>(text.size())};
    ++f.selection_serial;
    ++f.focus_requests;
  });
}

void ReaderState::RequestSave() {
  Update([](SharedFields& f) {
    f.play_enabled = false;
    f.save_request = SaveRequest::kSaving;
    f.synthesis_request = SynthesisRequest::kRequested;
  });
}

// Unlike EndSaveRequest, it leaves play_enabled as it is.
void ReaderState::EndSave() {
  Update([](SharedFields& f) {
    f.save_request = SaveRequest::kNone;
    f.save_caption = window::kSaveCaption;
  });
}

void ReaderState::EndSaveRequest() {
  Update([](SharedFields& f) {
    f.play_enabled = true;
    f.save_request = SaveRequest::kNone;
    f.save_caption = window::kSaveCaption;
  });
}

// For example, 42 gives the saving caption followed by " 42%".
void ReaderState::ShowSaveProgress(int percent) {
  Update([&](SharedFields& f) {
    f.save_caption = Text(window::kSavingCaption) + " " + std::to_string(percent) + "%";
  });
}

void ReaderState::FlipPlayCaption() {
  Update([](SharedFields& f) {
    f.play_caption = f.play_caption == PlayCaption::kPlay ? PlayCaption::kStop : PlayCaption::kPlay;
  });
}

// A new synthesis is requested, and the hold released, only when none is under way or nothing is
// queued; a running synthesis with clips waiting is left alone.
void ReaderState::RequestReading() {
  Update([](SharedFields& f) {
    if (f.synthesis_request == SynthesisRequest::kNone || f.clip_queue.empty()) {
      f.hold_playback = false;
      f.synthesis_request = SynthesisRequest::kRequested;
    }
  });
}

// Clears the stop mark and returns the interrupted clip's text; current_clip is kept for the
// caller to replay.
Text ReaderState::Resume() {
  return Update([](SharedFields& f) {
    f.play_stop = PlayStop::kNone;
    return f.current_clip_text;
  });
}

// True when sound_stops moved since the caller read `stops`, meaning a stop came while the clip
// was being started.
bool ReaderState::StartClip(std::uint64_t stops) {
  return Update([&](SharedFields& f) {
    f.clip_playing = true;
    return f.sound_stops != stops;
  });
}

// The end-of-queue rule: after the last queued clip, unless a stop is pending, reading is over,
// the caption shows Play again and the player holds. While the synthesis of the text is still
// under way the reading is not over: the next chunk may simply not be ready yet (an engine
// that has nothing at once makes FetchAudio wait a second), and holding would leave it and
// the rest of the text queued unheard. Then the rule waits for a clip, a stop, a reset or the
// end of the run. True when it must be looked at again.
bool ReaderState::EndOfQueueRulePending(SharedFields& f) {
  if (!f.clip_queue.empty() || f.play_stop == PlayStop::kStopped) return false;
  if (f.synthesis_request == SynthesisRequest::kRequested) return true;
  f.play_caption = PlayCaption::kPlay;
  f.hold_playback = true;
  return false;
}

// Clearing clip_playing and applying the end-of-queue rule in one update means no other thread
// sees the first without the second.
bool ReaderState::EndClip() {
  return Update([](SharedFields& f) {
    f.clip_playing = false;
    return EndOfQueueRulePending(f);
  });
}

// The static rule function is handed to Update directly.
bool ReaderState::EndOfQueue() { return Update(EndOfQueueRulePending); }

// StartClip and the player's cut test compare this counter against the value they read when the
// clip started.
void ReaderState::CountSoundStop() {
  Update([](SharedFields& f) { ++f.sound_stops; });
}

// Changes no field; the player's destructor uses it to wake the player's wait.
void ReaderState::Touch() {
  Update([](SharedFields&) {});
}

void ReaderState::SetSpeedBoxText(Text text) {
  Update([&](SharedFields& f) { f.speed_box_text = std::move(text); });
}

void ReaderState::SetVoiceIndex(int index) {
  Update([&](SharedFields& f) { f.voice_index = index; });
}

// The new serial goes back through `serial`, so the caller knows which text_box_serial its own
// edit produced.
void ReaderState::UserEditedText(Text text, std::uint64_t& serial) {
  Update([&](SharedFields& f) {
    f.text_box_text = std::move(text);
    serial = ++f.text_box_serial;
  });
}

void ReaderState::KeepSpeedInRange() {
  Update([](SharedFields& f) {
    const std::int64_t speed = ReadInteger(f.speed_box_text);
    // For example, "150" or "-3" becomes "99", while "50" stays.
    if (speed < 0 || speed > 100) f.speed_box_text = "99";
  });
}

}  // namespace velarn
