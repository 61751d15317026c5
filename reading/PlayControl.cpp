#include "reading/PlayControl.h"

#include "base/Waits.h"
#include "reading/ReaderState.h"
#include "reading/StopSounds.h"

namespace velarn {
void StopAndWaitForClip(ReaderContext& context) {
  ReaderState& state = context.state;
  state.MarkStopped();
  StopSounds(context);
  state.SetHoldPlayback(true);
  state.SetSaveEnabled(false);
  // The player keeps ClipPlaying at 1 until the wait for the cut clip is over; re-read after
  // every step, since other handlers may run inside it.
  while (state.ClipPlaying()) {
    state.SetPlayEnabled(false);
    context.waits.OneSecondStep();
  }
  state.SetPlayEnabled(true);
  state.SetSaveEnabled(true);
}

namespace {

void StartBranch(ReaderContext& context) {
  ReaderState& state = context.state;
  if (state.TextBoxEmpty()) {
    // Nothing to read: the caption shows "停 止" for a second, as the user's only answer.
    context.waits.PumpedWait(1000, kWaitMilliseconds);
    state.SetPlayCaption(PlayCaption::kPlay);
    return;
  }
  if (state.Stopped()) {
    // Resume: the player replays the interrupted clip and goes on with the queue.
    state.SetHoldPlayback(false);
    return;
  }
  state.RequestReading();
}

}  // namespace

void TogglePlay(ReaderContext& context) {
  ReaderState& state = context.state;
  state.RequestTextBoxFocus();
  state.FlipPlayCaption();
  if (state.ReadingOn()) {
    StartBranch(context);
  } else {
    StopAndWaitForClip(context);
  }
}

void OnTextBoxChanged(ReaderContext& context) {
  if (context.state.ReadingOn()) TogglePlay(context);  // takes its stop branch
  context.state.ResetReading();
}

void OnPlayButtonLostFocus(ReaderContext& context) {
  if (context.state.ReadingOn()) TogglePlay(context);
}

void OnTextBoxLostFocus(ReaderContext& context) {
  if (context.state.ReadingOn()) context.state.RequestTextBoxFocus();
}

void WriteTextBox(ReaderContext& context, Text text) {
  context.state.SetTextBoxText(std::move(text));
  OnTextBoxChanged(context);
}

void OnClipboardChanged(ReaderContext& context, Text clipboard_text) {
  if (clipboard_text.empty()) return;
  WriteTextBox(context, std::move(clipboard_text));
  context.state.SetTextBoxSelection({-1, 0});  // caret at the end, nothing selected
  // The text-changed handler has stopped any reading: the caption is "播 放" and this starts
  // reading the new text from its beginning.
  TogglePlay(context);
}

}  // namespace velarn
