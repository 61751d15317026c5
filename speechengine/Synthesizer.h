// espeak-ng behind one lock: it is one instance per process and not thread-safe.
// WORKAROUND: espeak-ng 1.51 deadlocks in espeak_Terminate when it was initialised a second
// time in the process, and can deadlock when Terminate follows Initialize closely (its event
// thread misses the stop). So espeak-ng is started once per process and never terminated;
// msc.dll is never unloaded (-z nodelete), so espeak's idle thread always has its code.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

#include "speechengine/Parsing.h"
#include "speechengine/SpeechPlan.h"

namespace velarn::speechengine {

class Synthesizer {
 public:
  // Receives espeak-ng's samples at sample_rate(); returning false aborts the synthesis.
  using Sink = std::function<bool(const short* samples, std::size_t count)>;
  enum class Outcome { kDone, kAborted, kFailed };

  Synthesizer() = default;
  Synthesizer(const Synthesizer&) = delete;
  Synthesizer& operator=(const Synthesizer&) = delete;
  ~Synthesizer() = default;

  // Told the voice and the text of every call to espeak-ng, on the calling thread, before
  // the call; for tests and diagnostics.
  using Trace = std::function<void(const std::string& voice, const std::string& text)>;

  // Starts espeak-ng with the system's data (once) and checks the Mandarin and English voices.
  bool Start();
  int sample_rate() const { return sample_rate_; }

  // Speaks one span with the session's voice for its language: pinyin with the Mandarin
  // voice, English (as SSML) with the English voice of the same character.
  Outcome Speak(const SpeechSpan& span, const SessionParams& params, const Sink& sink);

  void SetTrace(Trace trace);

 private:
  bool SelectVoice(const char* voice);  // mutex_ held

  std::mutex mutex_;
  bool started_ = false;
  int sample_rate_ = 0;
  std::string voice_;  // the voice last set, so repeated texts skip reloading it
  Trace trace_;
};

// espeak-ng's voice for a session voice and a language: the Mandarin voice read as pinyin or
// the English one, with the variant of the session's voice (female, male, child).
const char* EspeakVoiceName(Voice voice, SpeechSpan::Language language = SpeechSpan::Language::kMandarin);
int EspeakRate(int speed);
int EspeakPitch(int pitch);

}  // namespace velarn::speechengine
