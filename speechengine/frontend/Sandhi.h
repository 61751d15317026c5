// Tone sandhi of 一 and 不. Third-tone sandhi is left to the voice, which already does it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speechengine/frontend/Segmenter.h"

namespace velarn::frontend {

// The spoken readings of a Han run from its dictionary readings. `afterLetter`: the run follows
// a Latin letter with no space between (H1N1 comes as H一N一病毒).
std::vector<std::string> SpokenReadings(std::u32string_view simplified, const std::vector<Segment>& segments,
                                        const std::vector<std::string>& readings, bool afterLetter);

}  // namespace velarn::frontend
