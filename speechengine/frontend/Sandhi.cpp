#include "speechengine/frontend/Sandhi.h"

namespace velarn::frontend {

namespace {

char Tone(const std::string& syllable) { return syllable.empty() ? '\0' : syllable.back(); }

bool IsNumeral(char32_t cp) { return std::u32string_view(U"零〇一二三四五六七八九十两").find(cp) != std::u32string_view::npos; }

// 一 keeps its first tone where it is a number said as such: counting, ordinals, dates,
// digits read one by one, at the end of a word or phrase.
bool KeepsCitationTone(std::u32string_view s, const std::vector<std::size_t>& segmentEnd, std::size_t i) {
  if (i + 1 >= s.size()) return true;
  const char32_t next = s[i + 1];
  const char32_t previous = i > 0 ? s[i - 1] : U'\0';
  if (previous == U'第' || previous == U'初' || previous == U'周' || previous == U'星' || previous == U'礼') return true;
  if (IsNumeral(previous) || (IsNumeral(next) && next != U'两')) return true;
  if (next == U'点' && i + 2 < s.size() && IsNumeral(s[i + 2])) return true;
  if (next == U'月' || next == U'号' || next == U'楼' || next == U'层') return true;
  // Word-final 一 (统一, 唯一, 之一), but not 一 standing alone before its measure word.
  return segmentEnd[i] == i + 1 && i > 0 && segmentEnd[i - 1] == i + 1;
}

}  // namespace

std::vector<std::string> SpokenReadings(std::u32string_view s, const std::vector<Segment>& segments,
                                        const std::vector<std::string>& readings) {
  std::vector<std::string> spoken = readings;
  std::vector<std::size_t> segmentEnd(s.size(), 0);
  for (const auto& segment : segments) {
    for (std::size_t k = 0; k < segment.length; ++k) segmentEnd[segment.start + k] = segment.start + segment.length;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char nextTone = i + 1 < s.size() ? Tone(readings[i + 1]) : '\0';
    if (s[i] == U'不' && readings[i] == "bu4" && nextTone == '4') {
      spoken[i] = "bu2";
    } else if (s[i] == U'一' && readings[i] == "yi1" && !KeepsCitationTone(s, segmentEnd, i)) {
      if (i > 0 && i + 1 < s.size() && s[i - 1] == s[i + 1] && !IsNumeral(s[i - 1])) {
        spoken[i] = "yi5";  // 看一看: light between a doubled verb
      } else if (nextTone == '4' || nextTone == '5') {
        spoken[i] = "yi2";
      } else if (nextTone >= '1' && nextTone <= '3') {
        spoken[i] = "yi4";
      }
    }
  }
  return spoken;
}

}  // namespace velarn::frontend
