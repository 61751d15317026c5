// The one model that the window thread and both workers share: what the handlers and workers
// read and write on the window's controls, and the reader state (queues, current clip, flags,
// markers). Everything lives behind one lock; the views learn of changes through one listener.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/Waits.h"
#include "base/Text.h"

namespace velarn {

// The window definition keeps the reader's progress in marker strings on its controls and in
// 0/1 integers; here each is a type whose values say what they mean.
//
//   field              window definition       value      here
//   synthesis_request  TextBox.tag             ""         SynthesisRequest::kNone
//                                              "N"        SynthesisRequest::kRequested
//                                              "Y"        SynthesisRequest::kDone
//   play_stop          PlayButton.tag          ""         PlayStop::kNone
//                                              " "        PlayStop::kStopped
//   save_request       SaveButton.tag          ""         SaveRequest::kNone
//                                              " "        SaveRequest::kSaving
//   play_caption       PlayButton.Caption      "播 放"    PlayCaption::kPlay
//                                              "停 止"    PlayCaption::kStop (reading is on)
//   hold_playback      HoldPlayback            0 / 1      false / true
//   clip_playing       ClipPlaying             0 / 1      false / true

// Whether the synthesis worker is asked to read the text: requested by a start of reading, done
// when a run ended.
enum class SynthesisRequest { kNone, kRequested, kDone };
// A stop of reading is pending: the player replays the cut clip when reading resumes.
enum class PlayStop { kNone, kStopped };
// A save run gathers the audio of the whole text for one file.
enum class SaveRequest { kNone, kSaving };
// What PlayButton offers; kStop while reading is on.
enum class PlayCaption { kPlay, kStop };

// The caption's text as the window shows it: "播 放" or "停 止".
std::string_view CaptionText(PlayCaption caption);

// TextBox selection in bytes of its GBK text. A start of -1 puts the caret at the end.
struct Selection {
  std::int64_t start = 0;
  std::int64_t length = 0;
  bool operator==(const Selection&) const = default;
};

struct QueuedClip {
  ByteString clip;
  Text text;  // the chunk whose speech `clip` is
};

// Every shared value; read and written only through ReaderState.
struct SharedFields {
  // TextBox
  Text text_box_text;
  std::uint64_t text_box_serial = 0;  // grows with every write of the text
  Selection text_box_selection;
  std::uint64_t selection_serial = 0;  // grows with every write of the selection
  SynthesisRequest synthesis_request = SynthesisRequest::kNone;
  std::uint64_t focus_requests = 0;  // grows with every request for TextBox's keyboard focus
  // PlayButton
  PlayCaption play_caption = PlayCaption::kPlay;
  PlayStop play_stop = PlayStop::kNone;
  bool play_enabled = true;
  // SaveButton
  Text save_caption;
  SaveRequest save_request = SaveRequest::kNone;
  bool save_enabled = true;
  // SpeedBox and VoiceList
  Text speed_box_text;
  std::vector<Text> voice_rows;
  int voice_index = -1;  // -1: no row selected
  // Reader state
  std::deque<QueuedClip> clip_queue;  // ClipQueue and ClipTextQueue, kept paired
  ByteString current_clip;
  Text current_clip_text;
  bool hold_playback = false;
  bool clip_playing = false;
  // Grows with every StopSounds, so that the player's wait for a clip that was cut ends at once.
  std::uint64_t sound_stops = 0;
  // Grows with every ResetReading, so that a run can tell that the text it reads was replaced
  // even when a new request follows the reset at once.
  std::uint64_t reset_generation = 0;
};

// The small fields a view shows; the text itself is read only when its serial moved.
struct ViewFields {
  std::uint64_t text_box_serial = 0;
  Selection text_box_selection;
  std::uint64_t selection_serial = 0;
  std::uint64_t focus_requests = 0;
  PlayCaption play_caption = PlayCaption::kPlay;
  bool play_enabled = true;
  Text save_caption;
  bool save_enabled = true;
  Text speed_box_text;
  int voice_index = -1;
};

class ReaderState final : public StateWatch {
 public:
  // The initial contents of the window definition.
  ReaderState();
  ReaderState(const ReaderState&) = delete;
  ReaderState& operator=(const ReaderState&) = delete;

  // Called after every change, on the thread that made it, with no lock held. Set it once,
  // before any other thread uses the state.
  void SetListener(std::function<void()> listener);

  // Runs `read` under the lock and returns its result. It must not call back into the state.
  template <typename F>
  auto Read(F&& read) const {
    std::lock_guard lock(mutex_);
    return read(static_cast<const SharedFields&>(fields_));
  }
  // Runs `update` under the lock, then tells the waiters and the listener of the change.
  template <typename F>
  auto Update(F&& update) {
    struct Notify {
      ReaderState* self;
      ~Notify() { self->Changed(); }
    } notify{this};
    std::lock_guard lock(mutex_);
    ++version_;
    return update(fields_);
  }

  // Compound operations, each indivisible.
  // The clip and its chunk go to the back of the queue, whatever run made them.
  void AppendClip(ByteString clip, Text text);
  // The player's take: when at least one clip is queued, CurrentClip and CurrentClipText
  // become the head of the queue, which is removed; false (nothing changed) when it is empty.
  bool TakeHead();
  // The clip of a chunk of the run that started at `generation` goes to the back of the queue,
  // unless that run was abandoned meanwhile (RunAbandoned): a clip of a text that was replaced
  // during its engine call must not play after the new text's clips.
  void AppendClip(std::uint64_t generation, ByteString clip, Text text);
  // The synthesis request and the stop become kNone, the queue is emptied, the reset
  // generation grows.
  void ResetReading();
  // True when the run that started at reset generation `generation` must end: the synthesis
  // request is neither kRequested nor kDone, or a ResetReading happened since.
  bool RunAbandoned(std::uint64_t generation) const;
  // The end of a run that started at `generation`: the request becomes kDone, except that a
  // new request made after a reset since then is kept for the next run.
  void FinishRun(std::uint64_t generation);
  // A save is asked for: PlayButton disabled, save mode on, a synthesis run requested.
  void RequestSave();
  // A save run ended, with or without a file: save mode off, SaveButton's caption back.
  void EndSave();
  // The end of a save request: the same, and PlayButton enabled again.
  void EndSaveRequest();
  // SaveButton shows how far a save run has come: 保存中 37%.
  void ShowSaveProgress(int percent);
  // TogglePlay's caption switch: 播 放 becomes 停 止 and back.
  void FlipPlayCaption();
  // The start of reading when no resume is pending: a synthesis run is requested (and the
  // player released) unless the text was already synthesised and clips are still queued.
  // One indivisible decision, so that the player cannot take the last clip between the test
  // of the queue and the request.
  void RequestReading();
  // The stop of reading: the stop is marked; the caller then cuts the sound and holds.
  void MarkStopped() { SetPlayStop(PlayStop::kStopped); }
  // The player resumes after a stop: the stop is cleared; returns the cut clip's text.
  Text Resume();
  // The player starts CurrentClip: ClipPlaying becomes true; true when a stop cut it already
  // (sound_stops moved since `stops`).
  bool StartClip(std::uint64_t stops);
  // The player's wait for the clip is over: ClipPlaying becomes false, then the end-of-queue
  // rule (EndOfQueueRulePending); true when that rule must be looked at again.
  bool EndClip();
  // The end-of-queue rule again, after a step.
  bool EndOfQueue();
  // A StopSounds happened.
  void CountSoundStop();
  // Wakes every wait on the state without changing it.
  void Touch();
  void SetSpeedBoxText(Text text);
  void SetVoiceIndex(int index);
  // The user's edit of TextBox; `serial` gets the text's new serial before any listener runs.
  void UserEditedText(Text text, std::uint64_t& serial);
  // SpeedBox's rule: a speed outside 0..100 becomes "99".
  void KeepSpeedInRange();

  // Single values, for readability at the call sites.
  Text TextBoxText() const { return Read([](const SharedFields& f) { return f.text_box_text; }); }
  bool TextBoxEmpty() const { return Read([](const SharedFields& f) { return f.text_box_text.empty(); }); }
  SynthesisRequest Synthesis() const { return Read([](const SharedFields& f) { return f.synthesis_request; }); }
  PlayStop PlayButtonStop() const { return Read([](const SharedFields& f) { return f.play_stop; }); }
  SaveRequest SaveButtonRequest() const { return Read([](const SharedFields& f) { return f.save_request; }); }
  bool Stopped() const { return Read([](const SharedFields& f) { return f.play_stop == PlayStop::kStopped; }); }
  PlayCaption Caption() const { return Read([](const SharedFields& f) { return f.play_caption; }); }
  // Reading is on: PlayButton offers 停 止.
  bool ReadingOn() const { return Caption() == PlayCaption::kStop; }
  std::size_t ClipCount() const { return Read([](const SharedFields& f) { return f.clip_queue.size(); }); }
  bool HoldPlayback() const { return Read([](const SharedFields& f) { return f.hold_playback; }); }
  bool ClipPlaying() const { return Read([](const SharedFields& f) { return f.clip_playing; }); }
  bool SaveMode() const { return Read([](const SharedFields& f) { return f.save_request == SaveRequest::kSaving; }); }
  std::uint64_t ResetGeneration() const { return Read([](const SharedFields& f) { return f.reset_generation; }); }
  ViewFields ViewSnapshot() const;

  void SetTextBoxText(Text text);
  void SetTextBoxSelection(Selection selection);
  void RequestTextBoxFocus();
  // Selects the first occurrence of `text` in TextBox (at a character boundary) and asks for
  // TextBox's focus; leaves both alone when the text does not occur.
  void SelectChunk(std::string_view text);
  void SetSynthesisRequest(SynthesisRequest request);
  void SetPlayStop(PlayStop stop);
  void SetSaveRequest(SaveRequest request);
  void SetPlayCaption(PlayCaption caption);
  void SetHoldPlayback(bool hold);
  void SetClipPlaying(bool playing);
  void SetPlayEnabled(bool enabled);
  void SetSaveEnabled(bool enabled);

  // StateWatch
  std::uint64_t Version() const override;
  bool WaitForChange(std::uint64_t since, SteadyTime deadline) const override;

 private:
  void Changed();
  static bool RunAbandoned(const SharedFields& f, std::uint64_t generation);
  static bool EndOfQueueRulePending(SharedFields& f);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::uint64_t version_ = 0;
  SharedFields fields_;
  std::function<void()> listener_;
};

}  // namespace velarn
