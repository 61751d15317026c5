// The whole Chinese text front end: normalisation, then segmentation, pinyin and sandhi.
#pragma once

#include <string_view>
#include <vector>

#include "speechengine/frontend/Reading.h"

namespace velarn::frontend {

// Bumped whenever what the front end produces for some text changes, so audio made by an
// older front end is never taken for the new one's.
inline constexpr int kFrontendVersion = 14;

// ReadText(BuiltInLexicon(), NormalizeText(utf8)).
std::vector<Reading> ReadFrontend(std::string_view utf8);

}  // namespace velarn::frontend
