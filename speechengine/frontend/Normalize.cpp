// The normaliser's walk over the text: at each character the rules are tried in turn, and
// what none of them takes is copied as it stands.
#include "speechengine/frontend/Normalize.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "speechengine/frontend/Normalizer.h"
#include "speechengine/frontend/NumberWords.h"
#include "speechengine/frontend/Utf8.h"

namespace velarn::frontend {
namespace normalize {

using namespace std::literals;
using namespace normalize_words;

namespace {

// What the rules see of a character: full-width ASCII (and the full-width yen and pound) as
// ASCII, the minus sign and dashes as "-", the wave dash as "~".
char32_t Fold(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
  switch (c) {
    case U'\u2212':  // minus sign
    case U'\u2013':  // en dash
    case U'\u2014':  // em dash
      return U'-';
    case U'\u301C':  // wave dash
      return U'~';
    case U'\uFFE5':  // full-width yen
      return U'\u00A5';
    case U'\uFFE1':  // full-width pound
      return U'\u00A3';
    default:
      return c;
  }
}

// The fractions of their own code points (½, ¾, ⅔) as numerator and denominator; a
// denominator of 0 for any other character.
std::pair<int, int> VulgarFraction(char32_t c) {
  switch (c) {
    case U'\u00BC': return {1, 4};
    case U'\u00BD': return {1, 2};
    case U'\u00BE': return {3, 4};
    default: break;
  }
  // ⅐ to ⅞ in the Number Forms block
  static constexpr std::array<std::pair<int, int>, 15> kForms = {{
      {1, 7}, {1, 9}, {1, 10}, {1, 3}, {2, 3}, {1, 5}, {2, 5}, {3, 5},
      {4, 5}, {1, 6}, {5, 6}, {1, 8}, {3, 8}, {5, 8}, {7, 8}}};
  if (c >= U'\u2150' && c <= U'\u215E') return kForms[c - U'\u2150'];
  return {0, 0};
}

// Roman numerals of their own code points (Ⅲ级, Ⅱ类, ⅳ) as the numbers they are; 0 for any
// other character.
int RomanNumeral(char32_t c) {
  if (c >= U'\u2160' && c <= U'\u216B') return static_cast<int>(c - U'\u2160') + 1;
  if (c >= U'\u2170' && c <= U'\u217B') return static_cast<int>(c - U'\u2170') + 1;
  return 0;
}

// Whether the number before the dash at `dash` stands alone (100-200, 0.5-1, 价格:3~5): not the
// last group of a code, a date or a time (400-123-456, 2024-01-05, 2019.09-2023.06, 18:00-20:00).
bool SpanStartsPlain(std::u32string_view text, std::size_t dash) {
  std::size_t j = dash;
  while (j > 0 && (IsDigit(text[j - 1]) || text[j - 1] == U'.')) --j;
  if (j == dash || !IsDigit(text[j])) return false;
  if (text[j] == U'0' && dash - j > 1 && text[j + 1] != U'.') return false;  // (0571-88886666: an area code)
  // (2019.09-2023.06: a year and a month, the start of a span of dates)
  const std::size_t point = text.substr(j, dash - j).find(U'.');
  if (point != std::u32string_view::npos && point >= 4) return false;
  if (j == 0) return true;
  const char32_t before = text[j - 1];
  if (IsDigit(before) || IsLetter(before) || U"-/~#+_=?&,"sv.find(before) != std::u32string_view::npos) {
    return false;
  }
  // (GB 18401-2010 names a standard, RTX 3060-3090 cards)
  std::size_t k = j;
  while (k > 0 && text[k - 1] == U' ') --k;
  if (k < j && k > 0 && IsLetter(text[k - 1])) return false;
  return before != U':' || j < 2 || !IsDigit(text[j - 2]);
}

// The end of the digits from `k` on.
std::size_t DigitsEnd(std::u32string_view text, std::size_t k) {
  while (k < text.size() && IsDigit(text[k])) ++k;
  return k;
}

// The value of the integer part of the number that ends at `end` (a fraction's point and
// digits skipped), for comparing the ends of a span.
double IntegerBefore(std::u32string_view text, std::size_t end) {
  std::size_t j = end;
  while (j > 0 && IsDigit(text[j - 1])) --j;
  if (j > 0 && text[j - 1] == U'.') {
    end = j - 1;
    for (j = end; j > 0 && IsDigit(text[j - 1]);) --j;
  }
  double value = 0;
  for (std::size_t k = j; k < end; ++k) value = value * 10 + static_cast<double>(text[k] - U'0');
  return value;
}

// Where a plain number (12, 3.5, 1,200) that starts at `begin` ends, or npos where the digits
// belong to more: a time (18:00), a date or a version (2023.06, 1.2.3), a code (400-123), a
// name (PS5, H.264), a port (localhost:3000).
// `text` is folded; `written` is as written, where only an ASCII comma separates thousands
// (386521，5 分钟 is two numbers).
std::size_t PlainNumberEnd(std::u32string_view text, std::u32string_view written, std::size_t begin) {
  const auto digit = [&](std::size_t k) { return k < text.size() && IsDigit(text[k]); };
  const char32_t before = begin > 0 ? text[begin - 1] : 0;
  const bool comma = begin > 0 && written[begin - 1] == U',';
  // (the end of a span whose start stands alone is plain: 100-200 元, 3~5 个)
  const bool span_end = (before == U'-' || before == U'~') && SpanStartsPlain(text, begin - 1);
  // (the 17 of C++17 and the 5 of PS5 are part of a name)
  if (!span_end &&
      (IsDigit(before) || IsLetter(before) || U"-/~#+_=?&"sv.find(before) != std::u32string_view::npos ||
       ((before == U'.' || before == U':' || comma) && begin >= 2 &&
        (IsDigit(text[begin - 2]) || IsLetter(text[begin - 2]))))) {
    return std::u32string_view::npos;
  }
  std::size_t end = begin;
  while (digit(end)) ++end;
  while (end + 3 < text.size() && written[end] == U',' && digit(end + 1) && digit(end + 2) &&
         digit(end + 3) && !digit(end + 4)) {
    end += 4;
  }
  if (end < text.size() && text[end] == U'.' && digit(end + 1)) {
    while (digit(++end)) {}
  }
  const char32_t next = end < text.size() ? text[end] : 0;
  if (next != U' ' && next != U'%' && !IsHan(next)) return std::u32string_view::npos;
  return end;
}

// The spaces that only set a plain number apart from the Chinese around it, as many writers do
// (凌晨 2 点, 只剩 1 个, 增长了 30 %): marked to be dropped, so that the number is read as if
// written close (两点, yi2 ge4) and the Han run goes on for the tones. Spaces beside Latin words
// (RTX 4090), between groups of digits (138 1234 5678), after a list's number at the start of a
// line (19 今晚…) and around times and dates (7月10日 18:00 开球) stay.
std::vector<bool> SpacesAroundNumbers(std::u32string_view text, std::u32string_view written) {
  std::vector<bool> drop(text.size(), false);
  const auto spaces_before = [&](std::size_t k) {
    std::size_t from = k;
    while (from > 0 && k - from < 3 && text[from - 1] == U' ') --from;
    return from;
  };
  const auto spaces_after = [&](std::size_t k) {
    std::size_t to = k;
    while (to < text.size() && to - k < 3 && text[to] == U' ') ++to;
    return to;
  };
  for (std::size_t begin = 0; begin < text.size(); ++begin) {
    if (!IsDigit(text[begin]) || (begin > 0 && IsDigit(text[begin - 1]))) continue;
    const std::size_t end = PlainNumberEnd(text, written, begin);
    if (end == std::u32string_view::npos) continue;
    const std::size_t lead = spaces_before(begin);
    const std::size_t trail = spaces_after(end);
    const char32_t before = lead > 0 ? text[lead - 1] : 0;
    const char32_t after = trail < text.size() ? text[trail] : 0;
    if (!IsHan(after) && after != U'%') continue;
    if (IsHan(before)) std::fill(drop.begin() + lead, drop.begin() + begin, true);
    // 2019 - 2023 年, 100 ~ 200 元: the spaces around a span's dash go too (a span rises: 5 - 3
    // and a score of 3 - 1 are no spans)
    if ((before == U'-' || before == U'~') && lead < begin) {
      const std::size_t dash = lead - 1;
      const std::size_t first_end = spaces_before(dash);
      if (first_end < dash && SpanStartsPlain(text, first_end) &&
          IntegerBefore(text, first_end) < IntegerBefore(text, DigitsEnd(text, begin))) {
        std::fill(drop.begin() + first_end, drop.begin() + dash, true);
        std::fill(drop.begin() + lead, drop.begin() + begin, true);
      }
    }
    if (after == U'%' || (before != 0 && !IsDigit(before))) {
      std::fill(drop.begin() + end, drop.begin() + trail, true);
    }
  }
  return drop;
}

}  // namespace

Normalizer::Normalizer(std::string_view utf8) {
  const std::u32string written = DecodeUtf8(utf8);
  std::u32string folded(written.size(), U'\0');
  std::transform(written.begin(), written.end(), folded.begin(), Fold);
  const std::vector<bool> drop = SpacesAroundNumbers(folded, written);
  original_.reserve(written.size());
  view_.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (drop[i]) continue;
    original_ += written[i];
    view_ += folded[i];
  }
}

std::string Normalizer::Run() {
  for (std::size_t i = 0; i < view_.size();) i = Step(i);
  return std::move(out_);
}

void Normalizer::EmitOriginal(std::size_t i) {
  const char32_t c = original_[i];
  // Full-width letters come out as ASCII: the reader of Latin text knows only those.
  AppendUtf8(out_, IsLetter(view_[i]) ? view_[i] : c);
}

std::size_t Normalizer::Step(std::size_t i) {
  const char32_t c = view_[i];
  if (const auto end = TryEmail(i)) return *end;
  if (const auto end = TryHex(i)) return *end;
  if (const auto end = TryMacAddress(i)) return *end;
  if (const auto end = TryHalfLife(i)) return *end;
  if (const auto end = TryUnitAfterEach(i)) return *end;
  if (const auto end = TryChemicalLocants(i)) return *end;
  if (const auto end = TryChemicalEquation(i)) return *end;
  if (const auto end = TryIsotope(i)) return *end;
  if (const auto end = TryPerUnit(i)) return *end;
  if (const auto end = TryDnaPrime(i)) return *end;
  if (const auto end = TryBridgedRing(i)) return *end;
  if (const auto end = TryDoseSlash(i)) return *end;
  if (const auto end = TryCountPerPack(i)) return *end;
  if (const auto end = TryGradePlus(i)) return *end;
  // 45人×¥50 四十五人乘五十元, 2套=¥360 两套等于三百六十元: a sum of money in a bill.
  if ((c == U'×' || c == U'=') && CurrencyBySign(At(SolidAt(i + 1))) != nullptr &&
      DigitAt(SolidAt(i + 1) + 1)) {
    Emit(c == U'×' ? "乘" : "等于");
    return i + 1;
  }
  // 底薪4000+提成, 60%+绩效: plus, between an amount and what is added to it (8+岁, 100+家门店,
  // 12+的玩家 and 99+评论 are "and more", left to be heard as such)
  if (c == U'+' && (IsDigit(Before(i)) || Before(i) == U'%') && IsHan(At(i + 1)) &&
      !StartsWithAny(i + 1, kMeasureWords) && U"的了岁赞评级以多"sv.find(At(i + 1)) == std::u32string_view::npos) {
    Emit("加");
    return i + 1;
  }
  // +1 said alone in a chat: one more who agrees (加一)
  if (c == U'+' && DigitAt(i + 1) && (i == 0 || U" \"“‘「"sv.find(Before(i)) != std::u32string_view::npos)) {
    std::size_t end = i + 1;
    while (DigitAt(end)) ++end;
    if (end - i <= 2 && (ClauseEndsAt(end) || U"”’」\""sv.find(At(end)) != std::u32string_view::npos)) {
      Emit("加");
      return i + 1;
    }
  }
  if (IsValence(i)) {
    Emit("正");
    return i + 1;
  }
  if (IsDigit(c)) return NumberAt(i, false);
  // ①②③: circled numbers of a list, set off from the item as 1、 is (①乙方 keeps 一 a number,
  // not yi4 before 乙).
  if (c >= U'\u2460' && c <= U'\u2473') {
    Emit(Cardinal(std::to_string(c - U'\u2460' + 1)));
    // (第①步, ①号线, 由②得, ①和② keep it with the word)
    if (!IsHan(Before(i)) && !IsDigit(Before(i)) && IsHan(At(i + 1)) &&
        U"和或与及的等至到号式题步条款项中得、"sv.find(At(i + 1)) == std::u32string_view::npos) {
      Emit("、");
    }
    return i + 1;
  }
  // Ⅲ级应急响应 三级, 水质为Ⅱ类 二类, and a span of classes, Ⅰ-Ⅲ类 一到三类.
  if (const int roman = RomanNumeral(c)) {
    Emit(Cardinal(std::to_string(roman)));
    if ((At(i + 1) == U'-' || At(i + 1) == U'~') && RomanNumeral(At(i + 2)) != 0) {
      Emit("到");
      return i + 2;
    }
    return i + 1;
  }
  // CO₂ CO二 (not CO, another gas), C₆H₁₂O₆, PM₂.₅: the subscripts of a formula as numbers.
  if (SubscriptDigit(c) != 0) {
    std::string digits;
    std::size_t end = i;
    for (; SubscriptDigit(At(end)) != 0; ++end) digits += SubscriptDigit(At(end));
    std::string fraction;
    if (At(end) == U'.' && SubscriptDigit(At(end + 1)) != 0) {
      for (++end; SubscriptDigit(At(end)) != 0; ++end) fraction += SubscriptDigit(At(end));
    }
    Emit(fraction.empty() ? Cardinal(digits) : Decimal(digits, fraction));
    if (DigitAt(end)) Emit(" ");  // log₂8: the base and the number apart
    // C₇³ C七三, A₅² A五二: combinations and arrangements, the number chosen raised (no power).
    const char32_t letter = Before(i);
    if ((letter == U'C' || letter == U'A') && !IsLetter(Before(i - 1)) && fraction.empty() &&
        SuperscriptDigit(At(end)) != 0) {
      std::string chosen;
      for (; SuperscriptDigit(At(end)) != 0; ++end) chosen += SuperscriptDigit(At(end));
      Emit(Cardinal(chosen));
    }
    return end;
  }
  // ¾ 四分之三, 1½小时 一又二分之一小时: a fraction of its own character.
  if (const auto [numerator, denominator] = VulgarFraction(c); denominator != 0) {
    if (IsDigit(Before(i))) Emit("又");
    Emit(Cardinal(std::to_string(denominator)) + "分之" + Cardinal(std::to_string(numerator)));
    return i + 1;
  }
  // 39°54′30″: minutes and seconds of an angle.
  if ((c == U'\u2032' || c == U'\u2033') && IsDigit(Before(i))) {
    Emit(c == U'\u2032' ? "分" : "秒");
    return i + 1;
  }
  // A minus sign before a number, not between two: -5 负五, -5°C 零下五摄氏度.
  // -¥35.60 负三十五点六元; ¥200-¥300 两百元到三百元.
  // kill -9, ls -1: a command's option after its name and a space, 杠
  // (temperature is -5 is a negative number)
  if (c == U'-' && Before(i) == U' ' && DigitAt(i + 1) && !DigitAt(i + 2) &&
      (At(i + 2) == U' ' || At(i + 2) == 0) && CommandBefore(i - 1)) {
    Emit("杠");
    return i + 1;
  }
  if ((c == U'-' || c == U'~') && CurrencyBySign(At(i + 1)) != nullptr && DigitAt(i + 2) &&
      (IsDigit(Before(i)) || (c == U'-' && !IsLetter(Before(i))))) {
    Emit(IsDigit(Before(i)) ? "到" : "负");
    return i + 1;
  }
  // UTC+8 UTC加八, GMT-5 GMT减五: a time zone's hours ahead of or behind the world's time.
  if ((c == U'+' || c == U'-') && DigitAt(i + 1) && (Precedes(i, U"UTC") || Precedes(i, U"GMT"))) {
    Emit(c == U'+' ? "加" : "减");
    return TimeZoneOffset(i + 1);
  }
  // D1-D4 D一到D四, R1~R4: a span of parts on a circuit board, each by its letter.
  if ((c == U'-' || c == U'~') && IsDigit(Before(i)) && IsLetter(At(i + 1)) && DigitAt(i + 2)) {
    std::size_t k = DigitsBegin(i);
    if (k > 0 && view_[k - 1] == At(i + 1) && i - k <= 2 && !IsLetter(Before(k - 1)) &&
        DigitsEnd(i + 2) - (i + 2) <= 2 && !IsLetter(At(DigitsEnd(i + 2)))) {
      Emit("到");
      return i + 1;
    }
  }
  // B-1234, B-30EU: an aircraft's registration, its digits one by one (no minus).
  if (c == U'-' && Before(i) == U'B' && !IsLetter(Before(i - 1)) && DigitAt(i + 1)) {
    const std::size_t digits_end = DigitsEnd(i + 1);
    std::size_t end = digits_end;
    while (IsLetter(At(end))) ++end;
    if (end - (i + 1) == 4 && digits_end - (i + 1) >= 2 && !DigitAt(end)) {
      Emit(DigitByDigit(Digits(i + 1, digits_end)));
      for (std::size_t k = digits_end; k < end; ++k) EmitOriginal(k);
      return end;
    }
  }
  // LGJ-240/30: the dashes of a type code are pauses.
  if (c == U'-' && DigitAt(i + 1) && InTypeCode(i)) {
    EmitOriginal(i);
    return i + 1;
  }
  // 10:00-次日02:00, 早上7点-晚上10点: a span of the clock into the next day, or from one part
  // of the day to another.
  if ((c == U'-' || c == U'~') && (Follows(i + 1, U"次日") || StartsWithAny(i + 1, kPartsOfDay)) &&
      (Before(i) == U'点' || (IsDigit(Before(i)) && Behind(i, 4).find(U':') != std::u32string_view::npos))) {
    Emit("到");
    return i + 1;
  }
  // 养到60kg~出栏: from a weight until a stage, 到.
  if (c == U'~' && IsHan(At(i + 1)) && UnitBefore(i) != nullptr) {
    Emit("到");
    return i + 1;
  }
  // +1250m标高: an elevation above the datum, 正.
  if (c == U'+' && DigitAt(i + 1) && !OperandBefore(i)) {
    const Number height = ParseNumber(i + 1);
    std::size_t unit_end = 0;
    static constexpr std::array kLevels = {U"标高"sv, U"高程"sv, U"水平"sv};
    if (UnitAt(height.end, height, unit_end) != nullptr && StartsWithAny(unit_end, kLevels)) {
      Emit("正");
      return i + 1;
    }
  }
  if (const auto end = TryLensPower(i)) return *end;
  if (const auto end = TryRebar(i)) return *end;
  if (const auto end = TryToleranceInBrackets(i)) return *end;
  if (const auto end = TryLabResult(i)) return *end;
  if (const auto end = TryReportArrow(i)) return *end;
  if (const auto end = TryWordFormula(i)) return *end;
  if (const auto end = TryLetterFormula(i)) return *end;
  // 3 - 1 = 2: a minus set apart by spaces in a sum (2019 - 2023 年 is a span)
  if (c == U'-' && Before(i) == U' ' && At(i + 1) == U' ' && IsDigit(PreviousSolid(i)) &&
      IsDigit(NextSolid(i + 1)) && IsArithmetic(i)) {
    Emit("减");
    return i + 1;
  }
  // (-2)^3 + |−5| - 4÷2: a minus set apart by spaces after a power, a bracket or a bar, or
  // before a bracket or a bar.
  if (c == U'-' && Before(i) == U' ' && At(i + 1) == U' ' && OperandBefore(i) && OperandAfter(i + 1) &&
      (U")|"sv.find(PreviousSolid(i)) != std::u32string_view::npos || SuperscriptDigit(PreviousSolid(i)) != 0 ||
       U"(|"sv.find(NextSolid(i + 1)) != std::u32string_view::npos)) {
    Emit("减");
    return i + 1;
  }
  // -(-3)=3 负(负三), -|-3| 负的负三的绝对值: minus a bracket or an absolute value at the
  // start of a sum.
  if (c == U'-' && (U",:;=(，：；、"sv.find(Before(i)) != std::u32string_view::npos || Before(i) == 0) &&
      ((At(i + 1) == U'(' && (At(i + 2) == U'-' || DigitAt(i + 2))) || AbsoluteOpensAt(i + 1))) {
    Emit(At(i + 1) == U'|' ? "负的" : "负");
    return i + 1;
  }
  if (c == U'-' && DigitAt(i + 1)) {
    const char32_t before = Before(i);
    // 1e-4, 5E-3: the exponent of a number in scientific notation is negative.
    if ((before == U'e' || before == U'E') && i >= 2 && IsDigit(view_[i - 2])) {
      std::size_t k = i - 1;
      while (k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U'.')) --k;
      if (!IsLetter(Before(k))) {
        Emit("负");
        return i + 1;
      }
    }
    // 月薪8k-12k, 1w-2w: thousands and ten thousands as pay is written, a span of them
    if ((before == U'k' || before == U'K' || before == U'w' || before == U'W') && i >= 2 &&
        IsDigit(view_[i - 2]) && DigitAt(i + 1) && !IsLetter(Before(i - 1)) &&
        Follows(ParseNumber(i + 1).end, std::u32string(1, before))) {
      Emit("到");
      return i + 1;
    }
    // 10%-20% and 20℃-25℃ too, and a number with its word: 9月1日—9月3日, 8点-10点, 3个-5个
    // (+3和-3 joins a negative number).
    // (10的-3次方 is a power of minus three)
    const bool power = before == U'的' && Follows(ParseNumber(i + 1).end, U"次方");
    const bool counted = !power &&
                         ((((IsHan(before) && U"和或与及"sv.find(before) == std::u32string_view::npos) ||
                            U"℃℉°"sv.find(before) != std::u32string_view::npos) &&
                           i >= 2 && IsDigit(view_[i - 2])) ||
                          // 14世纪—16世纪, 80年代-90年代
                          ((Precedes(i, U"世纪") || Precedes(i, U"年代")) && i >= 3 && IsDigit(view_[i - 3])));
    if (IsDigit(before) || before == U'%' || before == U'‰' || counted) {
      Emit(IsArithmetic(i) || IsFractionSubtraction(i) || RootBefore(i) ? "减" : "到");
      return i + 1;
    }
    // 198V-242V, 1000W-2000W: a range between values with the same Latin unit.
    if (const Unit* unit = UnitBefore(i); unit != nullptr && IsLetter(before)) {
      const Number second = ParseNumber(i + 1);
      std::size_t end = 0;
      // (20Hz-40kHz: the same quantity, a prefix apart)
      const Unit* second_unit = UnitAt(second.end, second, end);
      const auto base = [](std::u32string_view text) {
        return text.size() > 1 && U"kMGmμn"sv.find(text.front()) != std::u32string_view::npos ? text.substr(1) : text;
      };
      if (second_unit == unit || (second_unit != nullptr && base(second_unit->text) == base(unit->text) &&
                                  base(unit->text).size() >= 2)) {
        Emit("到");
        return i + 1;
      }
    }
    // x²-4x+3, ax-4=0: a subtraction after a power or the variables of a formula (not after
    // a word: COVID-19=新冠).
    const bool variables =
        IsLetter(before) && (i < 2 || !IsLetter(Before(i - 2))) && IsArithmetic(i);
    if (SuperscriptDigit(before) != 0 || variables) {
      Emit("减");
      return i + 1;
    }
    // CD-2s, 移动速度-20%: a stat lowered, not a negative value.
    if (StatBefore(i)) {
      Emit("减");
      return i + 1;
    }
    if (EndsWithAny(i, kDesignations) || ModelDashAfterName(i)) return NumberAt(i + 1, false);
    // (Ⅱ-2 is a numbered part and O₃-8h the ozone's eight-hour value, no negative numbers)
    if (!IsLetter(before) && before != U'.' && before != U')' && before != U'-' &&
        RomanNumeral(before) == 0 && SubscriptDigit(before) == 0) {
      return NumberAt(i + 1, true);
    }
  }
  if ((c == U'~' || c == U'-') && BetweenWeekdays(i)) {
    Emit("到");
    return i + 1;
  }
  // 3~5, 10%~20%, -3℃~5℃, 3个月~5个月, 10μm~50μm: a range.
  if (c == U'~' && (EndsQuantity(i) || SameUnitAround(i)) &&
      (DigitAt(i + 1) || ((At(i + 1) == U'-' || At(i + 1) == U'+') && DigitAt(i + 2)))) {
    Emit("到");
    return i + 1;
  }
  // 在群里@我, @张三: a mention in a chat, 艾特 as it is said (an e-mail's @ is read with it)
  if (c == U'@' && !IsLetter(Before(i)) && !IsDigit(Before(i)) && U"._-"sv.find(Before(i)) == std::u32string_view::npos &&
      (IsHan(At(i + 1)) || IsLetter(At(i + 1)))) {
    Emit("艾特");
    return i + 1;
  }
  // 性能↑30%, 功耗↓20%: the arrows of a change before its amount.
  if ((c == U'↑' || c == U'↓') && DigitAt(i + 1)) {
    Emit(c == U'↑' ? "上升" : "下降");
    return i + 1;
  }
  // 7#楼 七号楼: the number sign after a number; and at the end of a clause, a size (子线3#
  // 三号), unless it closes a topic (#NBA2K24#) or ends a password's letters and digits.
  if (c == U'#' && IsDigit(Before(i)) &&
      (IsHan(At(i + 1)) || (ClauseEndsAt(i + 1) && NumberSignAlone(i)))) {
    Emit("号");
    return i + 1;
  }
  // 1920x1080: a times sign between digits; 0x1F stays.
  if ((c == U'x' || c == U'X') && IsDigit(Before(i)) && DigitAt(i + 1) && !ProductSuffixAt(i) &&
      !(Before(i) == U'0' && (i < 2 || !IsDigit(view_[i - 2])))) {
    Emit("乘");
    return i + 1;
  }
  // 4.2:38.5:57.3: a ratio of decimals (the clock's colons are read with their groups, and
  // 127.0.0.1:8080 is an address and its port)
  if (c == U':' && IsDigit(Before(i)) && DigitAt(i + 1) &&
      !(DigitsEnd(i + 1) == i + 5 && At(i + 5) == U'年')) {
    std::size_t k = i;
    int points = 0;
    while (k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U'.')) points += view_[--k] == U'.';
    if (points <= 1 && !IsLetter(Before(k))) {  // (PM2.5:35 is a label and its value)
      Emit("比");
      return i + 1;
    }
  }
  // 3∶2, 1∶500, x∶6=5∶3, 3/4∶3/8: the ratio sign, 比 whatever the numbers.
  if (c == U'∶' && OperandBefore(i) && OperandAfter(i + 1)) {
    Emit("比");
    return i + 1;
  }
  // a:b=2:3, 求a:b:c, R1:R2=1:2: a ratio of variables, beside its equals sign or of three.
  if (c == U':') {
    const std::size_t begin = DigitsBegin(i);
    const std::size_t end = DigitsEnd(i + 2);
    const bool terms = IsLetter(Before(begin)) && !IsLetter(Before(begin - 1)) && !IsDigit(Before(begin - 1)) &&
                       IsLetter(At(i + 1)) && !IsLetter(At(i + 2));
    const char32_t left = Before(begin - 1);
    const char32_t right = At(end);
    const bool chain = (left == U':' && IsLetter(Before(begin - 2)) && !IsLetter(Before(begin - 3))) ||
                       (right == U':' && IsLetter(At(end + 1)) && !IsLetter(At(end + 2)));
    if (terms && (left == U'=' || right == U'=' || chain)) {
      Emit("比");
      return i + 1;
    }
  }
  // 5:12=x:36: a variable's term of a proportion beside its equals sign.
  if (c == U':' && IsLetter(Before(i)) && !IsLetter(Before(i - 1)) && DigitAt(i + 1) &&
      (Before(i - 1) == U'=' || At(ParseNumber(i + 1).end) == U'=')) {
    Emit("比");
    return i + 1;
  }
  // 市盈率约15x, 支持15x光学变焦: times as many (Redmi 10X and 4x4 name things; 3x+2=11,
  // 答案是15x and 求6x的值 are variables)
  if ((c == U'x' || c == U'X') && IsDigit(Before(i)) && !IsLetter(At(i + 1)) && !DigitAt(i + 1) &&
      U"+-=*/^()<>²³"sv.find(NextSolid(i + 1)) == std::u32string_view::npos) {
    std::size_t k = i;
    while (k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U'.')) --k;
    // Before a zoom or a speed, or after words of growth or estimate; never near an equation.
    const bool before_word = U"光变速倍镜放加"sv.find(At(i + 1)) != std::u32string_view::npos;
    const bool estimate = k > 0 && U"约达超近升大长快速"sv.find(view_[k - 1]) != std::u32string_view::npos;
    const std::u32string_view around = std::u32string_view(view_).substr(k >= 20 ? k - 20 : 0, 44);
    const bool algebra = around.find(U'=') != std::u32string_view::npos ||
                         around.find(U"方程") != std::u32string_view::npos ||
                         around.find(U"等号") != std::u32string_view::npos;
    if (k > 0 && IsHan(view_[k - 1]) && (before_word || estimate) && !algebra) {
      Emit("倍");
      return i + 1;
    }
  }
  if (const auto end = TryCurrency(i)) return *end;
  if (const auto end = TryRate(i)) return *end;
  if (const auto end = TryAboveZero(i)) return *end;
  if (const auto end = TryInternationalPhone(i)) return *end;
  if (const auto end = TryGrowthAfterAmount(i)) return *end;
  // 骁龙7+ Gen 2 骁龙七加: the plus of a chip's name (the 7+ and the 7 are two chips).
  if (c == U'+' && IsDigit(Before(i)) && !DigitAt(i + 1) && At(i + 1) != U'+') {
    std::size_t k = DigitsBegin(i);
    if (Precedes(k, U"骁龙") || Precedes(k, U"Snapdragon ")) {
      Emit("加");
      return i + 1;
    }
  }
  // 15÷4=3……3 等于三余三: the remainder of a division.
  if (c == U'…' && At(i + 1) == U'…' && IsDigit(Before(i)) && DigitAt(i + 2) && RemainderAt(i)) {
    Emit("余");
    return i + 2;
  }
  // 3年+工作经验, 5年+: at least so many years (三年以上), as job ads write it.
  if (c == U'+' && ((Precedes(i, U"年") && IsDigit(Before(i - 1))) ||
                    (Precedes(i, U"个月") && IsDigit(Before(i - 2))))) {
    Emit("以上");
    return i + 1;
  }
  if (IsPositiveNumber(i)) {
    Emit("正");
    return i + 1;
  }
  // 阅读量10w+, 粉丝3000+, 10万+: more than so many at a clause's end, 加 as it is said
  // (NH4+ is an ion's charge, H6+ a name; 500+ 件 and 18+ 内容 go on: 五百多件 is what is said
  // there, so the sign stays silent)
  if (c == U'+' && (At(i + 1) == 0 || U"，。！？；、,.!?;)）】」』\n"sv.find(At(i + 1)) != std::u32string_view::npos)) {
    const std::size_t amount_end = U"万wW"sv.find(Before(i)) != std::u32string_view::npos ? i - 1 : i;
    const std::size_t amount = DigitsBegin(amount_end);
    if (amount < amount_end && !IsLetter(Before(amount))) {
      Emit("加");
      return i + 1;
    }
  }
  if (c == U'+' && PlusBetweenWords(i)) {
    Emit("加");
    return i + 1;
  }
  if (const auto end = TryChange(i)) return *end;
  if (const auto end = TrySunProtection(i)) return *end;
  if (const auto end = TryFormMark(i)) return *end;
  if (const auto end = TrySignAlone(i)) return *end;
  if (const auto end = TryMathSign(i)) return *end;
  if (const auto end = TryOperator(i)) return *end;
  if (const auto end = TryIonCharge(i)) return *end;
  if (const auto end = TryPower(i)) return *end;
  if (const auto end = TryLanguageName(i)) return *end;
  if (const auto end = TryLink(i)) return *end;
  EmitOriginal(i);
  return i + 1;
}

std::size_t Normalizer::TimeZoneOffset(std::size_t i) {
  // UTC+5:30 加五小时三十分, UTC+8 加八.
  const std::size_t hours_end = DigitsEnd(i);
  Emit(Cardinal(Digits(i, hours_end)));
  if (At(hours_end) != U':' || DigitsEnd(hours_end + 1) != hours_end + 3) return hours_end;
  const std::string minutes = Digits(hours_end + 1, hours_end + 3);
  if (minutes != "00") Emit("小时" + Cardinal(minutes) + "分");
  return hours_end + 3;
}

bool Normalizer::PlusBetweenWords(std::size_t i) const {
  // 练背+二头, 葱+姜+蒜: one thing and another.
  if (IsHan(Before(i)) && IsHan(At(i + 1))) return true;
  // 曝光补偿：+1EV, 你说的对，+1: a step up after a pause, a small whole number (+86 dials,
  // +5,000.00元 is money come in).
  if (U":,;、"sv.find(Before(i)) == std::u32string_view::npos || !DigitAt(i + 1)) return false;
  const std::size_t end = DigitsEnd(i + 1);
  return end - (i + 1) <= 2 && At(end) != U'.' && At(end) != U',' && At(end) != U'-' &&
         !(At(end) == U' ' && DigitAt(end + 1)) && !Follows(i + 1, U"86");
}

bool Normalizer::ModelDashAfterName(std::size_t i) const {
  if (!IsHan(Before(i)) || IsArithmetic(i)) return false;
  // (答案是-3, 结果为-5, 跌了-3, 余额-200: a value after a verb or a value's name is negative)
  if (U"是为于在到至从出成等和与或及比减加乘以得达约降升跌涨了零负温拔额润益数值差分度率"sv.find(
          Before(i)) != std::u32string_view::npos) {
    return false;
  }
  const Number number = ParseNumber(i + 1);
  if (!number.fraction.empty() || number.integer.size() > 3 || number.integer.starts_with('0')) {
    return false;
  }
  // (a unit, a share or a range after it makes it a value: 气温-3度, 同比-12%, -5~5℃)
  std::size_t unit_end = 0;
  if (UnitAt(number.end, number, unit_end) != nullptr || StartsWithMeasure(number.end) ||
      U"%‰℃°~-+到至=<>×÷*/:"sv.find(At(number.end)) != std::u32string_view::npos) {
    return false;
  }
  // A name in quotes (“北溪-1”), or a machine named after it in the clause (米-8直升机): 工资-200
  // and 数轴上-5 stay negative.
  if (At(number.end) == U'”' || At(number.end) == U'"') return true;
  constexpr std::size_t kReach = 10;
  for (std::size_t k = number.end; k < view_.size() && k - number.end < kReach; ++k) {
    if (U"，。；！？,;!?、\n"sv.find(view_[k]) != std::u32string_view::npos) break;
    if (StartsWithAny(k, kMachineWords)) return true;
  }
  return false;
}

bool Normalizer::BetweenWeekdays(std::size_t i) const {
  // 周一~周五, 星期一-星期六: a span of days, 到 (周一周五 would be two days).
  static constexpr std::array kWeek = {U"周"sv, U"星期"sv, U"礼拜"sv};
  const char32_t day = Before(i);
  return U"一二三四五六日天"sv.find(day) != std::u32string_view::npos && day != 0 &&
         EndsWithAny(i - 1, kWeek) && StartsWithAny(i + 1, kWeek);
}

bool Normalizer::ClauseEndsAt(std::size_t i) const {
  return i >= view_.size() || U" ,.;:!?。、)）\n"sv.find(At(i)) != std::u32string_view::npos;
}

bool Normalizer::NumberSignAlone(std::size_t i) const {
  std::size_t k = i;
  while (k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U'.')) --k;
  if (IsLetter(Before(k))) return false;
  // (the signs of the numbers before, 1#、2#、3#, open no topic)
  constexpr std::size_t kReach = 30;
  for (std::size_t j = k; j > 0 && k - j < kReach; --j) {
    if (view_[j - 1] == U'#' && !IsDigit(Before(j - 1))) return false;
  }
  return true;
}

Number Normalizer::ParseNumber(std::size_t i) const {
  Number number;
  number.begin = i;
  std::size_t end = DigitsEnd(i);
  number.integer = Digits(i, end);
  // Thousands separators: 12,000 and 1,234,567, only with three digits after each comma.
  if (end - i <= 3) {
    while (end < original_.size() && original_[end] == U',' && DigitsEnd(end + 1) == end + 4) {
      number.integer += Digits(end + 1, end + 4);
      number.grouped = true;
      end += 4;
    }
  }
  if (At(end) == U'.' && DigitAt(end + 1)) {
    const std::size_t fraction_end = DigitsEnd(end + 1);
    number.fraction = Digits(end + 1, fraction_end);
    end = fraction_end;
  }
  number.end = end;
  return number;
}

const Unit* Normalizer::UnitBefore(std::size_t i) const {
  constexpr std::size_t kLongestUnit = 6;
  std::size_t unit_begin = i;
  while (unit_begin > 0 && i - unit_begin < kLongestUnit && !IsDigit(view_[unit_begin - 1]) &&
         view_[unit_begin - 1] != U' ') {
    --unit_begin;
  }
  if (unit_begin == i || unit_begin == 0 || !IsDigit(view_[unit_begin - 1])) return nullptr;
  std::size_t begin = unit_begin;
  while (begin > 0 && (IsDigit(view_[begin - 1]) || view_[begin - 1] == U'.')) --begin;
  while (!DigitAt(begin)) ++begin;
  const Number number = ParseNumber(begin);
  std::size_t end = 0;
  const Unit* unit = UnitAt(number.end, number, end);
  return end == i ? unit : nullptr;
}

bool Normalizer::CommandBefore(std::size_t i) const {
  std::size_t word = i;
  while (word > 0 && view_[word - 1] >= U'a' && view_[word - 1] <= U'z') --word;
  const std::u32string_view name = std::u32string_view(view_).substr(word, i - word);
  return !IsLetter(Before(word)) &&
         std::find(kShellCommands.begin(), kShellCommands.end(), name) != kShellCommands.end();
}

std::u32string_view Normalizer::SentenceAround(std::size_t begin, std::size_t end) const {
  constexpr std::u32string_view kSentenceEnds = U"。！？!?\n";
  const auto inside = [&](std::size_t k) { return kSentenceEnds.find(view_[k]) == std::u32string_view::npos; };
  begin = std::min(begin, view_.size());
  end = std::min(end, view_.size());
  while (begin > 0 && inside(begin - 1)) --begin;
  while (end < view_.size() && inside(end)) ++end;
  return std::u32string_view(view_).substr(begin, end - begin);
}

std::size_t Normalizer::SkipFillersBack(std::size_t i) const {
  for (int skipped = 0; skipped < 3 && i > 0; ++skipped) {
    const char32_t c = view_[i - 1];
    if (c != U' ' && c != U':' && c != U'#' && c != U'是' && c != U'为') break;
    --i;
  }
  return i;
}

}  // namespace normalize

std::string NormalizeText(std::string_view utf8) { return normalize::Normalizer(utf8).Run(); }

}  // namespace velarn::frontend
