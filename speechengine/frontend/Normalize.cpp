#include "speechengine/frontend/Normalize.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "speechengine/frontend/NormalizeWords.h"
#include "speechengine/frontend/NumberWords.h"
#include "speechengine/frontend/Utf8.h"

namespace velarn::frontend {
namespace {

using namespace std::literals;
using namespace normalize_words;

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

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsHan(char32_t c) { return c >= U'\u4E00' && c <= U'\u9FFF'; }

// The currency whose sign `c` is, or null.
const Currency* CurrencyBySign(char32_t c) {
  const auto found = std::find_if(kCurrencies.begin(), kCurrencies.end(),
                                  [&](const Currency& currency) { return currency.sign == c; });
  return found == kCurrencies.end() ? nullptr : &*found;
}

// Superscript digits (x², 10⁸) as the digits they raise to.
char SuperscriptDigit(char32_t c) {
  switch (c) {
    case U'\u2070': return '0';
    case U'\u00B9': return '1';
    case U'\u00B2': return '2';
    case U'\u00B3': return '3';
    default: return c >= U'\u2074' && c <= U'\u2079' ? static_cast<char>('4' + (c - U'\u2074')) : 0;
  }
}

// 的平方, 的立方, 的N次方: a power said after its base.
std::string PowerWords(std::string_view exponent, bool negative) {
  if (!negative && exponent == "2") return "的平方";
  if (!negative && exponent == "3") return "的立方";
  return std::string("的").append(negative ? "负" : "").append(Cardinal(exponent)).append("次方");
}

// A number as written: digits with thousands separators, a decimal fraction.
struct Number {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string integer;   // ASCII digits, separators removed
  std::string fraction;  // empty when there is none
  bool grouped = false;  // written with thousands separators
};

class Normalizer {
 public:
  explicit Normalizer(std::string_view utf8) : original_(DecodeUtf8(utf8)) {
    view_.resize(original_.size());
    std::transform(original_.begin(), original_.end(), view_.begin(), Fold);
  }

  std::string Run() {
    for (std::size_t i = 0; i < view_.size();) i = Step(i);
    return std::move(out_);
  }

 private:
  char32_t At(std::size_t i) const { return i < view_.size() ? view_[i] : 0; }
  bool DigitAt(std::size_t i) const { return IsDigit(At(i)); }
  // The character before `i`, 0 at the start.
  char32_t Before(std::size_t i) const { return i > 0 ? view_[i - 1] : 0; }
  bool Follows(std::size_t i, std::u32string_view word) const {
    return i <= view_.size() && std::u32string_view(view_).substr(i).starts_with(word);
  }
  bool Precedes(std::size_t i, std::u32string_view word) const {
    return std::u32string_view(view_).substr(0, i).ends_with(word);
  }
  std::size_t DigitsEnd(std::size_t i) const {
    while (DigitAt(i)) ++i;
    return i;
  }
  std::string Digits(std::size_t begin, std::size_t end) const {
    std::string digits;
    for (std::size_t i = begin; i < end; ++i) digits += static_cast<char>(view_[i]);
    return digits;
  }
  // Skipping spaces from `i` forward or from before `i` backward.
  char32_t NextSolid(std::size_t i) const {
    while (At(i) == U' ') ++i;
    return At(i);
  }
  char32_t PreviousSolid(std::size_t i) const {
    while (i > 0 && view_[i - 1] == U' ') --i;
    return Before(i);
  }
  void Emit(std::string_view words) { out_ += words; }
  void EmitOriginal(std::size_t i) {
    const char32_t c = original_[i];
    // Full-width letters come out as ASCII: the reader of Latin text knows only those.
    AppendUtf8(out_, IsLetter(view_[i]) ? view_[i] : c);
  }

  std::size_t Step(std::size_t i);
  std::size_t NumberAt(std::size_t i, bool negative, bool counted_anyway = false);
  std::optional<std::size_t> TryDate(std::size_t i);
  std::optional<std::size_t> TryDayMonthYear(std::size_t i);
  // A month and a day without a year: 1.5号 一月五号, 5·12 五一二 (a day's name).
  std::optional<std::size_t> TryMonthDay(std::size_t i);
  std::optional<std::size_t> TryPhoneGroups(std::size_t i);
  std::optional<std::size_t> TryInternationalPhone(std::size_t i);
  // Groups of digits from `i` on, each digit by digit, their single separators (a space or a
  // dash) kept as the pauses they are.
  std::size_t EmitDigitGroups(std::size_t i, std::size_t groups);
  std::optional<std::size_t> TryDotted(std::size_t i);
  std::optional<std::size_t> TryColon(std::size_t i);
  // The part of the day an hour of the twelve-hour clock is in (3 PM 下午), unless the text
  // names it already before the time at `time_begin` (早上7:30am).
  void EmitPartOfDay(int hour, bool pm, std::size_t time_begin);
  // An hour with AM or PM and no minutes: 9am 上午九点, 10am-6pm 上午十点到晚上六点.
  std::optional<std::size_t> TryHourOfTheDay(const Number& hour);
  // Hours, minutes and seconds (or minutes and seconds), the parts that are not zero.
  // `fraction`: the digits after the point of the last part's seconds, if any.
  void EmitDuration(const std::vector<std::string>& groups, const std::string& fraction);
  // AM or PM (am, a.m., A.M.) at `i`, after at most one space, and not the start of a word
  // (8:00 Amsterdam): whether it is PM, and where it ends.
  std::optional<bool> MeridiemAt(std::size_t i, std::size_t& end) const;
  std::optional<std::size_t> TryCurrency(std::size_t i);
  std::optional<std::size_t> TryRate(std::size_t i);
  std::optional<std::size_t> TryAboveZero(std::size_t i);
  std::optional<std::size_t> TryOperator(std::size_t i);
  // x², 10^8, 10⁻³, √2: powers and roots beside a number or a lone letter.
  std::optional<std::size_t> TryPower(std::size_t i);
  // Whether an operand of arithmetic ends before `i` or starts at `i`, past spaces: a number,
  // a power, a bracket, or a lone letter (x, but not the l of Ctrl+C).
  bool OperandBefore(std::size_t i) const;
  bool OperandAfter(std::size_t i) const;

  Number ParseNumber(std::size_t i) const;
  std::string Words(const Number& number, bool counted) const;
  // 百分之 or 千分之 and the number.
  std::string Percent(const Number& number, bool negative, char32_t symbol) const;
  // The number with what follows it (%, ‰, a unit); `end` moves past all of it.
  std::string Quantity(const Number& number, bool negative, bool counted_anyway,
                       std::size_t& end) const;
  const Unit* UnitAt(std::size_t i, const Number& number, std::size_t& end) const;
  bool IsCounted(const Number& number) const;
  // 第1、2名: a number in a list after 第 is an ordinal too.
  bool InOrdinalList(std::size_t begin) const;
  bool IsCode(const Number& number) const;
  bool IsServiceNumber(const Number& number) const;
  // Two numbers of four digits: years where 年 or a season follows (2023-2024赛季), or, as a
  // life's dates, between brackets (鲁迅（1881-1936）).
  bool IsYearRange(const Number& first, const Number& second) const;
  // Whether a number ends at `i`, or a number and up to three characters of its unit (℃, kg,
  // 个月).
  bool EndsQuantity(std::size_t i) const;
  // After a currency sign (¥, $) or before the name of a currency (元, 美元, 块).
  bool IsMoney(const Number& number) const;
  // A year, read digit by digit: 2024年, 公元前221年, 22年12月, 19年底, the years of
  // 2019、2020年 and of 1986、87年.
  bool IsYear(const Number& number) const;
  // Whether a list or a span of years that ends in 年 goes on at `i`: 、2020年, 至2021年.
  bool YearListFollows(std::size_t i) const;
  // The length of a separator of kYearListSeparators at `i`, 0 where there is none.
  std::size_t YearListSeparatorAt(std::size_t i) const;
  bool IsArithmetic(std::size_t i) const;
  // Before `i`, past up to three spaces, colons and 是 or 为 (电话：, 比分是).
  std::size_t SkipFillersBack(std::size_t i) const;
  template <std::size_t N>
  bool EndsWithAny(std::size_t i, const std::array<std::u32string_view, N>& words) const {
    return std::any_of(words.begin(), words.end(),
                       [&](std::u32string_view word) { return Precedes(i, word); });
  }
  template <std::size_t N>
  bool StartsWithAny(std::size_t i, const std::array<std::u32string_view, N>& words) const {
    return std::any_of(words.begin(), words.end(),
                       [&](std::u32string_view word) { return Follows(i, word); });
  }
  std::optional<std::size_t> TryLink(std::size_t i);
  // An e-mail address stays as written, its digits included: 123@qq.com.
  std::optional<std::size_t> TryEmail(std::size_t i);
  // A hexadecimal number, 0x80070005: 零x and its digits one by one.
  std::optional<std::size_t> TryHex(std::size_t i);
  bool IsScoreContext(std::size_t begin, std::size_t end) const;

  std::u32string original_;
  std::u32string view_;
  std::string out_;
};

std::size_t Normalizer::Step(std::size_t i) {
  const char32_t c = view_[i];
  if (const auto end = TryEmail(i)) return *end;
  if (const auto end = TryHex(i)) return *end;
  if (IsDigit(c)) return NumberAt(i, false);
  // ①②③: circled numbers of a list.
  if (c >= U'\u2460' && c <= U'\u2473') {
    Emit(Cardinal(std::to_string(c - U'\u2460' + 1)));
    return i + 1;
  }
  // 39°54′30″: minutes and seconds of an angle.
  if ((c == U'\u2032' || c == U'\u2033') && IsDigit(Before(i))) {
    Emit(c == U'\u2032' ? "分" : "秒");
    return i + 1;
  }
  // A minus sign before a number, not between two: -5 负五, -5°C 零下五摄氏度.
  // -¥35.60 负三十五点六元; ¥200-¥300 两百元到三百元.
  if ((c == U'-' || c == U'~') && CurrencyBySign(At(i + 1)) != nullptr && DigitAt(i + 2) &&
      (IsDigit(Before(i)) || (c == U'-' && !IsLetter(Before(i))))) {
    Emit(IsDigit(Before(i)) ? "到" : "负");
    return i + 1;
  }
  if (c == U'-' && DigitAt(i + 1)) {
    const char32_t before = Before(i);
    // 10%-20% too, and a number with its word: 9月1日—9月3日, 8点-10点, 3个-5个.
    const bool counted = IsHan(before) && i >= 2 && IsDigit(view_[i - 2]);
    if (IsDigit(before) || before == U'%' || before == U'‰' || counted) {
      Emit(IsArithmetic(i) ? "减" : "到");
      return i + 1;
    }
    // x²-4x+3, ax-4=0: a subtraction after a power or the variables of a formula (not after
    // a word: COVID-19=新冠).
    const bool variables =
        IsLetter(before) && (i < 2 || !IsLetter(Before(i - 2))) && IsArithmetic(i);
    if (SuperscriptDigit(before) != 0 || variables) {
      Emit("减");
      return i + 1;
    }
    if (EndsWithAny(i, kDesignations)) return NumberAt(i + 1, false);
    if (!IsLetter(before) && before != U'.' && before != U')' && before != U'-') {
      return NumberAt(i + 1, true);
    }
  }
  // 3~5, 10%~20%, -3℃~5℃, 3个月~5个月: a range.
  if (c == U'~' && EndsQuantity(i) &&
      (DigitAt(i + 1) || ((At(i + 1) == U'-' || At(i + 1) == U'+') && DigitAt(i + 2)))) {
    Emit("到");
    return i + 1;
  }
  // 7#楼 七号楼: the number sign after a number.
  if (c == U'#' && IsDigit(Before(i)) && IsHan(At(i + 1))) {
    Emit("号");
    return i + 1;
  }
  // 1920x1080: a times sign between digits; 0x1F stays.
  if ((c == U'x' || c == U'X') && IsDigit(Before(i)) && DigitAt(i + 1) &&
      !(Before(i) == U'0' && (i < 2 || !IsDigit(view_[i - 2])))) {
    Emit("乘");
    return i + 1;
  }
  if (const auto end = TryCurrency(i)) return *end;
  if (const auto end = TryRate(i)) return *end;
  if (const auto end = TryAboveZero(i)) return *end;
  if (const auto end = TryInternationalPhone(i)) return *end;
  if (const auto end = TryOperator(i)) return *end;
  if (const auto end = TryPower(i)) return *end;
  if (const auto end = TryLink(i)) return *end;
  EmitOriginal(i);
  return i + 1;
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

bool Normalizer::InOrdinalList(std::size_t begin) const {
  // A few numbers back at most: a long list of numbers must not make each one look back over
  // all the others.
  constexpr int kReach = 8;
  std::size_t j = begin;
  for (int items = 0; items < kReach && j > 0 && (Before(j) == U'、' || Before(j) == U','); ++items) {
    const std::size_t separator = j - 1;
    j = separator;
    while (j > 0 && IsDigit(Before(j))) --j;
    if (j == separator) return false;  // no number before the separator
  }
  return j < begin && Before(j) == U'第';
}

bool Normalizer::IsCounted(const Number& number) const {
  // 第2个 is 第二个, and so is the 2 of 第1、2名.
  if (Before(number.begin) == U'第' || InOrdinalList(number.begin)) return false;
  return std::any_of(kMeasureWords.begin(), kMeasureWords.end(),
                     [&](std::u32string_view word) { return Follows(number.end, word); });
}

bool Normalizer::IsCode(const Number& number) const {
  if (number.grouped || !number.fraction.empty()) return false;
  const std::string& digits = number.integer;
  if (digits.size() > 1 && digits.front() == '0') return true;  // 010, 007
  // Twelve digits and more, written without separators, are an identifier (an ISBN, an order
  // number), never an amount one would say.
  if (digits.size() >= 12) return true;
  // A mobile number: 11 digits from 13 to 19.
  if (digits.size() == 11 && digits[0] == '1' && digits[1] >= '3') return true;
  // Digits glued to Latin letters name a model (RTX4090), short ones count (iPhone15, MP3);
  // 1920x1080 is a product.
  const char32_t before = Before(number.begin);
  if (IsLetter(before) && digits.size() >= 3 &&
      !((before == U'x' || before == U'X') && IsDigit(Before(number.begin - 1)))) {
    return true;
  }
  // A video's lines: 1080p, 720P, 1080i.
  if ((digits.size() == 3 || digits.size() == 4) &&
      (At(number.end) == U'p' || At(number.end) == U'P' || At(number.end) == U'i') &&
      !IsLetter(At(number.end + 1))) {
    return true;
  }
  if (IsServiceNumber(number)) return true;
  // A room by its number: 502室, 301会议室, 1203房间 (3室2厅 counts rooms).
  if ((digits.size() == 3 || digits.size() == 4) && StartsWithAny(number.end, kRooms)) return true;
  // A telephone number after its area code in brackets: (010)12345678.
  if (before == U')' && number.begin >= 4) {
    const std::size_t bracket = number.begin - 1;
    std::size_t code = bracket;
    while (code > 0 && bracket - code < 4 && IsDigit(view_[code - 1])) --code;
    if (code > 0 && view_[code - 1] == U'(' && view_[code] == U'0' && bracket - code >= 3) {
      return true;
    }
  }
  // A code word just before, perhaps with a colon, a space or 是 between: 电话：010...
  return EndsWithAny(SkipFillersBack(number.begin), kCodeWords);
}

bool Normalizer::IsServiceNumber(const Number& number) const {
  const std::string& digits = number.integer;
  const char32_t before = Before(number.begin);
  const bool counting = U"人余多万"sv.find(At(number.end)) != std::u32string_view::npos;
  if (IsCounted(number) || IsMoney(number) || counting || before == U'第' || before == U'共' ||
      before == U'约' || IsDigit(At(number.end))) {
    return false;
  }
  if (std::find(kServiceNumbers.begin(), kServiceNumbers.end(), digits) != kServiceNumbers.end()) {
    return true;
  }
  return std::find(kEmergencyNumbers.begin(), kEmergencyNumbers.end(), digits) !=
             kEmergencyNumbers.end() &&
         (EndsWithAny(SkipFillersBack(number.begin), kEmergencyBefore) ||
          StartsWithAny(number.end, kEmergencyAfter));
}

std::size_t Normalizer::SkipFillersBack(std::size_t i) const {
  for (int skipped = 0; skipped < 3 && i > 0; ++skipped) {
    const char32_t c = view_[i - 1];
    if (c != U' ' && c != U':' && c != U'#' && c != U'是' && c != U'为') break;
    --i;
  }
  return i;
}

bool Normalizer::IsYearRange(const Number& first, const Number& second) const {
  if (StartsWithAny(second.end, kAfterYears)) return true;
  const int from = std::stoi(first.integer);
  const int to = std::stoi(second.integer);
  return from >= 1000 && from < to && to - from <= 120 && Before(first.begin) == U'(' &&
         At(second.end) == U')';  // full-width brackets are folded
}

bool Normalizer::IsYear(const Number& number) const {
  if (!number.fraction.empty() || number.grouped) return false;
  const std::size_t digits = number.integer.size();
  const std::size_t year_at = At(number.end) == U' ' ? number.end + 1 : number.end;
  const bool before_year = At(year_at) == U'年';
  // 2024 年 too, 2026赛季, 2025财年, 2026届; 2024元 and 300年 (a span of years) stay numbers.
  if (digits == 4) {
    const bool recent = number.integer.starts_with("19") || number.integer.starts_with("20");
    return before_year || YearListFollows(number.end) || StartsWithAny(number.end, kAfterYears) ||
           (recent && StartsWithAny(number.end, kAfterRecentYears));
  }
  if (digits == 3) {
    return before_year && (Precedes(number.begin, U"公元") || Precedes(number.begin, U"公元前"));
  }
  if (digits != 2 || !before_year || Before(number.begin) == U'第') return false;
  const std::size_t after = year_at + 1;
  // A month after it: 22年12月.
  const std::size_t month_end = DigitsEnd(after);
  if (month_end > after && month_end - after <= 2 && At(month_end) == U'月') {
    const int month = std::stoi(Digits(after, month_end));
    if (month >= 1 && month <= 12) return true;
  }
  if (StartsWithAny(after, kAfterShortYears)) return true;
  // 98年的时候, but 工作了10年的时候 counts years.
  if (Follows(after, U"的时候") && std::stoi(number.integer) >= 30 &&
      U"了过满近约有"sv.find(Before(number.begin)) == std::u32string_view::npos) {
    return true;
  }
  // Spanning to a year: 98年到03年, 98年至2003年.
  if (const std::size_t separator = YearListSeparatorAt(after)) {
    const Number next = ParseNumber(after + separator);
    const bool year_next = next.integer.size() == 4 ||
                           (next.integer.size() == 2 && next.integer.front() == '0');
    if (DigitAt(after + separator) && next.fraction.empty() && year_next &&
        At(next.end) == U'年') {
      return true;
    }
  }
  // The last of a list whose first is a year of four digits: 1986、87年 (every separator is
  // one character).
  if (number.begin < 5) return false;
  const std::size_t separator = number.begin - 1;
  return YearListSeparatorAt(separator) == 1 && DigitsEnd(separator - 4) == separator &&
         !IsDigit(Before(separator - 4));
}

std::size_t Normalizer::YearListSeparatorAt(std::size_t i) const {
  for (std::u32string_view separator : kYearListSeparators) {
    if (Follows(i, separator)) return separator.size();
  }
  return 0;
}

bool Normalizer::YearListFollows(std::size_t i) const {
  // A few years at most, so that a long list does not make each number look over the rest.
  constexpr int kReach = 8;
  for (int items = 0; items < kReach; ++items) {
    const std::size_t separator = YearListSeparatorAt(i);
    if (separator == 0 || !DigitAt(i + separator)) return false;
    const std::size_t end = DigitsEnd(i + separator);
    const std::size_t digits = end - (i + separator);
    if ((digits != 2 && digits != 4) || At(end) == U'.') return false;
    if (At(end) == U'年') return true;
    i = end;
  }
  return false;
}

bool Normalizer::EndsQuantity(std::size_t i) const {
  std::size_t k = i;
  while (k > 0 && i - k < 3 &&
         (IsHan(view_[k - 1]) || IsLetter(view_[k - 1]) ||
          U"℃℉°%‰"sv.find(view_[k - 1]) != std::u32string_view::npos)) {
    --k;
  }
  return k > 0 && IsDigit(view_[k - 1]);
}

bool Normalizer::IsMoney(const Number& number) const {
  return CurrencyBySign(PreviousSolid(number.begin)) != nullptr || Follows(number.end, U"块") ||
         std::any_of(kCurrencies.begin(), kCurrencies.end(),
                     [&](const Currency& c) { return Follows(number.end, c.written); });
}

std::string Normalizer::Words(const Number& number, bool counted) const {
  if (!number.fraction.empty()) {
    // An amount of money is said without the zeros of its cents: ¥1,299.50 一千二百九十九点五元,
    // 12.00元 十二元. Elsewhere they may tell the precision (1.50米).
    const std::string_view fraction =
        IsMoney(number) ? std::string_view(number.fraction)
                              .substr(0, number.fraction.find_last_not_of('0') + 1)
                        : std::string_view(number.fraction);
    if (!fraction.empty()) return Decimal(number.integer, fraction);
    return Cardinal(number.integer, counted);
  }
  if (IsCode(number)) return DigitByDigit(number.integer);
  return Cardinal(number.integer, counted);
}

std::string Normalizer::Percent(const Number& number, bool negative, char32_t symbol) const {
  return std::string(negative ? "负" : "")
      .append(symbol == U'%' ? "百分之" : "千分之")
      .append(Words(number, false));
}

const Unit* Normalizer::UnitAt(std::size_t i, const Number& number, std::size_t& end) const {
  // A number glued to letters before it names a model: the L of E300L and A6L is no litre
  // (the x of 20x30cm is a times sign; sin30° has its degrees).
  const char32_t before = Before(number.begin);
  const bool model = number.end > number.begin && IsLetter(before) &&
                     !((before == U'x' || before == U'X') && IsDigit(Before(number.begin - 1)));
  if (At(i) == U' ') ++i;  // 5 kg
  for (const Unit& unit : kUnits) {
    if (!Follows(i, unit.text) || (model && IsLetter(unit.text.front()))) continue;
    const std::size_t after = i + unit.text.size();
    // A whole word only: 5g but not 5G or 5gb; 1990s are years, not seconds.
    if (IsLetter(At(after))) continue;
    if (unit.text == U"s" && number.integer.size() == 4 && number.fraction.empty()) continue;
    end = after;
    return &unit;
  }
  return nullptr;
}

std::string Normalizer::Quantity(const Number& number, bool negative, bool counted_anyway,
                                 std::size_t& end) const {
  const std::string_view sign = negative ? "负" : "";
  end = number.end;
  if (At(end) == U'%' || At(end) == U'‰') {
    ++end;
    return Percent(number, negative, At(number.end));
  }
  std::size_t unit_end = 0;
  if (const Unit* unit = UnitAt(end, number, unit_end)) {
    end = unit_end;
    const std::string_view unit_sign = negative && unit->temperature ? "零下" : sign;
    return std::string(unit_sign)
        .append(Words(number, unit->counted || counted_anyway))
        .append(unit->reading);
  }
  if (!negative && IsYear(number)) return DigitByDigit(number.integer);
  // A generation by its years of birth: 80后 八零后, 00后 零零后, 95后 九五后.
  if (number.integer.size() == 2 && number.fraction.empty() && !negative && At(end) == U'后' &&
      !Precedes(number.begin, U"第")) {
    return DigitByDigit(number.integer);
  }
  return std::string(sign).append(Words(number, counted_anyway || IsCounted(number)));
}

std::size_t Normalizer::NumberAt(std::size_t i, bool negative, bool counted_anyway) {
  if (!negative) {
    if (const auto end = TryDate(i)) return *end;
    if (const auto end = TryDayMonthYear(i)) return *end;
    if (const auto end = TryMonthDay(i)) return *end;
    if (const auto end = TryPhoneGroups(i)) return *end;
    if (const auto end = TryDotted(i)) return *end;
    if (const auto end = TryColon(i)) return *end;
  }
  const Number first = ParseNumber(i);
  const std::size_t after = first.end;
  if (!negative) {
    if (const auto end = TryHourOfTheDay(first)) return *end;
  }

  // A fraction: 3/16 十六分之三, a rating 4.8/5 五分之四点八; 第3/4季度 is the third and the
  // fourth.
  if (At(after) == U'/' && DigitAt(after + 1) && Before(i) != U'第' && !first.grouped) {
    const Number denominator = ParseNumber(after + 1);
    const bool zero = denominator.integer.find_first_not_of('0') == std::string::npos &&
                      denominator.fraction.find_first_not_of('0') == std::string::npos;
    // 120/80mmHg is two readings, not a fraction (3/4kg is).
    std::size_t unit_end = 0;
    const bool unit = first.integer.size() >= 2 && denominator.integer.size() >= 2 &&
                      UnitAt(denominator.end, denominator, unit_end) != nullptr;
    // TLS 1.2/1.3 and USB 3.0/3.1 are two versions, not a fraction.
    if (!zero && !unit && !denominator.grouped && At(denominator.end) != U'/' &&
        (first.fraction.empty() || denominator.fraction.empty()) &&
        (first.fraction.empty() || At(denominator.end) != U'.')) {
      Emit(negative ? "负" : "");
      Emit(Words(denominator, false));
      Emit("分之");
      Emit(Words(first, false));
      return denominator.end;
    }
  }

  // Two numbers joined by a dash or a tilde: a range (3-5天 三到五天), a code (010-12345678)
  // or a subtraction (5-3=2, left to the operator).
  if ((At(after) == U'-' || At(after) == U'~') && DigitAt(after + 1) &&
      !(At(after) == U'-' && IsArithmetic(after))) {
    const Number second = ParseNumber(after + 1);
    // 109-114输给勇士, 比分3-1: a score.
    if (At(after) == U'-' && !negative && first.fraction.empty() && second.fraction.empty() &&
        IsScoreContext(i, second.end)) {
      Emit(Cardinal(first.integer));
      Emit("比");
      Emit(Cardinal(second.integer));
      return second.end;
    }
    // 98-03年: two digits each, the second of the next century; 2025-26赛季: the second
    // year by its last two digits.
    const bool short_years = ((first.integer.size() == 2 && second.integer.size() == 2 &&
                               first.integer.front() != '0' && second.integer.front() == '0' &&
                               At(second.end) == U'年') ||
                              (first.integer.size() == 4 && second.integer.size() == 2 &&
                               StartsWithAny(second.end, kAfterYears)));
    const bool years = first.fraction.empty() && second.fraction.empty() &&
                       ((first.integer.size() == 4 && second.integer.size() == 4 &&
                         IsYearRange(first, second)) ||
                        short_years);
    // Long numbers with a unit, a measure word or a currency after them are amounts:
    // 5000-8000元, 300-500km (661-663年 keeps the digits of its years).
    std::size_t unit_end = 0;
    const Unit* unit = UnitAt(second.end, second, unit_end);
    const bool amounts = (unit != nullptr || IsCounted(second) || IsMoney(second)) &&
                         At(second.end) != U'年';
    const bool code = !negative && !years && At(after) == U'-' && first.fraction.empty() &&
                      second.fraction.empty() && !first.grouped && !second.grouped &&
                      ((first.integer.size() > 1 && first.integer.front() == '0') ||
                       (IsLetter(Before(i)) && second.integer.size() >= 3) ||  // i7-13700K
                       (first.integer.size() >= 3 && second.integer.size() >= 3 && !amounts) ||
                       (At(second.end) == U'-' && DigitAt(second.end + 1)));
    if (code) {
      std::size_t groups = 1;
      for (std::size_t end = DigitsEnd(i); At(end) == U'-' && DigitAt(end + 1); ++groups) {
        end = DigitsEnd(end + 1);
      }
      return EmitDigitGroups(i, groups);
    }
    if (years) {
      Emit(DigitByDigit(first.integer));
      Emit("到");
      Emit(DigitByDigit(second.integer));
      return second.end;
    }
    std::size_t end = 0;
    const std::string upper = Quantity(second, false, counted_anyway, end);
    // What follows the second number is said once; a percentage belongs to both (3-5%
    // 百分之三到百分之五), a counted 2 is 两 in both (2-3个 两到三个), a temperature is
    // 零下 in both.
    const char32_t percent = At(second.end);
    std::string lower;
    if (percent == U'%' || percent == U'‰') {
      lower = Percent(first, negative, percent);
    } else {
      const bool counted = counted_anyway || IsCounted(second) || (unit && unit->counted);
      lower = negative ? (unit && unit->temperature ? "零下" : "负") : "";
      lower += Words(first, counted);
    }
    Emit(lower);
    Emit("到");
    Emit(upper);
    return end;
  }

  std::size_t end = 0;
  Emit(Quantity(first, negative, counted_anyway, end));
  return end;
}

std::optional<std::size_t> Normalizer::TryDate(std::size_t i) {
  // 2024-12-12, 2024/12/12, 2024.12.12 and the month alone: 2024-12, 2024/12.
  const std::size_t year_end = DigitsEnd(i);
  if (year_end - i != 4) return std::nullopt;
  const char32_t separator = At(year_end);
  if (separator != U'-' && separator != U'/' && separator != U'.') return std::nullopt;
  const std::size_t month_end = DigitsEnd(year_end + 1);
  const std::size_t month_length = month_end - (year_end + 1);
  if (month_length < 1 || month_length > 2) return std::nullopt;
  const int month = std::stoi(Digits(year_end + 1, month_end));
  if (month < 1 || month > 12) return std::nullopt;
  const std::string year = Digits(i, year_end);
  std::string words = DigitByDigit(year) + "年" + Cardinal(Digits(year_end + 1, month_end)) + "月";
  if (At(month_end) == separator && DigitAt(month_end + 1)) {
    const std::size_t day_end = DigitsEnd(month_end + 1);
    const std::size_t day_length = day_end - (month_end + 1);
    if (day_length > 2) return std::nullopt;
    const std::string day = Digits(month_end + 1, day_end);
    if (std::stoi(day) < 1 || std::stoi(day) > 31) return std::nullopt;
    // 2024.12.12.1 is a version, not a date.
    if (At(day_end) == separator && DigitAt(day_end + 1)) return std::nullopt;
    Emit(words + Cardinal(day) + "日");
    return day_end;
  }
  // The month alone only for years of our time, where 2024.12 is no decimal number.
  const bool recent = year.starts_with("19") || year.starts_with("20");
  if (!recent || DigitAt(month_end) || (At(month_end) == separator && DigitAt(month_end + 1))) {
    return std::nullopt;
  }
  if (separator == U'.' && month_length != 2) return std::nullopt;
  Emit(words);
  return month_end;
}

std::optional<std::size_t> Normalizer::TryDayMonthYear(std::size_t i) {
  // The year last, as English and European texts write it: 12/25/2024 (month first where the
  // first can be a month), 25.12.2024 (day first where it cannot).
  const std::size_t first_end = DigitsEnd(i);
  const char32_t separator = At(first_end);
  if (first_end - i > 2 || (separator != U'/' && separator != U'.' && separator != U'-') ||
      EndsWithAny(SkipFillersBack(i), kCodeWords)) {  // 取件码8-3-2041
    return std::nullopt;
  }
  const std::size_t second_end = DigitsEnd(first_end + 1);
  if (second_end == first_end + 1 || second_end - first_end - 1 > 2 || At(second_end) != separator) {
    return std::nullopt;
  }
  const std::size_t year_end = DigitsEnd(second_end + 1);
  const std::string year = Digits(second_end + 1, year_end);
  if (year.size() != 4 || !(year.starts_with("19") || year.starts_with("20")) ||
      DigitAt(year_end) || (At(year_end) == separator && DigitAt(year_end + 1))) {
    return std::nullopt;
  }
  std::string month = Digits(i, first_end);
  std::string day = Digits(first_end + 1, second_end);
  if (std::stoi(month) > 12) std::swap(month, day);
  if (std::stoi(month) < 1 || std::stoi(month) > 12 || std::stoi(day) < 1 || std::stoi(day) > 31) {
    return std::nullopt;
  }
  Emit(DigitByDigit(year) + "年" + Cardinal(month) + "月" + Cardinal(day) + "日");
  return year_end;
}

std::optional<std::size_t> Normalizer::TryMonthDay(std::size_t i) {
  const std::size_t month_end = DigitsEnd(i);
  const char32_t separator = At(month_end);
  const bool dotted = separator == U'.';
  const bool middle_dot = separator == U'\u00B7' || separator == U'\u30FB';
  if (month_end - i > 2 || !(dotted || middle_dot) ||
      IsDigit(Before(i)) || Before(i) == U'.') {
    return std::nullopt;
  }
  const std::size_t day_end = DigitsEnd(month_end + 1);
  if (day_end == month_end + 1 || day_end - month_end - 1 > 2 || At(day_end) == U'.' ||
      At(day_end) == separator) {
    return std::nullopt;
  }
  const std::string month = Digits(i, month_end);
  const std::string day = Digits(month_end + 1, day_end);
  if (std::stoi(month) < 1 || std::stoi(month) > 12 || std::stoi(day) < 1 || std::stoi(day) > 31) {
    return std::nullopt;
  }
  // 5·12地震, 9·11事件, 3·15晚会, 12·9运动: the day is named by its digits, but 10·1 and
  // 11·11 by their numbers (十一, 十一十一).
  if (middle_dot) {
    const bool counted = month == "10" || month == "11";
    Emit(counted ? Cardinal(month) + Cardinal(day) : DigitByDigit(month) + DigitByDigit(day));
    return day_end;
  }
  // 1.5号, 10.1日: a day of the month (1.5米 and 1.5倍 are numbers, 2.5号电池 a size).
  const bool size = U"电线字球鞋码"sv.find(At(day_end + 1)) != std::u32string_view::npos;
  if ((At(day_end) != U'号' || size) && At(day_end) != U'日') return std::nullopt;
  Emit(Cardinal(month) + "月" + Cardinal(day));
  return day_end;
}

std::size_t Normalizer::EmitDigitGroups(std::size_t i, std::size_t groups) {
  for (std::size_t g = 0; g < groups; ++g) {
    if (g > 0) EmitOriginal(i++);
    const std::size_t group_end = DigitsEnd(i);
    Emit(DigitByDigit(Digits(i, group_end)));
    i = group_end;
  }
  return i;
}

std::optional<std::size_t> Normalizer::TryPhoneGroups(std::size_t i) {
  // A mobile number in groups of 3, 4 and 4: 138 0013 8000, 138-0013-8000.
  const std::size_t first_end = DigitsEnd(i);
  if (first_end - i != 3 || At(i) != U'1' || At(i + 1) < U'3' || IsDigit(Before(i))) {
    return std::nullopt;
  }
  const char32_t separator = At(first_end);
  if (separator != U' ' && separator != U'-') return std::nullopt;
  const std::size_t second_end = DigitsEnd(first_end + 1);
  if (second_end - first_end - 1 != 4 || At(second_end) != separator) return std::nullopt;
  const std::size_t third_end = DigitsEnd(second_end + 1);
  if (third_end - second_end - 1 != 4 || At(third_end) == U'.') return std::nullopt;
  return EmitDigitGroups(i, 3);
}

std::optional<std::size_t> Normalizer::TryInternationalPhone(std::size_t i) {
  // +86 138 0013 8000 加八六 一三八 零零一三 八零零零: a country code of up to three digits,
  // then groups after single spaces or dashes, six digits at least; +8613800138000, the code
  // and the number written together. Not 3+5.
  if (view_[i] != U'+' || !DigitAt(i + 1) || IsDigit(PreviousSolid(i))) return std::nullopt;
  std::size_t end = DigitsEnd(i + 1);
  const std::size_t first_group = end - (i + 1);
  std::size_t groups = 1;
  std::size_t number_digits = 0;  // after the country code
  if (first_group >= 7) {
    number_digits = first_group;
  } else if (first_group <= 3) {
    while ((At(end) == U' ' || At(end) == U'-') && DigitAt(end + 1)) {
      const std::size_t group_end = DigitsEnd(end + 1);
      number_digits += group_end - end - 1;
      end = group_end;
      ++groups;
    }
  }
  if (number_digits < 6 || At(end) == U'.') return std::nullopt;
  Emit("加");
  return EmitDigitGroups(i + 1, groups);
}

std::optional<std::size_t> Normalizer::TryDotted(std::size_t i) {
  // Three or more groups with dots: an IP address (192.168.1.1, digit by digit) or a version
  // number (3.10.2, each group a number); 点 between the groups.
  std::vector<std::size_t> bounds{i};
  std::size_t end = DigitsEnd(i);
  bounds.push_back(end);
  while (At(end) == U'.' && DigitAt(end + 1)) {
    bounds.push_back(end + 1);
    end = DigitsEnd(end + 1);
    bounds.push_back(end);
  }
  const std::size_t groups = bounds.size() / 2;
  if (groups < 3) return std::nullopt;
  bool address = groups == 4;
  for (std::size_t g = 0; g < groups && address; ++g) {
    const std::size_t length = bounds[2 * g + 1] - bounds[2 * g];
    address = length <= 3 && std::stoi(Digits(bounds[2 * g], bounds[2 * g + 1])) <= 255;
  }
  for (std::size_t g = 0; g < groups; ++g) {
    if (g > 0) Emit("点");
    const std::string digits = Digits(bounds[2 * g], bounds[2 * g + 1]);
    Emit(address ? DigitByDigit(digits) : Cardinal(digits));
  }
  return end;
}

bool Normalizer::IsScoreContext(std::size_t begin, std::size_t end) const {
  if (EndsWithAny(SkipFillersBack(begin), kScoreWordsBefore) ||
      StartsWithAny(end, kScoreWordsAfter)) {
    return true;
  }
  // 2-2平, a draw (80-90平 is square metres)
  if (At(end) == U'平' && At(end + 1) != U'方' && At(end + 1) != U'米') {
    const std::size_t dash = DigitsEnd(begin);
    if (At(dash) == U'-' && Digits(begin, dash) == Digits(dash + 1, end)) return true;
  }
  // The scores of a list after the first: 比分25:21、23:25, 6-4、7-5.
  constexpr int kReach = 8;
  for (int items = 0;
       items < kReach && begin > 0 && (Before(begin) == U'、' || Before(begin) == U',');
       ++items) {
    std::size_t k = begin - 1;
    const std::size_t previous_end = k;
    while (k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U':' || view_[k - 1] == U'-')) --k;
    if (k == previous_end || !IsDigit(view_[k])) return false;
    if (EndsWithAny(SkipFillersBack(k), kScoreWordsBefore)) return true;
    begin = k;
  }
  return false;
}

std::optional<std::size_t> Normalizer::TryColon(std::size_t i) {
  // Groups of digits joined by colons: a time (3:45 三点四十五分, 5:35:36 with 秒), else a
  // score or ratio (78:96 七十八比九十六, 16:9).
  std::vector<std::string> groups{Digits(i, DigitsEnd(i))};
  std::size_t end = DigitsEnd(i);
  while (At(end) == U':' && DigitAt(end + 1)) {
    const std::size_t group_end = DigitsEnd(end + 1);
    groups.push_back(Digits(end + 1, group_end));
    end = group_end;
  }
  if (groups.size() < 2) return std::nullopt;
  const auto two_digits_below_60 = [](const std::string& group) {
    return group.size() == 2 && std::stoi(group) < 60;
  };
  const bool clock = groups.size() <= 3 &&
                     std::all_of(groups.begin() + 1, groups.end(), two_digits_below_60);
  // Tenths of a second after the last group: 00:58.3.
  const bool tenths = At(end) == U'.' && DigitAt(end + 1);
  const std::size_t tenths_end = tenths ? DigitsEnd(end + 1) : end;
  // A length of time: 时长03:45 三分四十五秒, 用时1:23:45 一小时二十三分四十五秒, and a race's
  // 2:05.3 两分五点三秒.
  if (clock && groups[0].size() <= 3 &&
      (EndsWithAny(SkipFillersBack(i), kDurationWords) ||
       (groups.size() == 2 && tenths && !IsScoreContext(i, end)))) {
    EmitDuration(groups, tenths ? Digits(end + 1, tenths_end) : std::string());
    return tenths_end;
  }
  const bool time = clock && groups[0].size() <= 2 && std::stoi(groups[0]) <= 24 &&
                    !IsScoreContext(i, end) && !tenths;
  if (!time) {
    // 1:1.2 一比一点二, 1:2.5:3
    std::size_t k = i;
    for (bool first = true; first || (At(k) == U':' && DigitAt(k + 1)); first = false) {
      if (!first) {
        Emit("比");
        ++k;
      }
      const Number part = ParseNumber(k);
      Emit(part.fraction.empty() ? Cardinal(part.integer) : Words(part, false));
      k = part.end;
    }
    return k;
  }
  // 3:00 PM 下午三点: the period goes before the time, as it is said, and the marker is read
  // no further.
  std::size_t meridiem_end = end;
  const std::optional<bool> pm = MeridiemAt(end, meridiem_end);
  if (pm && std::stoi(groups[0]) <= 12) EmitPartOfDay(std::stoi(groups[0]), *pm, i);
  // 两点 for two o'clock, 零五分 for five past.
  Emit(Cardinal(groups[0], true));
  Emit("点");
  const auto minutes_or_seconds = [&](const std::string& group, std::string_view unit) {
    Emit(group.front() == '0' ? DigitByDigit(group.substr(group[1] == '0' ? 1 : 0))
                              : Cardinal(group));
    Emit(unit);
  };
  const bool seconds = groups.size() == 3 && groups[2] != "00";
  if (groups[1] != "00" || seconds) minutes_or_seconds(groups[1], "分");
  if (seconds) minutes_or_seconds(groups[2], "秒");
  return pm ? meridiem_end : end;
}

void Normalizer::EmitPartOfDay(int hour, bool pm, std::size_t time_begin) {
  if (EndsWithAny(SkipFillersBack(time_begin), kPartsOfDay)) return;
  if (!pm) Emit(hour < 5 || hour == 12 ? "凌晨" : "上午");
  else Emit(hour == 12 ? "中午" : hour < 6 ? "下午" : "晚上");
}

std::optional<std::size_t> Normalizer::TryHourOfTheDay(const Number& hour) {
  const auto bare_hour = [&](const Number& number, std::size_t& end) -> std::optional<bool> {
    if (!number.fraction.empty() || number.integer.size() > 2 || std::stoi(number.integer) < 1 ||
        std::stoi(number.integer) > 12) {
      return std::nullopt;
    }
    return MeridiemAt(number.end, end);
  };
  std::size_t end = 0;
  const std::optional<bool> pm = bare_hour(hour, end);
  if (!pm) return std::nullopt;
  EmitPartOfDay(std::stoi(hour.integer), *pm, hour.begin);
  Emit(Cardinal(hour.integer, true));
  Emit("点");
  // The end of a span of hours follows: 10am-6pm.
  if ((At(end) == U'-' || At(end) == U'~') && DigitAt(end + 1)) {
    std::size_t upper_end = 0;
    if (bare_hour(ParseNumber(end + 1), upper_end)) {
      Emit("到");
      return end + 1;
    }
  }
  return end;
}

void Normalizer::EmitDuration(const std::vector<std::string>& groups, const std::string& fraction) {
  constexpr std::array<std::string_view, 3> kHms = {"小时", "分", "秒"};
  const std::size_t first_unit = 3 - groups.size();
  bool said = false;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const bool last = g + 1 == groups.size();
    const std::size_t significant = groups[g].find_first_not_of('0');
    const std::string whole =
        significant == std::string::npos ? "0" : groups[g].substr(significant);
    if (last && !fraction.empty()) {
      Emit(Decimal(whole, fraction));
    } else if (whole != "0") {
      Emit(Cardinal(whole, true));
    } else {
      continue;
    }
    Emit(kHms[first_unit + g]);
    said = true;
  }
  if (!said) Emit("零秒");
}

std::optional<bool> Normalizer::MeridiemAt(std::size_t i, std::size_t& end) const {
  if (At(i) == U' ') ++i;
  const auto lower = [&](std::size_t k) { return At(k) | 0x20; };  // ASCII letters only
  const char32_t first = lower(i);
  if ((first != U'a' && first != U'p') || !IsLetter(At(i))) return std::nullopt;
  std::size_t k = i + 1;
  const bool dotted = At(k) == U'.';
  if (dotted) ++k;
  if (lower(k) != U'm' || !IsLetter(At(k))) return std::nullopt;
  ++k;
  if (dotted && At(k) == U'.') ++k;
  if (IsLetter(At(k)) || DigitAt(k)) return std::nullopt;
  end = k;
  return first == U'p';
}

std::optional<std::size_t> Normalizer::TryAboveZero(std::size_t i) {
  // A plus sign before a temperature, not between two numbers: +5℃ 零上五摄氏度, and a range
  // of them, +5~+10℃ 零上五到十摄氏度. Elsewhere "+" is a dialling prefix (+86) or an
  // operator, read by their own rules.
  if (view_[i] != U'+' || !DigitAt(i + 1) || IsDigit(Before(i)) || Before(i) == U'%') {
    return std::nullopt;
  }
  const Number lower = ParseNumber(i + 1);
  std::optional<Number> upper;
  if (At(lower.end) == U'~' || At(lower.end) == U'-') {
    const std::size_t upper_begin = At(lower.end + 1) == U'+' ? lower.end + 2 : lower.end + 1;
    if (DigitAt(upper_begin)) upper = ParseNumber(upper_begin);
  }
  const Number& last = upper ? *upper : lower;
  std::size_t end = 0;
  const Unit* unit = UnitAt(last.end, last, end);
  if (unit == nullptr || !unit->temperature) return std::nullopt;
  Emit("零上");
  Emit(Words(lower, unit->counted));
  if (upper) {
    Emit("到");
    Emit(Words(*upper, unit->counted));
  }
  Emit(unit->reading);
  return end;
}

std::optional<std::size_t> Normalizer::TryCurrency(std::size_t i) {
  // ¥13.5 十三点五元, $5 五美元, ¥1.5亿 一点五亿元; ¥100元 and $5美元 name the currency once;
  // ¥-20 负二十元, HK$388 三百八十八港元.
  const Currency* currency = CurrencyBySign(view_[i]);
  std::size_t sign = i;
  if (!IsLetter(Before(i))) {
    for (const DollarPrefix& prefix : kDollarPrefixes) {
      if (Follows(i, prefix.letters) && At(i + prefix.letters.size()) == U'$') {
        currency = &prefix.currency;
        sign = i + prefix.letters.size();
        break;
      }
    }
  }
  if (currency == nullptr) return std::nullopt;
  std::size_t start = sign + 1;
  if (At(start) == U' ') ++start;
  const bool negative = At(start) == U'-' && DigitAt(start + 1);
  if (negative) ++start;
  if (!DigitAt(start)) return std::nullopt;
  std::size_t end = NumberAt(start, negative, true);
  for (std::u32string_view large : {U"万亿"sv, U"千万"sv, U"百万"sv, U"万"sv, U"亿"sv}) {
    if (Follows(end, large)) {
      for (const char32_t c : large) AppendUtf8(out_, c);
      end += large.size();
      break;
    }
  }
  if (!Follows(end, currency->written) &&
      !(At(end) == U' ' && Follows(end + 1, currency->written))) {
    Emit(currency->word);
  }
  return end;
}

std::optional<std::size_t> Normalizer::TryRate(std::size_t i) {
  // A slash after an amount and its unit: 5元/斤 五元每斤, 2次/天, 6.5L/100km, 50mg/kg, and
  // after money, whose unit was said with it: $19.99/月. TCP/IP and and/or have no amount
  // before them.
  if (view_[i] != U'/') return std::nullopt;
  std::size_t unit = i;
  while (unit > 0 && i - unit < 4 && (IsHan(view_[unit - 1]) || IsLetter(view_[unit - 1]))) --unit;
  if (unit == 0 || !IsDigit(view_[unit - 1])) return std::nullopt;
  if (unit == i) {
    std::size_t amount = i;
    const auto in_amount = [](char32_t c) { return IsDigit(c) || c == U'.' || c == U','; };
    while (amount > 0 && in_amount(view_[amount - 1])) --amount;
    if (CurrencyBySign(PreviousSolid(amount)) == nullptr) return std::nullopt;
  }
  std::size_t end = 0;
  const Unit* per = UnitAt(i + 1, Number{}, end);
  if (per == nullptr && !IsHan(At(i + 1)) && !DigitAt(i + 1)) return std::nullopt;
  Emit("每");
  if (per == nullptr) return i + 1;
  Emit(per->reading);
  return end;
}

bool Normalizer::IsArithmetic(std::size_t i) const {
  // An equals sign after the numbers and operators that follow: 5-3=2.
  constexpr std::size_t kReach = 64;
  for (std::size_t j = i + 1; j < view_.size() && j <= i + kReach; ++j) {
    const char32_t c = view_[j];
    if (c == U'=') return true;
    const bool part = IsDigit(c) || c == U' ' || c == U'.' || c == U'+' || c == U'-' ||
                      c == U'*' || c == U'/' || c == U'×' || c == U'÷' || c == U'(' || c == U')';
    if (!part) return false;
  }
  return false;
}

bool Normalizer::OperandBefore(std::size_t i) const {
  while (i > 0 && view_[i - 1] == U' ') --i;
  const char32_t c = Before(i);
  if (IsDigit(c) || c == U'%' || c == U')' || SuperscriptDigit(c) != 0) return true;
  return IsLetter(c) && !IsLetter(Before(i - 1));
}

bool Normalizer::OperandAfter(std::size_t i) const {
  while (At(i) == U' ') ++i;
  const char32_t c = At(i);
  if (IsDigit(c) || c == U'(' || c == U'√') return true;
  return IsLetter(c) && !IsLetter(At(i + 1));
}

std::optional<std::size_t> Normalizer::TryOperator(std::size_t i) {
  // != and the like belong to code and formulas only: read wherever an operand is beside them.
  for (const TwoSignOperator& op : kTwoSignOperators) {
    if (Follows(i, op.signs) && (OperandBefore(i) || OperandAfter(i + op.signs.size()))) {
      Emit(op.word);
      return i + op.signs.size();
    }
  }
  const auto op = std::find_if(kOperators.begin(), kOperators.end(),
                               [&](const Operator& o) { return o.symbol == view_[i]; });
  if (op == kOperators.end()) return std::nullopt;
  const bool digit_after = IsDigit(NextSolid(i + 1));
  const bool digit_before = IsDigit(PreviousSolid(i)) || PreviousSolid(i) == U'%' ||
                            SuperscriptDigit(PreviousSolid(i)) != 0;
  bool read = false;
  switch (op->symbol) {
    case U'±':  // ±0.5 正负零点五
      read = digit_after;
      break;
    case U'=':  // x = 5, but not key=value
      read = digit_after || digit_before;
      break;
    case U'×':
    case U'÷':
    case U'≤':
    case U'≥':
    case U'≠':
    case U'≈':  // ≥60 大于等于六十, a≠b: signs that mean nothing else
      read = OperandAfter(i + 1) || OperandBefore(i);
      break;
    default:  // + * < > are words only between two operands: C++, Ctrl+C and <b> stay
      read = OperandAfter(i + 1) && OperandBefore(i) && (digit_after || digit_before ||
                                                          SuperscriptDigit(PreviousSolid(i)) != 0);
      break;
  }
  if (!read) return std::nullopt;
  Emit(op->word);
  return i + 1;
}

std::optional<std::size_t> Normalizer::TryPower(std::size_t i) {
  const char32_t c = view_[i];
  // √16 根号十六
  if (c == U'√' && (DigitAt(i + 1) || IsLetter(At(i + 1)))) {
    Emit("根号");
    return i + 1;
  }
  if (!OperandBefore(i) || At(i) == U' ' || Before(i) == U' ') return std::nullopt;
  // x², 10⁻³: superscript digits, perhaps after a superscript minus.
  std::size_t k = i;
  const bool superscript_minus = At(k) == U'\u207B';
  if (superscript_minus) ++k;
  std::string exponent;
  for (; SuperscriptDigit(At(k)) != 0; ++k) exponent += SuperscriptDigit(At(k));
  if (!exponent.empty()) {
    Emit(PowerWords(exponent, superscript_minus));
    return k;
  }
  // 10^8, x^2, 10^-3
  if (c != U'^') return std::nullopt;
  k = i + 1;
  const bool minus = At(k) == U'-';
  if (minus) ++k;
  const std::size_t end = DigitsEnd(k);
  if (end == k || end - k > 4) return std::nullopt;
  Emit(PowerWords(Digits(k, end), minus));
  return end;
}

std::optional<std::size_t> Normalizer::TryEmail(std::size_t i) {
  const auto in_name = [](char32_t c) {
    return IsLetter(c) || IsDigit(c) || c == U'.' || c == U'_' || c == U'-' || c == U'+';
  };
  if (!(IsLetter(view_[i]) || IsDigit(view_[i])) || in_name(Before(i))) return std::nullopt;
  std::size_t at = i;
  while (in_name(At(at))) ++at;
  if (At(at) != U'@') return std::nullopt;
  std::size_t end = at + 1;
  std::size_t last_dot = 0;
  while (IsLetter(At(end)) || IsDigit(At(end)) || At(end) == U'-' ||
         (At(end) == U'.' && (IsLetter(At(end + 1)) || IsDigit(At(end + 1))))) {
    if (At(end) == U'.') last_dot = end;
    ++end;
  }
  // A domain with a name of letters at its end: qq.com, example.com.cn.
  if (last_dot == 0 || end - last_dot < 3 ||
      !std::all_of(view_.begin() + static_cast<std::ptrdiff_t>(last_dot + 1),
                   view_.begin() + static_cast<std::ptrdiff_t>(end), IsLetter)) {
    return std::nullopt;
  }
  for (std::size_t k = i; k < end; ++k) EmitOriginal(k);
  return end;
}

std::optional<std::size_t> Normalizer::TryHex(std::size_t i) {
  const auto hex = [](char32_t c) {
    return IsDigit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
  };
  if (view_[i] != U'0' || (At(i + 1) != U'x' && At(i + 1) != U'X') || !hex(At(i + 2)) ||
      IsLetter(Before(i)) || IsDigit(Before(i))) {
    return std::nullopt;
  }
  std::size_t end = i + 2;
  while (hex(At(end))) ++end;
  if (IsLetter(At(end))) return std::nullopt;
  Emit("零");
  EmitOriginal(i + 1);
  for (std::size_t k = i + 2; k < end; ++k) {
    if (IsDigit(view_[k])) {
      Emit(DigitByDigit(Digits(k, k + 1)));
    } else {
      EmitOriginal(k);
    }
  }
  return end;
}

std::optional<std::size_t> Normalizer::TryLink(std::size_t i) {
  // A web address stays as written, its digits and signs included.
  if (IsLetter(Before(i)) ||
      !(Follows(i, U"http://") || Follows(i, U"https://") || Follows(i, U"www."))) {
    return std::nullopt;
  }
  std::size_t end = i;
  while (end < view_.size() && view_[end] > U' ' && view_[end] < 0x7F) EmitOriginal(end++);
  return end;
}

}  // namespace

std::string NormalizeText(std::string_view utf8) { return Normalizer(utf8).Run(); }

}  // namespace velarn::frontend
