// Word segmentation of a run of Han characters: the sequence of dictionary words with the
// lowest total cost (the most probable under the words' frequencies).
#pragma once

#include <string_view>
#include <vector>

#include "speechengine/frontend/Lexicon.h"

namespace velarn::frontend {

struct Segment {
  std::size_t start;    // first character in the run
  std::size_t length;   // in characters
  bool inDictionary;    // false for a character the dictionary lacks as a word
  WordMatch word;       // when inDictionary
};

// Segments a run of simplified Han characters.
std::vector<Segment> SegmentHan(const Lexicon& lexicon, std::u32string_view simplified);

}  // namespace velarn::frontend
