#include "speechengine/frontend/NumberWords.h"

#include <array>

namespace velarn::frontend {
namespace {

constexpr std::array<std::string_view, 10> kDigitWords = {"零", "一", "二", "三", "四",
                                                          "五", "六", "七", "八", "九"};
// The units inside a group of four digits, from the ones up.
constexpr std::array<std::string_view, 4> kPlaceUnits = {"", "十", "百", "千"};
// The units of the groups of four, from the lowest up: 万 and 亿, 万亿 for the fourth.
constexpr std::array<std::string_view, 4> kGroupUnits = {"", "万", "亿", "万亿"};

std::string_view DigitWord(char digit) { return kDigitWords[static_cast<std::size_t>(digit - '0')]; }

// One group of four digits (most significant first), without leading 零; 零 for inner gaps.
std::string Group(std::string_view four) {
  std::string out;
  bool started = false;
  bool gap = false;
  for (std::size_t i = 0; i < four.size(); ++i) {
    const char digit = four[i];
    if (digit == '0') {
      gap = started;
      continue;
    }
    if (gap) out += "零";
    gap = false;
    out += DigitWord(digit);
    out += kPlaceUnits[four.size() - 1 - i];
    started = true;
  }
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string DigitByDigit(std::string_view digits) {
  std::string out;
  out.reserve(digits.size() * 3);
  for (const char digit : digits) out += DigitWord(digit);
  return out;
}

std::string Cardinal(std::string_view digits, bool counted) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return std::string(DigitWord('0'));
  digits.remove_prefix(first);
  if (digits.size() > kMaxCardinalDigits) return DigitByDigit(digits);

  // Groups of four from the left, the first one possibly shorter.
  std::string out;
  std::size_t group_count = (digits.size() + 3) / 4;
  std::size_t start = 0;
  std::size_t length = digits.size() - (group_count - 1) * 4;
  bool skipped = false;  // zeros since the last group read
  bool first_group = true;
  for (std::size_t g = group_count; g-- > 0; start += length, length = 4) {
    const std::string_view four = digits.substr(start, length);
    if (four.find_first_not_of('0') == std::string_view::npos) {
      skipped = true;
      continue;
    }
    // A group with a gap before it, or one under a thousand after a higher group: 零.
    if (!first_group && (skipped || four.front() == '0')) out += "零";
    std::string words = Group(four);
    // 十五 rather than 一十五 at the start of a number, 一百一十 inside one.
    if (first_group && StartsWith(words, "一十")) words.erase(0, std::string_view("一").size());
    out += words;
    out += kGroupUnits[g];
    skipped = false;
    first_group = false;
  }
  // 两 rather than 二 for counting: 两千, 两万, 两亿 always; 两 and 两百 before a measure word.
  static constexpr std::string_view kTwo = "二";
  if (StartsWith(out, kTwo)) {
    const std::string_view rest = std::string_view(out).substr(kTwo.size());
    const bool two = StartsWith(rest, "千") || StartsWith(rest, "万") || StartsWith(rest, "亿") ||
                     (counted && (rest.empty() || StartsWith(rest, "百")));
    if (two) out.replace(0, kTwo.size(), "两");
  }
  return out;
}

std::string Decimal(std::string_view integer_digits, std::string_view fraction_digits) {
  return Cardinal(integer_digits) + "点" + DigitByDigit(fraction_digits);
}

}  // namespace velarn::frontend
