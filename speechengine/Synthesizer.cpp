#include "speechengine/Synthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <utility>

namespace velarn::speechengine {
namespace {

struct SpeakContext {
  const Synthesizer::Sink* sink;
  bool aborted = false;
};

int OnSamples(short* samples, int count, espeak_EVENT* events) {
  auto* context = events != nullptr ? static_cast<SpeakContext*>(events->user_data) : nullptr;
  if (context == nullptr) return 1;
  if (samples == nullptr || count <= 0) return 0;
  try {
    if (!(*context->sink)(samples, static_cast<std::size_t>(count))) context->aborted = true;
  } catch (...) {
    context->aborted = true;
  }
  return context->aborted ? 1 : 0;
}

// The Mandarin voice read as pinyin; Debian's plain "cmn" reads many characters as English.
constexpr const char* kBaseVoice = "cmn-latn-pinyin";
// Latin-script words in Chinese text, and texts all in English.
constexpr const char* kEnglishVoice = "en";

}  // namespace

const char* EspeakVoiceName(Voice voice, SpeechSpan::Language language) {
  const bool english = language == SpeechSpan::Language::kEnglish;
  switch (voice) {
    case Voice::kYiping:
      return english ? "en+f2" : "cmn-latn-pinyin+f2";
    case Voice::kXiaoyuan:
      return english ? "en+f5" : "cmn-latn-pinyin+f5";
    case Voice::kBinge:
      return english ? "en+m3" : "cmn-latn-pinyin+m3";
    case Voice::kNannan:
      return english ? "en+zac" : "cmn-latn-pinyin+zac";
  }
  return english ? kEnglishVoice : kBaseVoice;
}

int EspeakRate(int speed) {
  // 50 is espeak-ng's normal 175 words a minute; every 50 steps double or halve the speaking
  // speed. espeak-ng's durations go about as rate^-1.12 (measured on 1.51: rate 87 took 2.15
  // times as long as 175, rate 350 0.46 times), hence the smaller exponent.
  return static_cast<int>(std::lround(175.0 * std::exp2((speed - 50) / 50.0 / 1.12)));
}

int EspeakPitch(int pitch) {
  // Half of espeak-ng's range either side of its normal 50, so that 70 is a little higher.
  return 50 + (pitch - 50) / 2;
}

bool Synthesizer::Start() {
  const std::lock_guard lock(mutex_);
  if (!started_) {
    sample_rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, 0);
    if (sample_rate_ <= 0) return false;
    started_ = true;
    espeak_SetSynthCallback(OnSamples);
  }
  voice_.clear();
  return SelectVoice(kEnglishVoice) && SelectVoice(kBaseVoice);
}

void Synthesizer::SetTrace(Trace trace) {
  const std::lock_guard lock(mutex_);
  trace_ = std::move(trace);
}

bool Synthesizer::SelectVoice(const char* voice) {
  if (voice_ == voice) return true;
  if (espeak_SetVoiceByName(voice) != EE_OK) {
    voice_.clear();
    return false;
  }
  voice_ = voice;
  return true;
}

Synthesizer::Outcome Synthesizer::Speak(const SpeechSpan& span, const SessionParams& params,
                                        const Sink& sink) {
  const std::lock_guard lock(mutex_);
  if (!started_) return Outcome::kFailed;
  const char* voice = EspeakVoiceName(params.voice, span.language);
  if (!SelectVoice(voice)) return Outcome::kFailed;
  // Set after the voice: loading a voice resets them.
  if (espeak_SetParameter(espeakRATE, EspeakRate(params.speed), 0) != EE_OK ||
      espeak_SetParameter(espeakPITCH, EspeakPitch(params.pitch), 0) != EE_OK) {
    return Outcome::kFailed;
  }
  if (trace_) trace_(voice, span.text);
  // English goes as SSML, so that capitals such as GPU are spelled; the pinyin never holds
  // markup.
  const bool english = span.language == SpeechSpan::Language::kEnglish;
  const std::string text = english ? EnglishSsml(span.text) : span.text;
  const unsigned flags = espeakCHARS_UTF8 | (english ? espeakSSML : 0u);
  SpeakContext context{&sink};
  const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           flags, nullptr, &context);
  if (context.aborted) return Outcome::kAborted;
  return result == EE_OK ? Outcome::kDone : Outcome::kFailed;
}

}  // namespace velarn::speechengine
