// Dictionary readings of a segmented Han run: word readings from the dictionary, context rules
// for polyphones outside known words, neutral tones of particles, suffixes and reduplicated
// kinship words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speechengine/frontend/Lexicon.h"
#include "speechengine/frontend/Segmenter.h"

namespace velarn::frontend {

// One reading per character of the run (simplified characters), "" where nothing is known.
// `latinBefore`: the Latin word the run follows, if any (G调, C#调: a musical key).
std::vector<std::string> DictionaryReadings(const Lexicon& lexicon, std::u32string_view simplified,
                                            const std::vector<Segment>& segments,
                                            std::u32string_view latinBefore = {});

}  // namespace velarn::frontend
