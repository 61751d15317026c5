#include "speechengine/frontend/Segmenter.h"

#include <cstdint>
#include <limits>

namespace velarn::frontend {

namespace {

// A character no word list knows costs more than any listed word.
constexpr std::uint32_t kUnknownCharacterCost = 2000;

}  // namespace

std::vector<Segment> SegmentHan(const Lexicon& lexicon, std::u32string_view simplified) {
  const std::size_t n = simplified.size();
  // best[i]: lowest cost of segmenting characters i..n; choice[i]: the segment taken at i.
  std::vector<std::uint64_t> best(n + 1, std::numeric_limits<std::uint64_t>::max());
  std::vector<Segment> choice(n);
  best[n] = 0;
  std::vector<WordMatch> matches;
  for (std::size_t i = n; i-- > 0;) {
    lexicon.WordsAt(simplified.substr(i), matches);
    choice[i] = {i, 1, false, {}};
    best[i] = kUnknownCharacterCost + best[i + 1];
    for (const auto& match : matches) {
      const std::uint64_t cost = match.cost + best[i + match.length];
      // Ties go to the longer word: later matches are longer.
      if (cost <= best[i]) {
        best[i] = cost;
        choice[i] = {i, match.length, true, match};
      }
    }
  }
  std::vector<Segment> segments;
  for (std::size_t i = 0; i < n; i += choice[i].length) segments.push_back(choice[i]);
  return segments;
}

}  // namespace velarn::frontend
