// Segmentation, pinyin and tone sandhi of a normalised Chinese text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velarn::frontend {

// One unit of what the voices read, in text order.
struct Reading {
  enum class Kind { Han, Latin, Pause };
  Kind kind;
  std::string text;    // UTF-8: one Han character (or one syllable of tone-marked pinyin,
                       // which reads as Han), one run of Latin-script text (words,
                       // digits left by the normaliser, spaces and ASCII punctuation
                       // inside the run), or punctuation / a break between phrases
  std::string pinyin;  // Han only: dictionary reading before sandhi, tone 1-5, ü as v
  std::string spoken;  // Han only: reading after sandhi (what the voice is sent)

  friend bool operator==(const Reading&, const Reading&) = default;
};

// The word and character dictionary: immutable once loaded, so one instance is shared by
// every thread without a lock.
class Lexicon;

// The dictionary built into the library at build time (no file is read). Loaded on first
// use; later calls return the same instance.
const Lexicon& BuiltInLexicon();

// Segmentation, pinyin and sandhi of a normalised text (UTF-8; invalid bytes read as U+FFFD).
std::vector<Reading> ReadText(const Lexicon& lexicon, std::string_view normalizedUtf8);

}  // namespace velarn::frontend
