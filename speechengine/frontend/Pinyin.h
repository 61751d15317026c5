// Hanyu Pinyin written with tone marks (zhòng, Měiguó, xiàmian), as learners' texts and
// dictionary entries give it beside the characters: read by the Mandarin voice, not spelled by
// the English one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velarn::frontend {

struct PinyinSyllable {
  std::u32string written;  // as in the text: xià
  std::string reading;     // with a tone number, ü as v: xia4 (an unmarked syllable is neutral, 5)
};

// True when the word carries a pinyin tone mark (ā á ǎ à … ǖ ǘ ǚ ǜ, in either case).
bool HasToneMark(std::u32string_view word);

// The syllables of one word of letters, or nothing when the word is not pinyin: every part
// must be a syllable of Standard Mandarin with at most one tone mark (Xī'ān splits at the
// apostrophe, which the caller leaves out).
std::optional<std::vector<PinyinSyllable>> PinyinSyllables(std::u32string_view word);

}  // namespace velarn::frontend
