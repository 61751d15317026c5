// What the engine asks espeak-ng to say for one text: the front end's readings grouped into
// spans, Mandarin ones as toned pinyin for the session's Mandarin voice and Latin-script ones
// for its English voice, spoken one after the other into the same audio.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "speechengine/frontend/Reading.h"

namespace velarn::speechengine {

struct SpeechSpan {
  enum class Language { kMandarin, kEnglish };
  Language language = Language::kMandarin;
  // Mandarin: pinyin syllables with tone numbers and ASCII punctuation ("yin2 hang2, ...").
  // English: the Latin-script text as written, with its spaces and punctuation.
  std::string text;
  friend bool operator==(const SpeechSpan&, const SpeechSpan&) = default;
};

// Spans in reading order; neighbouring readings of one language share a span, and pauses stay
// as punctuation in the span they end. Empty when there is nothing to say.
std::vector<SpeechSpan> PlanSpeech(const std::vector<frontend::Reading>& readings);

// The same spans with every one longer than `max_bytes` cut into several, at spaces or
// punctuation where it can.
std::vector<SpeechSpan> SplitSpans(const std::vector<SpeechSpan>& spans, std::size_t max_bytes);

// English text as SSML for espeak-ng: markup characters escaped, and every word in capitals
// of two to five letters (CEO, GPU, NASA) spelled as letters.
std::string EnglishSsml(std::string_view text);

}  // namespace velarn::speechengine
