/*
 * Implements the engine session holder and the two settings handlers. Each accessor copies its
 * field under the mutex. RestartSession reads voice and speed from the window state, builds the
 * parameter string, ends the old session and begins a new one, taking the lock only around field
 * updates so that no engine call or message box runs under it.
 */
#include "reading/Session.h"

#include "engine/SpeechEngine.h"
#include "reading/ReaderContext.h"
#include "reading/PlayControl.h"
#include "reading/ReaderState.h"
#include "base/Dialogs.h"

namespace velarn {

Text EngineSession::Params() const {
  std::lock_guard lock(mutex_);
  return params_;
}

Text EngineSession::Id() const {
  std::lock_guard lock(mutex_);
  return id_;
}

std::int32_t EngineSession::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void EngineSession::EndSession(SpeechEngine& engine) {
  const Text id = Id();
  if (!id.empty()) engine.SessionEnd(id, Text());
}

void EngineSession::RestartSession(ReaderContext& context) {
  struct Settings {
    Text speed;
    int voice_index;
  };
  const Settings settings = context.state.Read([](const SharedFields& f) {
    return Settings{f.speed_box_text, f.voice_index};
  });

  Text ended;
  Text params;
  {
    std::lock_guard lock(mutex_);
    ended = id_;
    // An index outside the voice table, such as -1 for no selected row, keeps the previous voice.
    if (settings.voice_index >= 0 &&
        settings.voice_index < static_cast<int>(std::size(kVoiceTable))) {
      voice_ = kVoiceTable[settings.voice_index];
    }
    params = BuildSessionParams(settings.speed, voice_);
    params_ = params;
  }
  if (!ended.empty()) context.engine.SessionEnd(ended, Text());

  std::int32_t error = 0;
  const Text id = context.engine.SessionBegin(params, error);

  Text orphan;
  {
    std::lock_guard lock(mutex_);
    // A restart on the other thread may have begun a session between our end and our begin;
    // ours replaces it, and it is ended here so that no session stays open unseen.
    if (id_ != ended) orphan = id_;
    id_ = id;
    error_ = error;
  }
  // The orphan is ended only when it differs from the new id, so the session just begun is never
  // ended here.
  if (!orphan.empty() && orphan != id) context.engine.SessionEnd(orphan, Text());

  if (error != 0) {
    context.dialogs.ShowMessage(Text(kSessionFailedMessage), Text(), MessageIcon::kError,
                                MessageButtons::kOk);
  }
}

void OnSpeedBoxChanged(ReaderContext& context) {
  context.state.KeepSpeedInRange();
  context.session.RestartSession(context);
}

void OnVoiceSelected(ReaderContext& context) {
  ReaderState& state = context.state;
  // SaveButton stays disabled while reading is stopped and the session restarts, so no save can be
  // requested midway.
  state.SetSaveEnabled(false);
  state.RequestTextBoxFocus();
  StopAndWaitForClip(context);
  state.ResetReading();
  context.session.RestartSession(context);
  state.SetSaveEnabled(true);
}

}  // namespace velarn
