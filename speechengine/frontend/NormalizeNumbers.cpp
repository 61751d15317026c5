// Numbers and what decides how they are said: a count (两个), a code said digit by digit
// (010, 12306), a year (二零二四年), money, a unit, a percentage, a fraction, a range.
#include "speechengine/frontend/Normalizer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "speechengine/frontend/NumberWords.h"
#include "speechengine/frontend/Utf8.h"


namespace velarn::frontend::normalize {

using namespace std::literals;
using namespace normalize_words;

namespace {

// Whether the whole number written `a` is less than `b`, however many digits they have.
bool LessDigits(std::string_view a, std::string_view b) {
  a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
  b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

// The currency whose sign `c` is, or null.
const Currency* CurrencyBySign(char32_t c) {
  const auto found = std::find_if(kCurrencies.begin(), kCurrencies.end(),
                                  [&](const Currency& currency) { return currency.sign == c; });
  return found == kCurrencies.end() ? nullptr : &*found;
}

std::size_t Normalizer::NumberAt(std::size_t i, bool negative, bool counted_anyway) {
  if (!negative) {
    if (const auto end = TryListItemBeforeYear(i)) return *end;
    if (const auto end = TryEarlyLifespan(i)) return *end;
    if (const auto end = TryEraSpan(i)) return *end;
    if (const auto end = TryDate(i)) return *end;
    if (const auto end = TryDayMonthYear(i)) return *end;
    if (const auto end = TryNamedDateSpan(i)) return *end;
    if (const auto end = TryMonthDay(i)) return *end;
    if (const auto end = TryNutrientRatio(i)) return *end;
    if (const auto end = TryStandardPart(i)) return *end;
    if (const auto end = TryFormation(i)) return *end;
    if (const auto end = TryPatentNumber(i)) return *end;
    if (const auto end = TryPhoneGroups(i)) return *end;
    if (const auto end = TrySpacedThousands(i, counted_anyway)) return *end;
    if (const auto end = TryDotted(i)) return *end;
    if (const auto end = TryColon(i)) return *end;
  }
  const Number first = ParseNumber(i);
  const std::size_t after = first.end;
  if (!negative) {
    if (const auto end = TryHourOfTheDay(first)) return *end;
    if (const auto end = TryPartOfYear(first)) return *end;
    if (const auto end = TryFestival(first)) return *end;
    if (const auto end = TryOrdinal(first)) return *end;
    if (const auto end = TryMatchMinute(first)) return *end;
    if (const auto end = TryOilGrade(first)) return *end;
    if (const auto end = TryDigitsForTheirWord(first)) return *end;
    if (IsUniversityProgramme(first) || IsExamSubjectCode(first)) {
      Emit(DigitByDigit(first.integer));
      return after;
    }
    if (IsOpenLifeYear(first)) {
      Emit(DigitByDigit(first.integer));
      Emit("年");
      return after;
    }
    if (IsHeightCentimetres(first) || IsSecondHandGrade(first) || IsCardsOrTiles(first)) {
      Emit(DigitByDigit(first.integer));
      return after;
    }
  }

  // KDA 12/3/8, 380/580/880/1280元: three numbers or more joined by slashes are a list, not a
  // fraction and a stray number (dates were read before).
  if (const auto end = TrySlashedList(first, negative, counted_anyway)) return *end;
  // 周一 晴 -2/8℃: the day's lowest and highest temperatures, not a fraction
  if (At(after) == U'/' && first.fraction.empty() && first.integer.size() <= 2 &&
      (DigitAt(after + 1) || (At(after + 1) == U'-' && DigitAt(after + 2)))) {
    const bool below_zero = At(after + 1) == U'-';
    const Number second = ParseNumber(after + 1 + (below_zero ? 1 : 0));
    std::size_t unit_end = 0;
    const Unit* unit = UnitAt(second.end, second, unit_end);
    if (unit != nullptr && unit->temperature && second.fraction.empty() && second.integer.size() <= 2) {
      Emit(negative ? "零下" : "");
      Emit(Cardinal(first.integer));
      Emit("到");
      std::size_t end = 0;
      Emit(Quantity(second, below_zero, counted_anyway, end));
      return end;
    }
  }
  // A fraction: 3/16 十六分之三, a rating 4.8/5 五分之四点八; 第3/4季度 is the third and the
  // fourth.
  if (At(after) == U'/' && DigitAt(after + 1) && Before(i) != U'第' && !first.grouped) {
    const Number denominator = ParseNumber(after + 1);
    const bool zero = denominator.integer.find_first_not_of('0') == std::string::npos &&
                      denominator.fraction.find_first_not_of('0') == std::string::npos;
    const bool whole = first.fraction.empty() && denominator.fraction.empty() && !negative;
    // CET-4/6, TEM-4/8: the levels of an exam, one and the other; HPV16/18, two types of a virus.
    const bool levels = Before(i) == U'-' && IsLetter(Before(i - 1)) && IsLetter(Before(i - 2)) &&
                        first.integer.size() == 1 && denominator.integer.size() == 1;
    const bool types = Precedes(i, U"HPV") && first.integer.size() <= 2 && denominator.integer.size() <= 2;
    // 175/140穿什么码: a height in centimetres and a weight in jin, asking for a size
    const auto value = [](const Number& n) { return n.integer.size() <= 3 ? std::stoi(n.integer) : 0; };
    const bool height_and_weight = whole && value(first) >= 145 && value(first) <= 200 &&
                                   value(denominator) >= 70 && value(denominator) <= 300 &&
                                   SentenceHoldsAny(i, denominator.end, kSizeWords);
    if (whole && (levels || types || height_and_weight)) {
      Emit(Cardinal(first.integer));
      Emit("、");
      Emit(Cardinal(denominator.integer));
      return denominator.end;
    }
    // LGJ-240/30, YJV22-8.7/15kV: a type code's numbers as written, the slash a pause.
    if (!negative && InTypeCode(after)) {
      Emit(Words(first, false));
      EmitOriginal(after);
      return after + 1;
    }
    // 男/女为32/28 三十二比二十八: a baseline table's counts of men and of women, no fraction.
    if (whole && SexesNamedBefore(i)) {
      Emit(Cardinal(first.integer));
      Emit("比");
      Emit(Cardinal(denominator.integer));
      return denominator.end;
    }
    if (!negative && IsVoltageRatio(first, denominator)) {
      Emit(Words(first, false));
      Emit("比");
      return after + 1;
    }
    // 80/20法则 八二法则, 70/30开 七三开: a hundred split in two, said by its tens.
    if (whole && IsSplitOfAHundred(first, denominator)) {
      Emit(DigitByDigit(first.integer.substr(0, 1) + denominator.integer.substr(0, 1)));
      return denominator.end;
    }
    // 发病率为5/10万: so many in a round count of ten thousands, 十万分之五 (5/10万元 is money).
    const bool round_count = denominator.integer.front() == '1' &&
                             denominator.integer.find_first_not_of('0', 1) == std::string::npos;
    if (whole && round_count && Follows(denominator.end, U"万") && !IsMoney(denominator) &&
        !Follows(denominator.end + 1, U"元")) {
      Emit(Words(denominator, false));
      Emit("万分之");
      Emit(Words(first, false));
      return denominator.end + 1;
    }
    // GPA 3.8/4.0, 绩点3.6/4: a grade and the top of its scale (a rating 4.8/5 is a fraction).
    // (GPA3.5/4.0及以上 keeps the bound on the grade)
    if (!zero && !negative && EndsWithAny(SkipFillersBack(i), kGradeWords) &&
        !Follows(denominator.end, U"以上") && !Follows(denominator.end, U"及以上") &&
        !Follows(denominator.end, U"以下")) {
      Emit(Words(first, false));
      Emit("，满分");
      Emit(Words(denominator, false));
      return denominator.end;
    }
    // 160/100斤: one's height in centimetres and weight, two values (170/92A is a size).
    if (whole && first.integer.size() == 3 && std::stoi(first.integer) >= 140 &&
        std::stoi(first.integer) <= 200 && IsBodyWeight(denominator)) {
      Emit(Cardinal(first.integer));
      Emit("、");
      return after + 1;
    }
    // 12/32层 is the floor and the floors of the building: 十二层，共三十二层 (1/2层楼那么高 is a
    // fraction of a storey).
    if (whole && !zero && Follows(denominator.end, U"层") && !Follows(denominator.end, U"层楼") &&
        !Follows(denominator.end, U"层高") && !(first.integer == "1" && denominator.integer == "2") &&
        first.integer.size() <= 3 &&
        denominator.integer.size() <= 3 &&
        std::stoi(first.integer) <= std::stoi(denominator.integer)) {
      Emit(Cardinal(first.integer));
      Emit("层，共");
      Emit(Cardinal(denominator.integer));
      return denominator.end;
    }
    // 限行尾号4/9: the last digits of number plates, each on its own (四和九).
    if (whole && Precedes(SkipFillersBack(i), U"尾号") && first.integer.size() == 1 &&
        denominator.integer.size() == 1) {
      Emit(DigitByDigit(first.integer));
      Emit("和");
      Emit(DigitByDigit(denominator.integer));
      return denominator.end;
    }
    // MU5101/5102, G101/102次: a flight or a train and the one back, each a code as
    // MU5101/MU5102 is.
    if (whole && IsLetter(Before(i)) && first.integer.size() >= 3 &&
        denominator.integer.size() == first.integer.size()) {
      Emit(DigitByDigit(first.integer));
      EmitOriginal(after);
      Emit(DigitByDigit(denominator.integer));
      return denominator.end;
    }
    // 120/80mmHg and 血压90/60 are two readings, not a fraction (3/4kg is).
    std::size_t unit_end = 0;
    const bool unit = first.integer.size() >= 2 && denominator.integer.size() >= 2 &&
                      (UnitAt(denominator.end, denominator, unit_end) != nullptr ||
                       Follows(denominator.end, U"毫米汞柱") ||
                       Behind(i, 8).find(U"血压") != std::u32string_view::npos);
    // TLS 1.2/1.3 and USB 3.0/3.1 are two versions, not a fraction.
    // Windows 10/11: versions after a name
    // Win10/11, iOS17/18, DDR4/5: one generation and the next after a name written close
    const bool next_generation = IsLetter(Before(i)) && first.fraction.empty() && denominator.fraction.empty() &&
                                 first.integer.size() <= 2 && denominator.integer.size() <= 2 &&
                                 std::stoi(denominator.integer) == std::stoi(first.integer) + 1;
    const bool versions = (IsLetter(PreviousSolid(i)) && Before(i) == U' ') || next_generation;
    if (!zero && !unit && !versions && !denominator.grouped && At(denominator.end) != U'/' &&
        (first.fraction.empty() || denominator.fraction.empty()) &&
        (first.fraction.empty() || At(denominator.end) != U'.')) {
      // 15.1/10万: a rate per a hundred thousand (十万分之十五点一)
      const bool large = (At(denominator.end) == U'万' || At(denominator.end) == U'亿') &&
                         denominator.fraction.empty() && !IsHan(At(denominator.end + 1));
      Emit(negative ? "负" : "");
      Emit(Words(denominator, false));
      if (large) AppendUtf8(out_, At(denominator.end));
      Emit("分之");
      Emit(Words(first, false));
      return large ? denominator.end + 1 : UnitAfterFraction(denominator);
    }
  }

  // 1/x→0 x分之一: a fraction over a variable (not 5/s, a rate, nor a/b/c)
  if (At(after) == U'/' && U"abcnxyz"sv.find(At(after + 1)) != std::u32string_view::npos &&
      !IsLetter(At(after + 2)) && !DigitAt(after + 2) && At(after + 2) != U'/' &&
      !IsLetter(Before(i)) && Before(i) != U'/' && first.fraction.empty() && !first.grouped) {
    std::size_t unit_end = 0;
    if (UnitAt(after + 1, Number{}, unit_end) == nullptr) {
      Emit(negative ? "负" : "");
      EmitOriginal(after + 1);
      Emit("分之");
      Emit(Cardinal(first.integer));
      return after + 2;
    }
  }

  // -8~-1℃: both ends below zero, said alike (零下八到零下一摄氏度).
  if (negative && At(after) == U'~' && At(after + 1) == U'-' && DigitAt(after + 2)) {
    const Number second = ParseNumber(after + 2);
    std::size_t unit_end = 0;
    const Unit* unit = UnitAt(second.end, second, unit_end);
    std::size_t end = 0;
    const std::string upper = Quantity(second, true, counted_anyway, end);
    const char32_t percent = At(second.end);
    if (percent == U'%' || percent == U'‰') {
      Emit(Percent(first, true, percent));
    } else {
      Emit(unit != nullptr && unit->temperature ? "零下" : "负");
      Emit(Words(first, unit != nullptr && unit->counted));
    }
    Emit("到");
    Emit(upper);
    return end;
  }

  // Two numbers joined by a dash or a tilde: a range (3-5天 三到五天), a code (010-12345678)
  // or a subtraction (5-3=2, √3-1, left to the operator).
  if ((At(after) == U'-' || At(after) == U'~') && DigitAt(after + 1) && !InTypeCode(after) &&
      !(At(after) == U'-' && (IsArithmetic(after) || IsFractionSubtraction(after) || RootBefore(after)))) {
    // Qwen2.5-72B, Llama-3.1-8B: a model's version and its size in billions of parameters,
    // a pause between them, no range.
    const std::size_t size_end = DigitsEnd(after + 1);
    const char32_t size_unit = At(size_end);
    const bool named = IsLetter(Before(i)) || (Before(i) == U'-' && IsLetter(Before(i - 1)));
    if (At(after) == U'-' && !negative && named && size_end - (after + 1) <= 3 &&
        (size_unit == U'B' || size_unit == U'b') && !IsLetter(At(size_end + 1))) {
      Emit(Words(first, false));
      Emit(" ");
      return after + 1;
    }
    // 7-11便利店: the shop's name, seventy-one
    if (first.integer == "7" && Follows(after + 1, U"11") && !DigitAt(after + 3) &&
        (Follows(after + 3, U"便利") || Follows(after + 3, U"店"))) {
      Emit("七十一");
      return after + 3;
    }
    // 三围是84-62-88: three measurements of the body, each a number
    if (At(after) == U'-' && !negative && Precedes(SkipFillersBack(i), U"三围")) {
      std::size_t end = i;
      for (bool first_group = true; first_group || (At(end) == U'-' && DigitAt(end + 1));
           first_group = false) {
        if (!first_group) {
          Emit("、");
          ++end;
        }
        const Number group = ParseNumber(end);
        Emit(Words(group, false));
        end = group.end;
      }
      return end;
    }
    const Number second = ParseNumber(after + 1);
    std::size_t unit_end = 0;
    const Unit* unit = UnitAt(second.end, second, unit_end);
    // 109-114输给勇士, 比分3-1: a score (以89-143㎡为主 is a range of areas, and 比1—5月 a
    // span of months compared with).
    const bool months = Follows(second.end, U"月") && second.integer.size() <= 2 &&
                        std::stoi(second.integer) <= 12;
    if (At(after) == U'-' && !negative && first.fraction.empty() && second.fraction.empty() &&
        unit == nullptr && !months && IsScoreContext(i, second.end)) {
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
    // 5000-8000元, 300-500km, an engine's 1500-4000转 (661-663年 keeps the digits of its
    // years).
    const bool amounts =
        ((unit != nullptr || IsCounted(second) || IsMoney(second) || Follows(second.end, U"转")) &&
         At(second.end) != U'年') ||
        CountsYearsBeforeNow(i);  // 距今约7000-5000年
    // AQI在151-200之间, 指数201-300: a span of values, from the lower to the higher (not two
    // recent years).
    const bool bounds = first.integer.front() != '0' && second.integer.front() != '0' &&
                        first.integer.size() <= second.integer.size() &&
                        LessDigits(first.integer, second.integer) &&
                        !(first.integer.size() == 4 && IsRecentYear(first.integer)) &&
                        (Follows(second.end, U"之间") || EndsWithAny(SkipFillersBack(i), kIndexNames));
    // 满199-20, 满500-100: a coupon, so much off an order of so much (年满18-60周岁 is a
    // range).
    if (At(after) == U'-' && !negative && Before(i) == U'满' && first.fraction.empty() &&
        second.fraction.empty() && LessDigits(second.integer, first.integer)) {
      Emit(Cardinal(first.integer));
      Emit("减");
      return after + 1;
    }
    // 件号3214552-5: a part's number and its dash number, 杠 between them.
    if (At(after) == U'-' && !negative && !years && !amounts && first.fraction.empty() &&
        second.fraction.empty() && !first.grouped && first.integer.size() >= 6 &&
        second.integer.size() <= 2 && At(second.end) != U'-' && !DigitAt(second.end + 1)) {
      Emit(DigitByDigit(first.integer));
      Emit("杠");
      Emit(DigitByDigit(second.integer));
      return second.end;
    }
    // 图3-1, 表2-3: a figure's chapter and its number; 幸福路12-3号: a house number and the
    // door within it, the second less than the first (3-5号 is a span of days).
    // (式(2-1) too; 地图2-3张 counts maps, but 图3-1所示 shows)
    const std::size_t label_end = SkipFillersBack(Before(i) == U'(' ? i - 1 : i);
    const bool figure = EndsWithAny(label_end, kChapteredLabels) && unit == nullptr &&
                        (!IsCounted(second) || Follows(second.end, U"所"));
    // 2-1班: the first class of the second year (3-5班 spans classes)
    const bool school_class = At(second.end) == U'班' && !LessDigits(first.integer, second.integer);
    // (28-3号出差 spans the end of a month: a door needs its street or building before it)
    const bool door = At(second.end) == U'号' && LessDigits(second.integer, first.integer) &&
                      (U"路街巷弄道村里区栋座楼门"sv.find(Before(SkipFillersBack(i))) != std::u32string_view::npos ||
                       Precedes(SkipFillersBack(i), U"门牌号") || At(second.end + 1) == U'楼');
    if (At(after) == U'-' && !negative && first.fraction.empty() && second.fraction.empty() &&
        first.integer.size() <= 3 && second.integer.size() <= 3 && (figure || door || school_class) &&
        !(At(second.end) == U'-' && DigitAt(second.end + 1))) {
      Emit(Cardinal(first.integer));
      Emit("杠");
      Emit(Cardinal(second.integer));
      return second.end;
    }
    // TC-32-001: a task card's chapter and its number after the card's letters
    const bool card = Before(i) == U'-' && IsLetter(Before(i - 1)) && second.integer.size() >= 3 &&
                      second.integer.front() == '0';
    // 第112-115页, 页码：112-115, a reference's pages after its year (2018: 112-115.): a span
    const std::size_t page_label = SkipFillersBack(i);
    const bool pages = !LessDigits(second.integer, first.integer) &&
                       (At(second.end) == U'页' || EndsWithAny(page_label, kPageWords) ||
                        (PreviousSolid(i) == U':' && IsDigit(Before(page_label)) &&
                         Behind(page_label, 24).find(U"出版社") != std::u32string_view::npos));
    const bool code = !negative && !years && !pages && At(after) == U'-' && first.fraction.empty() &&
                      second.fraction.empty() && !first.grouped && !second.grouped &&
                      ((first.integer.size() > 1 && first.integer.front() == '0' &&
                        !IsPaddedOrdinal(first)) ||
                       (IsLetter(Before(i)) && second.integer.size() >= 3) ||  // i7-13700K
                       card ||
                       (first.integer.size() >= 3 && second.integer.size() >= 3 && !amounts &&
                        !bounds) ||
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
  // 30一斤, 18一只, 28一杯, 999一年: a price and the one it buys, apart (三十 一斤, not
  // 三十一斤), and so 3块5一斤 (the 一 then takes its tone before the measure, not after 五).
  if (end == first.end && At(end) == U'一' && At(end + 1) != 0 &&
      U"斤只个件份盒袋箱瓶杯年碗张本套双条桶"sv.find(At(end + 1)) != std::u32string_view::npos &&
      Before(i) != U'第' && CurrencyBySign(PreviousSolid(i)) == nullptr) {  // (¥59.9一本: its 元 follows)
    Emit(" ");
  }
  return end;
}

std::size_t Normalizer::UnitAfterFraction(const Number& denominator) {
  // 快门1/250s 二百五十分之一秒, 1/4W 四分之一瓦: the unit of the whole fraction, said after it
  // (1/1000s too, which is no decade).
  std::size_t end = 0;
  if (const Unit* unit = UnitAt(denominator.end, denominator, end)) {
    Emit(unit->reading);
    return end;
  }
  if (At(denominator.end) == U's' && !IsLetter(At(denominator.end + 1))) {
    Emit("秒");
    return denominator.end + 1;
  }
  return denominator.end;
}

std::optional<std::size_t> Normalizer::TryOrdinal(const Number& number) {
  const std::string& digits = number.integer;
  if (!number.fraction.empty() || number.grouped || IsLetter(Before(number.begin)) ||
      IsLetter(At(number.end + 2))) {
    return std::nullopt;
  }
  // The suffix the last digits take: 1st, 2nd, 3rd, but 11th, 12th, 13th.
  const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
  const char last = digits.back();
  const std::u32string_view suffix = teen        ? U"th"
                                     : last == '1' ? U"st"
                                     : last == '2' ? U"nd"
                                     : last == '3' ? U"rd"
                                                   : U"th";
  if (!Follows(number.end, suffix)) return std::nullopt;
  Emit("第");
  Emit(Cardinal(digits));
  return number.end + 2;
}

std::optional<std::size_t> Normalizer::TryMatchMinute(const Number& number) {
  // 第35'，德布劳内任意球破门: the minute of a match, as live text writes it
  const char32_t mark = At(number.end);
  if (Before(number.begin) != U'第' || !number.fraction.empty() || number.integer.size() > 3 ||
      (mark != U'\'' && mark != U'′' && mark != U'’') || DigitAt(number.end + 1)) {
    return std::nullopt;
  }
  Emit(Cardinal(number.integer));
  Emit("分钟");
  return number.end + 1;
}

std::optional<std::size_t> Normalizer::TrySlashedList(const Number& first, bool negative,
                                                       bool counted_anyway) {
  const char32_t before = Before(first.begin);
  if (negative || IsLetter(before) || before == U'/') return std::nullopt;
  std::vector<Number> items{first};
  while (items.size() < 12 && At(items.back().end) == U'/' && DigitAt(items.back().end + 1)) {
    items.push_back(ParseNumber(items.back().end + 1));
  }
  if (items.size() < 3 || At(items.back().end) == U'/') return std::nullopt;
  // (第1/2/3季度 are ordinals)
  const bool counted = before != U'第' && (counted_anyway || IsCounted(items.back()));
  for (std::size_t k = 0; k + 1 < items.size(); ++k) {
    Emit(Words(items[k], counted));
    Emit("、");
  }
  std::size_t end = 0;
  Emit(Quantity(items.back(), false, counted_anyway, end));
  return end;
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
    const std::string words = Words(number, unit->counted || counted_anyway);
    // 六安 is a city: six amperes are 六安培.
    const bool city = unit->text == U"A" && words.ends_with("六");
    return std::string(unit_sign).append(words).append(city ? "安培" : unit->reading);
  }
  // 1500万℃, 1.2万㎡: the unit after 万 or 亿 is the number's all the same.
  for (const std::u32string_view large : {U"万亿"sv, U"万"sv, U"亿"sv}) {
    if (!Follows(end, large)) continue;
    if (const Unit* unit = UnitAt(end + large.size(), number, unit_end)) {
      end = unit_end;
      std::string words(negative && unit->temperature ? "零下" : sign);
      words += Words(number, true);
      for (const char32_t c : large) AppendUtf8(words, c);
      return words.append(unit->reading);
    }
    break;
  }
  if (!negative && IsYear(number)) return DigitByDigit(number.integer);
  if (!negative && IsDaysWrittenD(number)) {
    end = DayLetterAt(number) + 1;
    return Words(number, true) + "天";
  }
  if (!negative && IsHoursWrittenH(number)) {
    end = number.end + 1;
    return Words(number, true) + "小时";
  }
  // 孕12w+3d: weeks of a pregnancy (the days after the plus are read as days)
  if (!negative && number.fraction.empty() && Precedes(number.begin, U"孕") && At(number.end) == U'w' &&
      !IsLetter(At(number.end + 1))) {
    end = number.end + 1;
    return Words(number, true) + "周";
  }
  // 10w+, 1.2w赞, 月薪1.5w: ten thousands as chat writes them (65w快充 is watts)
  if (!negative && (At(number.end) == U'w' || At(number.end) == U'W') && !IsLetter(At(number.end + 1)) &&
      !IsLetter(Before(number.begin)) &&
      (At(number.end + 1) == U'+' || StartsWithAny(number.end + 1, kTenThousandsAfter) ||
       (ClauseEndsAt(number.end + 1) && SentenceHoldsAny(number.begin, number.end, kTenThousandsOf)))) {
    end = number.end + 1;
    return std::string(sign).append(Words(number, true)).append("万");
  }
  // A generation by its years of birth: 80后 八零后, 00后 零零后, 95后 九五后.
  // (升级到Android 14后, iOS 17后: after a version of a system)
  if (number.integer.size() == 2 && number.fraction.empty() && !negative && At(end) == U'后' &&
      !Precedes(number.begin, U"第") && !(Before(number.begin) == U' ' && IsLetter(Before(number.begin - 1)))) {
    return DigitByDigit(number.integer);
  }
  return std::string(sign).append(Words(number, counted_anyway || IsCounted(number)));
}

std::optional<std::size_t> Normalizer::TrySpacedThousands(std::size_t i, bool counted_anyway) {
  // 1 200 米, 12 345 人: thousands set apart by spaces, each group after the first of exactly
  // three digits, and an amount's word after them (else they are numbers of a list).
  const std::size_t first_end = DigitsEnd(i);
  // (B12 500微克 and CET-6 586分 are a name's number and another)
  const char32_t before = Before(i);
  if (first_end - i > 3 || At(i) == U'0' || IsDigit(before) || IsLetter(before) ||
      U".-_/"sv.find(before) != std::u32string_view::npos || At(first_end) != U' ') {
    return std::nullopt;
  }
  Number number;
  number.begin = i;
  number.integer = Digits(i, first_end);
  number.grouped = true;
  std::size_t end = first_end;
  while (At(end) == U' ' && DigitsEnd(end + 1) == end + 4) {
    number.integer += Digits(end + 1, end + 4);
    end += 4;
  }
  if (end == first_end || At(end) == U'.' || At(end) == U',') return std::nullopt;
  // The amount's word may stand after a space of its own.
  number.end = SolidAt(end);
  // (12 000×g and 10 000 rpm in a laboratory's methods: a centrifuge's force and speed)
  const bool rpm = Follows(number.end, U"rpm");
  if (!AmountFollows(number) && At(end) != U'×' && !rpm) return std::nullopt;
  if (rpm) number.end = end;  // (the Latin word keeps its space)
  std::size_t quantity_end = 0;
  Emit(Quantity(number, false, counted_anyway, quantity_end));
  return quantity_end;
}

const Unit* Normalizer::UnitAt(std::size_t i, const Number& number, std::size_t& end) const {
  // A number glued to letters before it names a model: the L of E300L and A6L is no litre
  // (the x of 20x30cm is a times sign; sin30° has its degrees).
  const char32_t before = Before(number.begin);
  // (2h10min: the letters before are a unit of their own number)
  const auto letters_before = [&](std::size_t k) {
    while (k > 0 && IsLetter(view_[k - 1])) --k;
    return k;
  };
  const std::size_t letters = letters_before(number.begin);
  const bool after_unit = letters < number.begin && letters > 0 && IsDigit(view_[letters - 1]);
  // A model's letters before a dash, too: the GW of the air conditioner KFR-35GW is no
  // gigawatt (in 198V-242V the letters are the unit of a number, in CD-2s a game's stat).
  const std::size_t dash = number.begin - 1;
  const bool dashed_model = before == U'-' && IsLetter(Before(dash)) &&
                            !IsDigit(Before(letters_before(dash))) && !StatBefore(dash);
  // GLC 300L: a car's L after its series and a space is no litre either.
  const auto spaced_series = [&] {
    if (before != U' ' || !IsLetter(Before(dash))) return false;
    std::size_t k = dash;
    while (k > 0 && view_[k - 1] >= U'A' && view_[k - 1] <= U'Z') --k;
    return dash - k >= 2 && !IsLetter(Before(k)) && At(i) == U'L';
  };
  const bool model = number.end > number.begin &&
                     ((IsLetter(before) && !after_unit && !IsMainsVoltage(number)) ||
                      dashed_model || spaced_series()) &&
                     !((before == U'x' || before == U'X') && IsDigit(Before(number.begin - 1)));
  // (R: -2.50 L: -3.00: a letter after a space and before a colon is a label, no litre)
  const bool spaced = At(i) == U' ';
  if (spaced) ++i;  // 5 kg
  for (const Unit& unit : kUnits) {
    if (!Follows(i, unit.text) || (model && IsLetter(unit.text.front()))) continue;
    const std::size_t after = i + unit.text.size();
    // 6.82" is a screen's inches; any other quotation mark closes a quotation
    if (unit.text == U"\"" && !ScreenAround(number.begin, after)) continue;
    // A whole word only: 5g but not 5G or 5gb; 1990s are years, not seconds.
    if (IsLetter(At(after)) || (spaced && IsLetter(unit.text.front()) && At(after) == U':')) continue;
    if (unit.text == U"s" && number.integer.size() == 4 && number.fraction.empty()) continue;
    if ((unit.text == U"N" || unit.text == U"J" || unit.text == U"A") &&
        !PhysicsUnitFits(unit.text, number, after)) {
      continue;
    }
    end = after;
    return &unit;
  }
  return nullptr;
}

bool Normalizer::PhysicsUnitFits(std::u32string_view unit, const Number& number,
                                 std::size_t after) const {
  // (1N4007 and N95 name parts; 5A级景区, 3A游戏, A股 and 16A插座 name grades and sizes)
  if (DigitAt(after) || At(after) == U'-') return false;
  if (unit == U"N") return !SeveranceAround(number.begin, after);
  if (unit != U"A") return true;
  // An ampere is a measured current: a decimal (0.3A), or a number where the text speaks of
  // electricity (额定电流10A, 换一个2A的保险丝, 5V2A; 12A检票口 and 房间3A are not).
  const bool measured = !number.fraction.empty() || ElectricalAround(number.begin, after);
  return measured && !SeatOrGradeAround(number.begin, after);
}

bool Normalizer::SeveranceAround(std::size_t begin, std::size_t end) const {
  constexpr std::size_t kReach = 16;
  const std::u32string_view around = Around(begin, end, kReach);
  const auto names = [&](std::u32string_view word) {
    return around.find(word) != std::u32string_view::npos;
  };
  // (拉力2N, 重力为2N: a force is named, whatever else the sentence says)
  if (std::any_of(kForceWords.begin(), kForceWords.end(), names)) return false;
  return std::any_of(kSeveranceWords.begin(), kSeveranceWords.end(), names);
}

bool Normalizer::SeatOrGradeAround(std::size_t begin, std::size_t after) const {
  // 3A景区, 3A游戏, 12A栋, 5A桌, 12A到12F: a grade, a seat, a room or a block, whatever the
  // sentence says of electricity.
  if (U"级股类档等区景游座桌栋号楼室站车门排位列厅层"sv.find(At(after)) != std::u32string_view::npos) return true;
  if (At(after) == U'到' && DigitAt(after + 1)) return true;
  // 坐在12A的乘客, 房间号是3A
  const std::u32string_view behind = Behind(SkipFillersBack(begin), 4);
  return behind.ends_with(U"坐在") || behind.ends_with(U"房间") || behind.ends_with(U"房间号") ||
         behind.ends_with(U"座位") || behind.ends_with(U"车位") || behind.ends_with(U"房号");
}

bool Normalizer::ElectricalAround(std::size_t begin, std::size_t end) const {
  constexpr std::size_t kBehind = 12;
  constexpr std::size_t kAhead = 10;
  const std::u32string_view before = Behind(begin, kBehind);
  const std::u32string_view after =
      std::u32string_view(view_).substr(std::min(end, view_.size()), kAhead);
  // (充电宝, 充电桩 and 电源店 are things and places, not a circuit)
  const auto names = [](std::u32string_view text, std::u32string_view word) {
    for (std::size_t k = text.find(word); k != std::u32string_view::npos; k = text.find(word, k + 1)) {
      const std::size_t next = k + word.size();
      if (next >= text.size() || U"宝桩站店"sv.find(text[next]) == std::u32string_view::npos) return true;
    }
    return false;
  };
  for (const std::u32string_view word : kElectricalWords) {
    if (names(before, word) || names(after, word)) return true;
  }
  // A voltage beside it: 5V2A, 10A/250V.
  const auto volts = [](std::u32string_view text) {
    for (std::size_t k = 1; k < text.size(); ++k) {
      if (text[k] == U'V' && IsDigit(text[k - 1]) && (k + 1 == text.size() || !IsLetter(text[k + 1]))) {
        return true;
      }
    }
    return false;
  };
  return volts(before) || volts(after);
}

bool Normalizer::IsMainsVoltage(const Number& number) const {
  // AC220V, DC12V: the letters say alternating or direct current, the number is volts.
  const std::size_t letters = number.begin - std::min<std::size_t>(number.begin, 2);
  return (Precedes(number.begin, U"AC") || Precedes(number.begin, U"DC")) &&
         !IsLetter(Before(letters)) && (Follows(number.end, U"V") || Follows(number.end, U"kV")) &&
         !IsLetter(At(number.end + (Follows(number.end, U"V") ? 1 : 2)));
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
  if (IsPaddedTimeUnit(number)) return Cardinal(number.integer.substr(1), counted);
  return Cardinal(number.integer, counted);
}

bool Normalizer::IsPaddedTimeUnit(const Number& number) const {
  return number.integer.size() == 2 && number.integer.front() == '0' && number.fraction.empty() &&
         U"月日号时点"sv.find(At(number.end)) != std::u32string_view::npos;
}

bool Normalizer::IsPaddedOrdinal(const Number& number) const {
  if (number.integer.size() > 3 || number.integer.front() != '0' || !number.fraction.empty() ||
      number.integer.find_first_not_of('0') == std::string::npos) {
    return false;
  }
  const std::size_t after = SolidAt(number.end);
  return Before(number.begin) == U'第' ||
         (At(after) == U'版' && At(after + 1) != U'本' &&
          !EndsWithAny(SkipFillersBack(number.begin), kCodeWords));
}

std::string Normalizer::Percent(const Number& number, bool negative, char32_t symbol) const {
  return std::string(negative ? "负" : "")
      .append(symbol == U'%' ? "百分之" : "千分之")
      .append(Words(number, false));
}

std::optional<std::size_t> Normalizer::TryNutrientRatio(std::size_t i) {
  if (!EndsWithAny(SkipFillersBack(i), kNutrientRatioWords)) return std::nullopt;
  // Three parts of one or two digits, no more (a code or a date is longer).
  std::vector<std::size_t> ends{DigitsEnd(i)};
  while (ends.size() < 4 && At(ends.back()) == U'-' && DigitAt(ends.back() + 1)) {
    ends.push_back(DigitsEnd(ends.back() + 1));
  }
  if (ends.size() != 3 || At(ends.back()) == U'.') return std::nullopt;
  std::size_t begin = i;
  for (const std::size_t end : ends) {
    if (end - begin > 2) return std::nullopt;
    begin = end + 1;
  }
  begin = i;
  for (const std::size_t end : ends) {
    if (begin != i) Emit("比");
    Emit(Cardinal(Digits(begin, end)));
    begin = end + 1;
  }
  return ends.back();
}

std::optional<std::size_t> Normalizer::TryFormation(std::size_t i) {
  // Three or four single digits joined by dashes, the ten outfield players of a football side
  // from the back: 4-4-2, 5-4-1, 4-2-3-1 (以5-4-1 is no score).
  if (IsDigit(Before(i)) || Before(i) == U'-' || Before(i) == U'.') return std::nullopt;
  std::size_t end = i;
  std::size_t groups = 0;
  int players = 0;
  for (;; end += 2) {
    if (!DigitAt(end) || DigitAt(end + 1)) return std::nullopt;
    players += static_cast<int>(At(end) - U'0');
    ++groups;
    if (At(end + 1) != U'-' || !DigitAt(end + 2)) break;
  }
  ++end;
  const int backs = static_cast<int>(At(i) - U'0');
  if (groups < 3 || groups > 4 || players != 10 || backs < 3 || backs > 5 || At(end) == U'.') {
    return std::nullopt;
  }
  return EmitDigitGroups(i, groups);
}

bool Normalizer::StandardNameBefore(std::size_t i) const {
  if (Before(i) == U' ') --i;
  // GB/T, YY/T, GB/Z: any trade's letters that recommend; otherwise the national GB alone.
  const bool recommended = Precedes(i, U"/T") || Precedes(i, U"/Z");
  if (recommended) i -= 2;
  std::size_t begin = i;
  while (begin > 0 && i - begin < 5 && view_[begin - 1] >= U'A' && view_[begin - 1] <= U'Z') {
    --begin;
  }
  if (begin == i || IsLetter(Before(begin))) return false;
  return recommended ? i - begin >= 2 : std::u32string_view(view_).substr(begin, i - begin) == U"GB";
}

std::optional<std::size_t> Normalizer::TryStandardPart(std::size_t i) {
  if (!StandardNameBefore(i)) return std::nullopt;
  const Number number = ParseNumber(i);
  const std::size_t year_end = DigitsEnd(number.end + 1);
  if (number.fraction.empty() || number.grouped || number.integer.size() < 3 ||
      number.fraction.size() > 2 || At(number.end) != U'-' || year_end != number.end + 5 ||
      !IsRecentYear(Digits(number.end + 1, year_end))) {
    return std::nullopt;
  }
  // The part after its point, 五零零九点三, and the year of the edition, as a code's groups.
  Emit(DigitByDigit(number.integer));
  Emit("点");
  Emit(DigitByDigit(number.fraction));
  EmitOriginal(number.end);
  Emit(DigitByDigit(Digits(number.end + 1, year_end)));
  return year_end;
}

std::optional<std::size_t> Normalizer::TryToleranceInBrackets(std::size_t i) {
  if (view_[i] != U'(' || !DigitAt(i + 1)) return std::nullopt;
  const Number value = ParseNumber(i + 1);
  if (At(value.end) != U'±' || !DigitAt(value.end + 1)) return std::nullopt;
  const Number spread = ParseNumber(value.end + 1);
  const std::size_t close = spread.end;
  if (At(close) != U')') return std::nullopt;
  // The unit after the bracket is the value's and its spread's: （23±2）℃ 二十三正负二摄氏度,
  // （50±5）% 百分之五十正负五.
  if (At(close + 1) == U'%') {
    Emit("百分之" + Words(value, false) + "正负" + Words(spread, false));
    return close + 2;
  }
  std::size_t end = 0;
  const Unit* unit = UnitAt(close + 1, spread, end);
  if (unit == nullptr) return std::nullopt;
  Emit(Words(value, false) + "正负" + Words(spread, false));
  Emit(unit->reading);
  return end;
}

bool Normalizer::SameUnitAround(std::size_t i) const {
  // The unit before `i`, right after a number: 10μm, 10N/mm, 0.5mg/L.
  constexpr std::size_t kLongestUnit = 6;
  std::size_t unit_begin = i;
  while (unit_begin > 0 && i - unit_begin < kLongestUnit && !IsDigit(view_[unit_begin - 1]) &&
         U" ~-"sv.find(view_[unit_begin - 1]) == std::u32string_view::npos) {
    --unit_begin;
  }
  if (unit_begin == i || !IsDigit(Before(unit_begin))) return false;
  std::size_t number_begin = unit_begin;
  while (number_begin > 0 && (IsDigit(view_[number_begin - 1]) || view_[number_begin - 1] == U'.')) {
    --number_begin;
  }
  while (!DigitAt(number_begin)) ++number_begin;
  std::size_t end = 0;
  if (UnitAt(unit_begin, ParseNumber(number_begin), end) == nullptr) return false;
  // The same unit after the number past `i`, and no more of it.
  const std::u32string_view unit(view_.data() + unit_begin, i - unit_begin);
  const Number second = ParseNumber(i + 1);
  const std::size_t after = second.end + unit.size();
  return second.end > i + 1 && Follows(second.end, unit) && !IsLetter(At(after)) &&
         !IsGreek(At(after)) && At(after) != U'/';
}

bool Normalizer::IsSplitOfAHundred(const Number& first, const Number& second) const {
  const auto tens = [](const Number& n) { return n.integer.size() == 2 && n.integer[1] == '0'; };
  return tens(first) && tens(second) &&
         std::stoi(first.integer) + std::stoi(second.integer) == 100 &&
         StartsWithAny(second.end, kAfterSplits);
}

bool Normalizer::IsCounted(const Number& number) const {
  // 第2个 is 第二个, and so is the 2 of 第1、2名 (and of 第 2 周).
  if (PreviousSolid(number.begin) == U'第' || InOrdinalList(number.begin)) return false;
  // 周2晚上, 星期2, 大年初2, GPT-2问世: a weekday, a day or a name's number (每周2次, 年初2个月
  // and CD-2秒 count)
  const char32_t before = Before(number.begin);
  if ((before == U'周' && U"每几一两三四五六七八九十"sv.find(Before(number.begin - 1)) == std::u32string_view::npos) ||
      Precedes(number.begin, U"星期") || Precedes(number.begin, U"礼拜") ||
      (before == U'初' && (U"年月"sv.find(Before(number.begin - 1)) == std::u32string_view::npos ||
                           U"大正腊"sv.find(Before(number.begin - 2)) != std::u32string_view::npos)) ||
      (before == U'-' && IsLetter(Before(number.begin - 1)) && IsLetter(Before(number.begin - 2)) &&
       IsLetter(Before(number.begin - 3)))) {
    return false;
  }
  // 如图2所示, 方案2分步实施, A2户型: a label's number names (发表2篇 and 地图2张 count: the
  // measure word there begins no longer word)
  if (IsLetter(Before(number.begin))) return false;
  // (权利要求1或2所述: the second of two labels names too)
  std::size_t label_end = number.begin;
  if (U"或和至、"sv.find(Before(label_end)) != std::u32string_view::npos && IsDigit(Before(label_end - 1))) {
    for (--label_end; IsDigit(Before(label_end)); --label_end) {}
  }
  if (EndsWithAny(label_end, kLabels) && U"分人户球胜栋所"sv.find(At(number.end)) != std::u32string_view::npos &&
      IsHan(At(number.end + 1))) {
    return false;
  }
  // 8点2分 and 3分2秒 are read 二 as a clock reads them; 2分之1 is a fraction; 2分公司,
  // 2分别 and 2分音符 are words of their own.
  if (Follows(number.end, U"分")) {
    const bool clock = Precedes(number.begin, U"点");
    const bool own_word = U"公局店院别音会队组类成为期支行部社处所厂站之法"sv.find(At(number.end + 1)) !=
                          std::u32string_view::npos;
    // (以2分之差 and 2分之遥 count points: no number follows their 之)
    const bool margin = Follows(number.end + 1, U"之差") || Follows(number.end + 1, U"之遥");
    if (clock || (own_word && !margin)) return false;
  }
  // 3比2胜, 1比2分: a score's number
  if (Before(number.begin) == U'比' && U"分胜球"sv.find(At(number.end)) != std::u32string_view::npos) {
    return false;
  }
  if (Follows(number.end, U"秒") && Precedes(number.begin, U"分")) return false;
  // 买了2栋别墅, 2栋楼 count; 住在2栋, 2栋2单元 name a building.
  if (Follows(number.end, U"栋") || Follows(number.end, U"幢")) {
    const char32_t before = Before(number.begin);
    return U"了有共建盖买座余近约塌毁烧拆"sv.find(before) != std::u32string_view::npos ||
           (At(number.end + 1) == U'楼' && U"在住到区送"sv.find(before) == std::u32string_view::npos);
  }
  // 2球场, 2球员: a word of its own
  if (Follows(number.end, U"球") && U"场员队迷鞋衣拍星馆类赛"sv.find(At(number.end + 1)) != std::u32string_view::npos) {
    return false;
  }
  // 3室2厅2卫: the bathrooms after the rooms of a flat are counted as they are (2卫星 is no
  // count).
  if (Follows(number.end, U"卫") && U"室厅厨"sv.find(Before(number.begin)) != std::u32string_view::npos) {
    return true;
  }
  if (Follows(number.end, U"年级")) return false;  // 2年级: the second grade, not two years
  // 2成人1儿童, 2大1小: people in a booking; 2大优势: the great ones (2大学 is a word of its own)
  if (Follows(number.end, U"成人") || Follows(number.end, U"儿童") || Follows(number.end, U"大人") ||
      Follows(number.end, U"老人") || Follows(number.end, U"小孩") ||
      ((At(number.end) == U'大' || At(number.end) == U'小') && DigitAt(number.end + 1)) ||
      (At(number.end) == U'大' && number.integer.size() <= 2 && number.fraction.empty() && IsHan(At(number.end + 1)) &&
       U"学卡厦道街楼桥号写型阪连理庆同促战于"sv.find(At(number.end + 1)) == std::u32string_view::npos &&
       !Precedes(number.begin, U"中共"))) {  // (中共2大 is the second congress, 2大于1 compares)
    return true;
  }
  // 2成 两成, tenths of a whole (2成为, 2成员 and 2成本 are words of their own)
  if (Follows(number.end, U"成")) {
    return U"为员本都功绩交立年人长果品熟"sv.find(At(number.end + 1)) == std::u32string_view::npos;
  }
  // 中出2注 两注, 还有2站 两站: bets and stops (2注意, 2站台 are words of their own).
  if (Follows(number.end, U"注")) {
    return U"意册射明解入重视销释定资"sv.find(At(number.end + 1)) == std::u32string_view::npos;
  }
  if (Follows(number.end, U"站")) return U"台长点"sv.find(At(number.end + 1)) == std::u32string_view::npos;
  // 发生2起事故, 2票弃权, 立案2宗 (5号起 starts a date)
  if (Follows(number.end, U"起")) {
    return Before(number.begin) != U'月' && U"床身来飞步跳"sv.find(At(number.end + 1)) == std::u32string_view::npos;
  }
  if (Follows(number.end, U"票") || Follows(number.end, U"宗")) return true;
  // 超过2处 两处 (2处理 and 2处于 are words of their own)
  if (Follows(number.end, U"处")) return U"理于置分罚长"sv.find(At(number.end + 1)) == std::u32string_view::npos;
  // 还差2期, 分了2期: instalments or issues counted after a verb (2期工程 and 地铁2期 name a
  // phase).
  if (Follows(number.end, U"期")) {
    return U"差分了共付缴交欠续剩供还前每近"sv.find(before) != std::u32string_view::npos &&
           At(number.end + 1) != U'间';
  }
  // 糖2大勺, 2小块冰糖: a measure with its size before it (2大卡 and 2大学 are words of their own)
  if ((At(number.end) == U'大' || At(number.end) == U'小') &&
      U"勺块碗杯盘瓶袋包把片根个张盒箱桶锅碟捆束段"sv.find(At(number.end + 1)) != std::u32string_view::npos) {
    return true;
  }
  return std::any_of(kMeasureWords.begin(), kMeasureWords.end(),
                     [&](std::u32string_view word) { return Follows(number.end, word); });
}

bool Normalizer::InOrdinalList(std::size_t begin) const {
  // A few numbers back at most: a long list of numbers must not make each one look back over
  // all the others.
  constexpr int kReach = 8;
  // (a span's end too: 第1-2行, 第2~4泡)
  const auto separated = [&](std::size_t j) {
    return U"、,-~"sv.find(Before(j)) != std::u32string_view::npos;
  };
  std::size_t j = begin;
  for (int items = 0; items < kReach && j > 0 && separated(j); ++items) {
    const std::size_t separator = j - 1;
    j = separator;
    while (j > 0 && IsDigit(Before(j))) --j;
    if (j == separator) return false;  // no number before the separator
  }
  return j < begin && PreviousSolid(j) == U'第';
}

bool Normalizer::PackSizeBefore(std::size_t star) const {
  // 85g*24罐, 250ml*12盒: one star after an amount and its unit (138****5678 masks digits)
  if (At(star) != U'*' || Before(star) == U'*') return false;
  std::size_t k = star;
  while (k > 0 && star - k < 3 && (IsHan(view_[k - 1]) || IsLetter(view_[k - 1]))) --k;
  return k < star && k > 0 && IsDigit(view_[k - 1]);
}

bool Normalizer::IsLotteryDraw(const Number& number) const {
  // A year and a count (2024089), or five digits where a lottery is named near by.
  if (number.integer.size() == 7 && number.integer.starts_with("20")) return true;
  constexpr std::size_t kReach = 30;
  const std::u32string_view around = Around(number.begin, number.end, kReach);
  return std::any_of(kLotteryWords.begin(), kLotteryWords.end(),
                     [&](std::u32string_view word) { return around.find(word) != std::u32string_view::npos; });
}

bool Normalizer::IsCode(const Number& number) const {
  if (number.grouped || !number.fraction.empty()) return false;
  const std::string& digits = number.integer;
  // 010, 007, but the month and the hour of 06月15日 and 08时30分, the page of 第05版
  if (digits.size() > 1 && digits.front() == '0') {
    return !IsPaddedTimeUnit(number) && !IsPaddedOrdinal(number);
  }
  if (InStarredSize(number)) return false;
  // Lv.100: a level (an amount, not a model's digits)
  if (Precedes(number.begin, U"Lv.") || Precedes(number.begin, U"LV.") || Precedes(number.begin, U"lv.")) {
    return false;
  }
  // 666, 666666: a chat's cheer, said digit by digit (点赞数666 and 第666期 count)
  if (digits.size() >= 3 && digits.find_first_not_of('6') == std::string::npos && !AmountFollows(number) &&
      U"第数量是为共有到达约近"sv.find(Before(number.begin)) == std::u32string_view::npos &&
      (!IsHan(At(number.end)) || U"了啊呀吧哦啦"sv.find(At(number.end)) != std::u32string_view::npos)) {
    return true;
  }
  if (IsSecuritiesCode(number) || IsCodePrefix(number)) return true;
  // Digits beside a mask (138****5678, 尾号*1234)
  const char32_t before = Before(number.begin);
  // (7*24小时: one star between two short numbers is a times sign)
  const bool times_sign = before == U'*' && digits.size() <= 2 && IsDigit(Before(number.begin - 1)) &&
                          !IsDigit(Before(number.begin - 2)) && Before(number.begin - 2) != U'*';
  // (收益率*80%: a percentage is never masked)
  const bool percent = At(number.end) == U'%' || At(number.end) == U'‰';
  if (!percent && ((before == U'*' && !PackSizeBefore(number.begin - 1) && !times_sign) || At(number.end) == U'*' ||
                   (PreviousSolid(number.begin) == U'*' && !PackSizeBefore(number.begin - 1) && !times_sign) ||
                   NextSolid(number.end) == U'*')) {
    return true;  // (6222 **** **** 1234 too)
  }
  // A colour's or a shade's number (#999), a port after a host (localhost:8080), an HTTP
  // status (404错误), and hundredths after the seconds of a race (9秒83).
  // (vlog #32 and Issue #32 number an episode after a word and a space: 三十二)
  const bool episode = before == U'#' && Before(number.begin - 1) == U' ' && IsLetter(Before(number.begin - 2)) &&
                       digits.size() <= 3;
  if (before == U'#' && !episode && U"楼层号"sv.find(At(number.end)) == std::u32string_view::npos) return true;
  // a port after a host or an address: localhost:8080, example.com:443, 127.0.0.1:8080 (not
  // the 10mg of 2ml:10mg, nor Vol:10)
  if (before == U':' && digits.size() >= 2) {
    std::size_t host = number.begin - 1;
    const auto in_host = [](char32_t c) { return IsLetter(c) || IsDigit(c) || c == U'.' || c == U'-'; };
    while (host > 0 && in_host(view_[host - 1])) --host;
    const std::u32string_view name = std::u32string_view(view_).substr(host, number.begin - 1 - host);
    if (name == U"localhost" || (name.find(U'.') != std::u32string_view::npos && !IsDigit(name.front()) &&
                                 IsLetter(name.back())) ||
        std::count(name.begin(), name.end(), U'.') == 3) {
      return true;
    }
  }
  // 010-12345678转8001: an extension after a telephone number (spaces around 转 too)
  std::size_t turn = number.begin;
  while (turn > 0 && view_[turn - 1] == U' ') --turn;
  // (a landline's: 给13812345678转500元 pays money to a mobile)
  if (Before(turn) == U'转' && IsDigit(PreviousSolid(turn - 1)) && !IsMoney(number) && !IsCounted(number)) {
    std::size_t k = turn - 1;
    while (k > 0 && view_[k - 1] == U' ') --k;
    std::size_t phone_digits = 0;
    bool dashed = false;
    for (; k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U'-' || (view_[k - 1] == U' ' && IsDigit(Before(k - 1))));
         --k) {
      phone_digits += IsDigit(view_[k - 1]);
      dashed = dashed || view_[k - 1] == U'-';
    }
    const bool landline = dashed || view_[k] == U'0' || Follows(k, U"400") || Follows(k, U"800");
    if (phone_digits >= 7 && landline) return true;
  }
  if (digits.size() == 3 && (digits[0] == '4' || digits[0] == '5') && Follows(number.end, U"错误")) {
    return true;
  }
  if (digits.size() == 2 && Follows(number.end, U"折")) return true;  // 85折 八五折
  // (and thousandths: 1分37秒812 三十七秒八一二)
  if (before == U'秒' && (digits.size() == 2 || digits.size() == 3) && IsDigit(Before(number.begin - 1)) &&
      !IsCounted(number) && !Follows(number.end, U"毫秒")) {
    return true;
  }
  // A stock's code in brackets, 贵州茅台（600519）: A shares' codes begin with 0, 3 or 6
  // (十万写作（100000） is an amount).
  if (digits.size() == 6 && before == U'(' && At(number.end) == U')' &&
      (digits[0] == '0' || digits[0] == '3' || digits[0] == '6') &&
      U"元人名个件米"sv.find(At(number.end + 1)) == std::u32string_view::npos) {
    return true;
  }
  // A stock's code with its exchange: 600519.SH, 000001.SZ, 00700.HK.
  if (At(number.end) == U'.' && !IsLetter(At(number.end + 3)) &&
      StartsWithAny(number.end + 1, kExchanges)) {
    return true;
  }
  // Twelve digits and more, written without separators, are an identifier (an ISBN, an order
  // number), never an amount one would say.
  if (digits.size() >= 12) return true;
  if (InDashedCode(number)) return true;
  // 010-6552 8899: the last group of a telephone number after its area code, set apart by a space
  if (before == U' ' && IsDigit(Before(number.begin - 1)) && digits.size() == 4) {
    std::size_t k = DigitsBegin(number.begin - 1);
    if (number.begin - 1 - k == 4 && Before(k) == U'-' && IsDigit(Before(k - 1))) {
      std::size_t area = DigitsBegin(k - 1);
      if (view_[area] == U'0') return true;
    }
  }
  // A lottery's draw by its year and its count, 第2024089期, 24100期 (第100期 is an ordinal,
  // and so are a paper's 第25000期 and a show's 第10000期).
  if (digits.size() >= 5 && At(number.end) == U'期' && At(number.end + 1) != U'间' && IsLotteryDraw(number)) return true;
  // A mobile number: 11 digits from 13 to 19.
  if (digits.size() == 11 && digits[0] == '1' && digits[1] >= '3') return true;
  // lg100 lg一百, sin30°: a function's argument
  if (IsLetter(before)) {
    std::size_t k = number.begin;
    while (k > 0 && IsLetter(view_[k - 1])) --k;
    const std::u32string_view letters(view_.data() + k, number.begin - k);
    if (std::find(kMathFunctions.begin(), kMathFunctions.end(), letters) != kMathFunctions.end() ||
        std::find(kHardnessScales.begin(), kHardnessScales.end(), letters) != kHardnessScales.end()) {
      return false;
    }
  }
  if (IsModelAfterName(number) || IsTitleNumber(number) || IsNamedNumber(number)) return true;
  if (IsPlateNumber(number)) return true;
  // abc_123456: the digits of a user's name or an ID after its underscore
  if (before == U'_' && (IsLetter(Before(number.begin - 1)) || IsDigit(Before(number.begin - 1)))) {
    return true;
  }
  // H.264, H.265: a standard's number after its letter and a point (A.250元 is an answer's).
  if (before == U'.' && IsLetter(Before(number.begin - 1)) && digits.size() >= 3 &&
      !IsDigit(Before(number.begin - 2)) && !IsAnswerOption(number)) {
    return true;
  }
  if (digits.size() >= 3 && ProductSuffixAt(number.end)) return true;  // 7800X3D
  // IP68: a grade of protection, its digits against dust and against water.
  if (digits.size() == 2 && Precedes(number.begin, U"IP") && !IsLetter(Before(number.begin - 2))) {
    return true;
  }
  // Digits glued to Latin letters name a model (RTX4090), short ones count (iPhone15, MP3);
  // 1920x1080 is a product.
  if (IsLetter(before) && digits.size() >= 3 && !IsMainsVoltage(number) && !IsLongitude(number) &&
      !IsPipeSize(number) && !IsLensAxis(number) &&
      !((before == U'x' || before == U'X') && IsDigit(Before(number.begin - 1)))) {
    return true;
  }
  // A video's lines: 1080p, 720P, 1080i.
  if ((digits.size() == 3 || digits.size() == 4) &&
      (At(number.end) == U'p' || At(number.end) == U'P' || At(number.end) == U'i') &&
      !IsLetter(At(number.end + 1))) {
    return true;
  }
  if (IsServiceNumber(number) || IsPartCode(number)) return true;
  // DS-160, SHA-256, CA-125: a form's, a hash's or a marker's number after its letters and a dash
  if (before == U'-' && IsLetter(Before(number.begin - 1)) && IsLetter(Before(number.begin - 2)) &&
      digits.size() >= 3 && !IsLetter(At(number.end)) && At(number.end) != U'/') {  // (LGJ-240/30 a cross-section)
    return true;
  }
  // 315晚会: the consumers' day of 15 March, by its digits (3·15 is read as a date)
  if (digits == "315" && (Follows(number.end, U"晚会") || Follows(number.end, U"消费"))) return true;
  // 360全景, 360安全卫士: the name of the camera's all-round view and of the company (360度 is an angle)
  if (digits == "360" && (Follows(number.end, U"全景") || Follows(number.end, U"安全") ||
                          Follows(number.end, U"浏览器") || Follows(number.end, U"公司") || Follows(number.end, U"搜索"))) {
    return true;
  }
  // 23款宝马X3, 24款Model Y: a car's model year by its last two digits, before a make or a model's
  // letters and number (有23款游戏, 23款App and 共有23款SUV count kinds)
  const bool model_after = IsLetter(At(number.end + 1)) &&
                           (IsDigit(At(number.end + 2)) || IsDigit(At(number.end + 3)) || Follows(number.end + 1, U"Model"));
  if (digits.size() == 2 && (digits[0] == '1' || digits[0] == '2') && Follows(number.end, U"款") &&
      (model_after || StartsWithAny(number.end + 1, kCarMakes)) &&
      U"有共及近约"sv.find(Before(number.begin)) == std::u32string_view::npos) {
    return true;
  }
  // 直播间号：123 456 789: a number after a label ending in 号, and the groups after it
  const std::size_t label = SkipFillersBack(number.begin);
  // (门牌号是17栋 and a lottery's 07 14 21 are numbers of two digits; 抢到的号是 256 a queue's)
  const bool labelled = label < number.begin && Before(label) == U'号' && IsHan(Before(label - 1)) &&
                        (Before(number.begin) == U':' || Before(number.begin) == U' ' || digits.size() >= 5) &&
                        !Precedes(number.begin, U"是 ") && !Precedes(label + 1, U"是");
  if (digits.size() >= 3 && labelled && !AmountFollows(number)) {
    return true;
  }
  if (digits.size() >= 3 && before == U' ' && IsDigit(Before(number.begin - 1)) && !AmountFollows(number)) {
    std::size_t previous = DigitsBegin(number.begin - 1);
    if (previous >= 2 && number.begin - 1 - previous >= 3 && Before(previous) != U'.' &&
        IsCode(ParseNumber(previous))) {
      return true;
    }
  }
  // 国家自然科学基金项目（72073045）: a project's or a grant's number in brackets after its name
  // (人口（14000000）and 奖金（3000000）are round amounts)
  if (digits.size() >= 7 && Before(number.begin) == U'(' && At(number.end) == U')' &&
      IsHan(Before(number.begin - 1)) && !digits.ends_with("000")) {
    return true;
  }
  // 2020YFB1708000: a code opening with a year, capitals and more digits after it
  if (digits.size() == 4 && IsLetter(At(number.end)) && IsLetter(At(number.end + 1))) {
    std::size_t k = number.end;
    while (IsLetter(At(k))) ++k;
    if (DigitAt(k) && DigitsEnd(k) - k >= 3) return true;
  }
  // 5号楼1单元302: a room after the building's entrance
  if ((digits.size() == 3 || digits.size() == 4) && Precedes(number.begin, U"单元") &&
      IsDigit(Before(number.begin - 2)) && !AmountFollows(number)) {
    return true;
  }
  // 沪金2406合约: a futures contract by its year and month
  if (digits.size() == 4 && Follows(number.end, U"合约")) return true;
  // 车次：G 1234: a train's or a flight's letter, a space, its number, after the code's name
  if (before == U' ' && IsLetter(Before(number.begin - 1)) && !IsLetter(Before(number.begin - 2)) &&
      EndsWithAny(SkipFillersBack(number.begin - 2), kCodeWords) && !AmountFollows(number)) {
    return true;
  }
  // 3教201: a room in a teaching building, by the building's number
  if ((digits.size() == 3 || digits.size() == 4) && before == U'教' && IsDigit(Before(number.begin - 1))) return true;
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
  // A code word just before, perhaps with a colon, a space or 是 between: 电话：010... (but
  // 账户1200万户 and 账户12个月 count, and 手机12GB measures)
  std::size_t unit_end = 0;
  // 麒麟9000S, 天玑9000: a chip's round thousands are said as a number (天玑9300 is a code)
  const bool round_chip = number.integer.size() == 4 && number.integer.substr(1) == "000" &&
                          (Precedes(SkipFillersBack(number.begin), U"麒麟") ||
                           Precedes(SkipFillersBack(number.begin), U"天玑"));
  const bool named = EndsWithAny(SkipFillersBack(number.begin), kCodeWords) ||
                     EndDigitsNamedBefore(SkipFillersBack(number.begin));
  return named && !IsCounted(number) && !round_chip &&
         U"万亿多余月日年栋幢"sv.find(At(number.end)) == std::u32string_view::npos &&
         UnitAt(number.end, number, unit_end) == nullptr;
}

bool Normalizer::InDashedCode(const Number& number) const {
  const auto in_code = [](char32_t c) { return IsDigit(c) || (c >= U'A' && c <= U'Z') || c == U'-'; };
  std::size_t begin = number.begin;
  while (begin > 0 && in_code(view_[begin - 1])) --begin;
  std::size_t end = number.end;
  while (end < view_.size() && in_code(view_[end])) ++end;
  if (IsLetter(Before(begin)) || IsLetter(At(end)) || At(end) == U'.') return false;
  // Capitals first, two at least, then groups between dashes, three at least (ZB-2024-0387 is
  // read by the rule of dashed codes already).
  const std::u32string_view code(view_.data() + begin, end - begin);
  std::size_t letters = 0;
  while (letters < code.size() && IsLetter(code[letters])) ++letters;
  return letters >= 2 && std::count(code.begin(), code.end(), U'-') >= 3 &&
         (Before(number.begin) == U'-' || At(number.end) == U'-');
}

std::optional<std::size_t> Normalizer::TryPatentNumber(std::size_t i) {
  // CN202310123456.7, ZL202120345678.9: a patent's number and its check digit after a point.
  if (!(Precedes(i, U"CN") || Precedes(i, U"ZL")) || IsLetter(Before(i - 2))) return std::nullopt;
  const std::size_t digits_end = DigitsEnd(i);
  if (digits_end - i < 12) return std::nullopt;
  Emit(DigitByDigit(Digits(i, digits_end)));
  const char32_t check = At(digits_end + 1);
  if (At(digits_end) != U'.' || !(IsDigit(check) || check == U'X') || IsLetter(At(digits_end + 2)) ||
      DigitAt(digits_end + 2)) {
    return digits_end;
  }
  Emit("点");
  if (IsDigit(check)) Emit(DigitByDigit(Digits(digits_end + 1, digits_end + 2)));
  else EmitOriginal(digits_end + 1);
  return digits_end + 2;
}

bool Normalizer::IsSecuritiesCode(const Number& number) const {
  const std::string& digits = number.integer;
  if (digits.size() != 6 || AmountFollows(number) || IsDigit(Before(number.begin)) ||
      EndsWithAny(number.begin, kAmountWordsBefore) ||
      std::none_of(kSecuritiesCodePrefixes.begin(), kSecuritiesCodePrefixes.end(),
                   [&](std::string_view prefix) { return digits.starts_with(prefix); })) {
    return false;
  }
  return SentenceHoldsAny(number.begin, number.end, kMarketWords);
}

bool Normalizer::IsCodePrefix(const Number& number) const {
  // 以688开头, 以300或301开头, 138、139打头的号码: the first digits of codes, said one by one
  // (年龄以20开头 and 体重以50开头 count)
  if (number.integer.size() < 2) return false;
  std::size_t k = number.end;
  while (!Follows(k, U"开头") && !Follows(k, U"打头")) {
    if (U"或、和/"sv.find(At(k)) == std::u32string_view::npos || !DigitAt(k + 1)) return false;
    k = DigitsEnd(k + 1);
  }
  return SentenceHoldsAny(number.begin, number.end, kCodeWords) ||
         SentenceHoldsAny(number.begin, number.end, kMarketWords) ||
         SentenceHoldsAny(number.begin, number.end, kCodedThings);
}

bool Normalizer::EndDigitsNamedBefore(std::size_t i) const {
  // 后四位, 末4位, 前三位: so many digits at one end of a longer number.
  if (!Precedes(i, U"位") || i < 3) return false;
  const char32_t count = view_[i - 2];
  if (!(count >= U'2' && count <= U'8') && U"二两三四五六七八"sv.find(count) == std::u32string_view::npos) {
    return false;
  }
  return U"前后末"sv.find(view_[i - 3]) != std::u32string_view::npos;
}

bool Normalizer::IsAnswerOption(const Number& number) const {
  const std::size_t letter = number.begin - 2;
  const auto option_mark = [&](std::size_t k) {
    return At(k) >= U'A' && At(k) <= U'F' && At(k + 1) == U'.' && !IsLetter(Before(k)) &&
           !IsDigit(Before(k));
  };
  if (number.begin < 2 || !option_mark(letter)) return false;
  if (AmountFollows(number)) return true;
  // (the other options on the line, within reach: A.360  B.480)
  constexpr std::size_t kReach = 40;
  const std::size_t from = letter >= kReach ? letter - kReach : 0;
  for (std::size_t k = from; k < view_.size() && k < letter + kReach; ++k) {
    if (view_[k] == U'\n') {
      if (k > letter) break;
      continue;
    }
    if (k != letter && option_mark(k) && DigitAt(k + 2)) return true;
  }
  return false;
}

bool Normalizer::AmountFollows(const Number& number) const {
  std::size_t unit_end = 0;
  return At(number.end) == U'%' || At(number.end) == U'‰' || IsCounted(number) || IsMoney(number) ||
         UnitAt(number.end, number, unit_end) != nullptr ||
         U"万亿多余年"sv.find(At(number.end)) != std::u32string_view::npos;
}

bool Normalizer::IsModelAfterName(const Number& number) const {
  const std::string& digits = number.integer;
  if (digits.size() < 3 || number.grouped || !number.fraction.empty()) return false;
  // A round number is said as one: Top 100, Windows 2000, HDR 400.
  if (digits.find_first_not_of('0', 1) == std::string::npos) return false;
  std::size_t k = number.begin;
  if (Before(k) != U' ') return false;
  --k;
  // XPS 13 9340: the size between the series and the model.
  if (IsDigit(Before(k))) {
    const std::size_t size_end = k;
    k = DigitsBegin(k);
    if (size_end - k > 2 || Before(k) != U' ') return false;
    --k;
  }
  // A name begins with a capital (RTX, Build, Office); over 1500 users is English prose.
  std::size_t word = k;
  while (word > 0 && IsLetter(view_[word - 1])) --word;
  if (word == k || view_[word] < U'A' || view_[word] > U'Z') return false;
  const std::u32string_view name(view_.data() + word, k - word);
  if (ModelSuffixAt(number.end)) return true;
  // (Pro Max 256G and 1T name a size of storage)
  if (At(number.end) == U'G' || At(number.end) == U'T') return false;
  if (AmountFollows(number)) return false;
  const auto listed = [&](const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // GB/T 7714, YY/T 0287: a standard of a trade's letters, recommended
  const bool standard = name == U"T" && Before(word) == U'/' && IsLetter(Before(word - 1));
  if (name == U"ISO" && std::find(kFilmSpeeds.begin(), kFilmSpeeds.end(), digits) != kFilmSpeeds.end()) {
    return false;
  }
  if (listed(kModelSeries) || standard) return true;
  // Boeing 737, Xbox 360: a maker's model (Nike 1299 and AirPods Pro 1899, by their nines, are prices)
  if (listed(kModelBrands) && digits.back() != '9') return true;
  // Office 2021, CES 2024: a product or an event of a year.
  const bool acronym = name.size() >= 3 && std::all_of(name.begin(), name.end(), [](char32_t c) {
                         return c >= U'A' && c <= U'Z';
                       });
  return digits.size() == 4 && IsRecentYear(digits) &&
         (listed(kYearNamedProducts) || (acronym && !listed(kCurrencyCodes) && !listed(kScoreNames)));
}

bool Normalizer::ModelSuffixAt(std::size_t i) const {
  std::size_t end = i;
  while (IsLetter(At(end))) ++end;
  const std::u32string_view letters(view_.data() + std::min(i, view_.size()), end - i);
  // (156U/L is a lab value per litre: a unit, no suffix)
  return !DigitAt(end) && At(end) != U'/' &&
         std::find(kModelSuffixes.begin(), kModelSuffixes.end(), letters) != kModelSuffixes.end();
}

bool Normalizer::IsTitleNumber(const Number& number) const {
  if (number.integer.size() != 4 || number.grouped || !number.fraction.empty()) return false;
  constexpr std::size_t kReach = 24;
  std::size_t open = number.begin;
  while (open > 0 && number.begin - open < kReach && view_[open - 1] != U'《' && view_[open - 1] != U'》') {
    --open;
  }
  std::size_t close = number.end;
  while (close < view_.size() && close - number.end < kReach && view_[close] != U'》' &&
         view_[close] != U'《') {
    ++close;
  }
  return Before(open) == U'《' && At(close) == U'》' && !AmountFollows(number);
}

bool Normalizer::IsNamedNumber(const Number& number) const {
  const std::string& digits = number.integer;
  const char32_t before = Before(number.begin);
  if (IsDigit(before) || before == U'.' || DigitAt(number.end)) return false;
  for (const std::u32string_view name : kNamesWithNumbers) {
    const std::size_t offset = std::find_if(name.begin(), name.end(), IsDigit) - name.begin();
    std::size_t end = offset;
    while (end < name.size() && IsDigit(name[end])) ++end;
    const bool same = end - offset == digits.size() &&
                      std::equal(digits.begin(), digits.end(), name.begin() + offset);
    if (same && number.begin >= offset && Follows(number.begin - offset, name)) return true;
  }
  // (第996名, 996元 and 996个 are numbers)
  return digits == "996" && before != U'第' && !IsLetter(before) && !IsLetter(At(number.end)) &&
         !AmountFollows(number);
}

bool Normalizer::ProductSuffixAt(std::size_t i) const {
  return At(i) == U'X' && DigitAt(i + 1) && At(i + 2) >= U'A' && At(i + 2) <= U'Z' &&
         !IsLetter(At(i + 3)) && !DigitAt(i + 3);
}

bool Normalizer::IsLongitude(const Number& number) const {
  // E116°23′: a longitude after its letter, read as N39°54′ is (no model's number).
  const char32_t letter = Before(number.begin);
  return (letter == U'E' || letter == U'W') && !IsLetter(Before(number.begin - 1)) &&
         At(number.end) == U'°';
}

bool Normalizer::IsPartCode(const Number& number) const {
  const std::string& digits = number.integer;
  if (!number.fraction.empty() || number.grouped || AmountFollows(number)) return false;
  // A lithium cell's size: 18650锂电池, 这节18650电池, 4节18650.
  if (std::find(kCellSizes.begin(), kCellSizes.end(), digits) != kCellSizes.end() &&
      (Before(number.begin) == U'节' || StartsWithAny(number.end, kCellWords) ||
       Behind(number.begin, 8).find(U"电池") != std::u32string_view::npos)) {
    return true;
  }
  // A film's format: 135胶卷, 120胶卷.
  if ((digits == "135" || digits == "120") && StartsWithAny(number.end, kFilmWords)) return true;
  // A capacitor's code of three digits: 电容上印着104, 瓷片电容104和103.
  if (digits.size() != 3 || IsDigit(Before(number.begin))) return false;
  const std::u32string_view behind = Behind(SkipFillersBack(number.begin), 6);
  if (behind.ends_with(U"电容") || behind.ends_with(U"瓷片") || behind.ends_with(U"印着") ||
      behind.ends_with(U"标着")) {
    return true;
  }
  // the next of a list of them
  const char32_t joint = Before(number.begin);
  if (U"和、或/"sv.find(joint) == std::u32string_view::npos || number.begin < 4 ||
      DigitsEnd(number.begin - 4) != number.begin - 1 || IsDigit(Before(number.begin - 4))) {
    return false;
  }
  return IsPartCode(ParseNumber(number.begin - 4));
}

bool Normalizer::IsServiceNumber(const Number& number) const {
  const std::string& digits = number.integer;
  const char32_t before = Before(number.begin);
  const bool counting = U"人余多万"sv.find(At(number.end)) != std::u32string_view::npos;
  // 618年中大促, 211限时达, 88VIP: a shop's festival, its delivery, its membership
  if ((digits == "618" && Follows(number.end, U"年中")) || (digits == "211" && Follows(number.end, U"限时达")) ||
      (digits == "88" && Follows(number.end, U"VIP"))) {
    return true;
  }
  if (IsCounted(number) || IsMoney(number) || counting || before == U'第' || before == U'共' ||
      before == U'约' || IsDigit(At(number.end))) {
    return false;
  }
  if (std::find(kServiceNumbers.begin(), kServiceNumbers.end(), digits) != kServiceNumbers.end()) {
    return true;
  }
  const auto emergency = [](std::string_view d) {
    return std::find(kEmergencyNumbers.begin(), kEmergencyNumbers.end(), d) != kEmergencyNumbers.end();
  };
  // 拨打120或110: the second of a pair of emergency numbers called (限速120或110 are speeds).
  if (U"或、和"sv.find(before) != std::u32string_view::npos && number.begin >= 4 &&
      emergency(Digits(number.begin - 4, number.begin - 1)) && !IsDigit(Before(number.begin - 4)) &&
      EndsWithAny(SkipFillersBack(number.begin - 4), kEmergencyBefore) && emergency(digits)) {
    return true;
  }
  // 投诉请拨12328, 客服热线95530: a public service's or a bank's five-digit line
  if (digits.size() == 5 && (digits.starts_with("123") || digits.starts_with("95")) &&
      !AmountFollows(number) && SentenceHoldsAny(number.begin, number.end, kCallWords)) {
    return true;
  }
  // 紧急联系电话：110、120、119、122: a list of emergency numbers after the first, read as one
  if (emergency(digits) && U"、或和/"sv.find(before) != std::u32string_view::npos) {
    std::size_t first = number.begin;
    while (first >= 4 && U"、或和/"sv.find(Before(first)) != std::u32string_view::npos &&
           emergency(Digits(first - 4, first - 1)) && !IsDigit(Before(first - 4))) {
      first -= 4;
    }
    if (first < number.begin && (EndsWithAny(SkipFillersBack(first), kEmergencyBefore) ||
                                 EndsWithAny(SkipFillersBack(first), kCodeWords))) {
      return true;
    }
  }
  if (!emergency(digits)) return false;
  // 喂，110吗？: on the line to it
  if (Behind(number.begin, 4).find(U'喂') != std::u32string_view::npos) return true;
  if (EndsWithAny(SkipFillersBack(number.begin), kEmergencyBefore) ||
      StartsWithAny(number.end, kEmergencyAfter)) {
    return true;
  }
  // 拨打了120。, 拨打了120后: dialled, where nothing after the number counts it.
  return before == U'了' && EndsWithAny(number.begin - 1, kEmergencyBefore) &&
         (!IsHan(At(number.end)) || At(number.end) == U'后' || At(number.end) == U'时') &&
         !IsLetter(At(number.end));
}

bool Normalizer::IsPlateNumber(const Number& number) const {
  std::size_t k = number.begin;
  if (Before(k) == U'·' || Before(k) == U'•' || Before(k) == U' ' || Before(k) == U'-') --k;
  return number.integer.size() >= 4 && number.integer.size() <= 5 && number.fraction.empty() &&
         Before(k) >= U'A' && Before(k) <= U'Z' && k >= 2 &&
         kPlateProvinces.find(view_[k - 2]) != std::u32string_view::npos;
}

bool Normalizer::ScreenAround(std::size_t begin, std::size_t end) const {
  // 屏幕为6.82", 6.82"大屏: a screen just before the size, or just after it
  constexpr std::size_t kReach = 4;
  for (std::size_t k = begin; k > 0 && begin - k < kReach; --k) {
    if (StartsWithAny(k - 1, kScreens)) return true;
  }
  for (std::size_t k = end; k < end + kReach && k < view_.size(); ++k) {
    if (StartsWithAny(k, kScreens)) return true;
  }
  return false;
}

bool Normalizer::IsMoney(const Number& number) const {
  return CurrencyBySign(PreviousSolid(number.begin)) != nullptr || Follows(number.end, U"块") ||
         std::any_of(kCurrencies.begin(), kCurrencies.end(),
                     [&](const Currency& c) { return Follows(number.end, c.written); });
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

bool Normalizer::IsYear(const Number& number) const {
  if (!number.fraction.empty() || number.grouped) return false;
  const std::size_t digits = number.integer.size();
  const std::size_t year_at = At(number.end) == U' ' ? number.end + 1 : number.end;
  const bool before_year = At(year_at) == U'年';
  // 2024 年 too, 2026赛季, 2025财年, 2026届; 2024元 and 300年 (a span of years) stay numbers.
  if (digits == 4) {
    if (CountsYearsBeforeNow(number.begin)) return false;
    const bool recent = IsRecentYear(number.integer);
    // （2023）京0105民初123号: a case's year in brackets
    // (（2000）米 and （1999）元 are amounts to fill in)
    const bool bracketed = (Before(number.begin) == U'(' && At(number.end) == U')') ||
                           (Before(number.begin) == U'〔' && At(number.end) == U'〕') ||
                           (Before(number.begin) == U'[' && At(number.end) == U']');
    if (recent && bracketed) {
      const std::size_t after_bracket = number.end + 1;
      const char32_t next = At(after_bracket);
      if (next == U'年') return true;
      const bool amount = StartsWithAny(after_bracket, kMeasureWords) || next == U'多' ||
                          std::any_of(kCurrencies.begin(), kCurrencies.end(), [&](const Currency& c) {
                            return Follows(after_bracket, c.written);
                          });
      if ((IsHan(next) || IsLetter(next) || IsDigit(next)) && !amount) return true;
    }
    if (before_year && IsLengthOfYears(number, year_at)) return false;
    // (有2000款游戏 counts kinds)
    const bool counting = U"有共近超约上多余"sv.find(Before(number.begin)) != std::u32string_view::npos ||
                          Follows(number.end, U"级台") || Follows(number.end, U"级阶") ||  // (2000级台阶)
                          (Follows(number.end, U"级") &&
                           U"到升满练达"sv.find(Before(number.begin)) != std::u32string_view::npos);  // (练到2000级)
    return before_year || YearListFollows(number.end) || StartsWithAny(number.end, kAfterYears) ||
           (recent && !counting && StartsWithAny(number.end, kAfterRecentYears)) ||
           (recent && !counting && EventNameFollows(number)) ||
           IsBrokersYear(number) || IsCitationYear(number) || IsPublicationYear(number);
  }
  if (digits == 3) {
    if (!before_year) return false;
    if (Precedes(number.begin, U"公元") || Precedes(number.begin, U"公元前")) return true;
    // 从公元220年延续到280年: the end of a span whose start is a year of the era
    if (!Precedes(number.begin, U"到") && !Precedes(number.begin, U"至")) return false;
    const std::u32string_view before = Behind(number.begin, 16);
    const std::size_t era = before.rfind(U"公元");
    if (era == std::u32string_view::npos ||
        before.substr(era).find_first_of(U"。！？!?\n") != std::u32string_view::npos) {
      return false;
    }
    const std::size_t era_at = number.begin - before.size() + era;
    return DigitAt(era_at + (Follows(era_at, U"公元前") ? 3 : 2));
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
  // 我是99年的。: born that year (产权是70年的 is a span)
  const bool of_someone = Before(number.begin) == U'是' && number.begin >= 2 &&
                          (U"我你他她"sv.find(Before(number.begin - 1)) != std::u32string_view::npos ||
                           (number.begin >= 3 && U"我你他她"sv.find(Before(number.begin - 2)) !=
                                                     std::u32string_view::npos));
  if (of_someone && std::stoi(number.integer) >= 30 && At(after) == U'的' && !IsHan(At(after + 1)) &&
      !IsLetter(At(after + 1)) && !IsDigit(At(after + 1))) {
    return true;
  }
  // 99年我上大学, 在98年他去了深圳: a year opening the clause, before who did what (10年我们一起
  // 走过, 30年我们 and 过去50年我们 count years: round numbers are spans).
  const char32_t opener = Before(number.begin);
  const bool opens_clause = opener == 0 || U" ,.;:!?，。；：！？、在从到于"sv.find(opener) !=
                                               std::u32string_view::npos;
  if (opens_clause && std::stoi(number.integer) >= 60 && number.integer.back() != '0' &&
      U"我你他她咱它"sv.find(At(after)) != std::u32string_view::npos) {
    return true;
  }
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

bool Normalizer::EventNameFollows(const Number& number) const {
  // 2024北京马拉松, 2024巴黎奥运会: the year of an event, its place between (2024人参加马拉松
  // counts people)
  if (!IsHan(At(number.end)) || AmountFollows(number)) return false;
  constexpr std::size_t kReach = 10;
  std::size_t end = number.end;
  while (end < view_.size() && end - number.end < kReach && IsHan(view_[end])) ++end;
  const std::u32string_view name = std::u32string_view(view_).substr(number.end, end - number.end);
  return std::any_of(kEventWords.begin(), kEventWords.end(),
                     [&](std::u32string_view word) { return name.find(word) != std::u32string_view::npos; });
}

bool Normalizer::IsExamSubjectCode(const Number& number) const {
  if (number.integer.size() != 3 || !number.fraction.empty() || IsDigit(Before(number.begin)) ||
      IsLetter(Before(number.begin)) || AmountFollows(number)) {
    return false;
  }
  return EndsWithAny(SkipFillersBack(number.begin), kExamSubjectWords) ||
         Follows(number.end, U"统考");
}

bool Normalizer::IsUniversityProgramme(const Number& number) const {
  const std::string& digits = number.integer;
  if ((digits != "985" && digits != "211") || !number.fraction.empty() ||
      IsDigit(Before(number.begin)) || IsLetter(Before(number.begin)) ||
      Before(number.begin) == U'第' || Before(number.begin) == U'.') {
    return false;
  }
  if (StartsWithAny(number.end, kUniversityWords)) return true;
  // 985/211, 985、211, 211和985: the two named together.
  const std::u32string_view other = digits == "985" ? U"211"sv : U"985"sv;
  for (const std::u32string_view separator : {U"/"sv, U"、"sv, U"和"sv, U"或"sv, U"及"sv}) {
    const std::size_t next = number.end + separator.size();
    if (Follows(number.end, separator) && Follows(next, other) && !DigitAt(next + 3)) return true;
    const std::size_t previous = number.begin - std::min(number.begin, separator.size());
    if (Precedes(number.begin, separator) && previous >= 3 && Precedes(previous, other) &&
        !IsDigit(Before(previous - 3))) {
      return true;
    }
  }
  return false;
}

bool Normalizer::IsOpenLifeYear(const Number& number) const {
  // 张三（1990—）: an author's year of birth, the dash open to the years still to come.
  if (number.integer.size() != 4 || !number.fraction.empty() || !IsRecentYear(number.integer) ||
      Before(number.begin) != U'(' || At(number.end) != U'-') {
    return false;
  }
  std::size_t close = number.end + 1;
  while (At(close) == U' ') ++close;
  return At(close) == U')';
}

std::optional<std::size_t> Normalizer::TryEraSpan(std::size_t i) {
  // 前475—前221年, 公元前206年-公元8年, 唐朝（618—907年）: a span of years, a dynasty's or
  // before the era, each side read as a year alone is (四位 digit by digit, 公元前二零六年,
  // 前二百二十一年, not 两百), with 到 between.
  const std::size_t first_end = DigitsEnd(i);
  if (first_end - i > 4 || IsDigit(Before(i)) || Before(i) == U'.') return std::nullopt;
  const bool first_year = At(first_end) == U'年';
  const std::size_t dash = first_year ? first_end + 1 : first_end;
  if (At(dash) != U'-') return std::nullopt;
  std::u32string_view prefix;
  for (const std::u32string_view era : {U"公元前"sv, U"公元"sv, U"前"sv}) {
    if (Follows(dash + 1, era)) {
      prefix = era;
      break;
    }
  }
  const std::size_t second = dash + 1 + prefix.size();
  const std::size_t second_end = DigitsEnd(second);
  if (second_end == second || second_end - second > 4 || At(second_end) != U'年') return std::nullopt;
  const int from = std::stoi(Digits(i, first_end));
  const int to = std::stoi(Digits(second, second_end));
  const bool before_era = Precedes(i, U"前");
  const bool second_before_era = prefix == U"前" || prefix == U"公元前";
  // Before the era the years count down, after it up; a span may run from one into the other.
  const bool ordered = before_era ? (!second_before_era || from > to) : (!second_before_era && from < to);
  // (前3-5年 counts the first years; 距今约5300—4300年 is how long ago)
  const bool era = before_era && (!prefix.empty() || first_end - i >= 3);
  const auto of_era = [&](std::size_t begin) { return Precedes(begin, U"公元") || Precedes(begin, U"公元前"); };
  const bool dynasty = first_end - i >= 2 &&
                       ((Before(i) == U'(' && At(second_end + 1) == U')') || Precedes(i, U"朝") ||
                        (of_era(i) && first_year));
  if (!ordered || !(era || dynasty)) return std::nullopt;
  // Both sides alike: a side of three digits goes digit by digit beside one of four or one
  // after 公元 (公元618年—907年 六一八年到九零七年, 960年—1127年 九六零年到一一二七年).
  const bool by_digits = first_end - i == 4 || second_end - second == 4 || of_era(i) || of_era(second);
  const auto year = [&](std::size_t begin, std::size_t end) {
    const std::string digits = Digits(begin, end);
    return digits.size() == 4 || (digits.size() == 3 && by_digits) ? DigitByDigit(digits)
                                                                   : Cardinal(digits);
  };
  Emit(year(i, first_end));
  if (first_year) Emit("年");
  Emit("到");
  for (const char32_t c : prefix) AppendUtf8(out_, c);
  Emit(year(second, second_end));
  Emit("年");
  return second_end + 1;
}

namespace {

// Digits in pairs or more of the same (44, 334455, 333444): pairs and triples of cards.
bool InSets(std::string_view digits) {
  for (std::size_t k = 0; k < digits.size();) {
    std::size_t run = k;
    while (run < digits.size() && digits[run] == digits[k]) ++run;
    if (run - k < 2) return false;
    k = run;
  }
  return !digits.empty();
}

// Digits from 1 to 9 rising (34567, 147, 258): a straight, or the tiles one waits for.
bool Rising(std::string_view digits) {
  if (digits.size() < 2 || digits.front() == '0') return false;
  return std::adjacent_find(digits.begin(), digits.end(), std::greater_equal<>()) == digits.end();
}

}  // namespace

bool Normalizer::IsCardsOrTiles(const Number& number) const {
  const std::string& digits = number.integer;
  if (!number.fraction.empty() || number.grouped || digits.size() > 12 ||
      IsDigit(Before(number.begin)) || Before(number.begin) == U'.') {
    return false;
  }
  // 顺子34567, 连对334455, 飞机333444, 出了个44: a hand of cards (飞机300架 counts planes).
  const bool hand = InSets(digits) || (Rising(digits) && digits.size() >= 3);
  if (hand && EndsWithAny(SkipFillersBack(number.begin), kCardWords) && !AmountFollows(number)) {
    return true;
  }
  // 333带4 三三三带四, 带44: three of a kind with what it takes along.
  if (InSets(digits) && ((Follows(number.end, U"带") &&
                          (DigitAt(number.end + 1) ||
                           U"一二两单对"sv.find(At(number.end + 1)) != std::u32string_view::npos)) ||
                         (Before(number.begin) == U'带' && IsDigit(Before(number.begin - 1))))) {
    return true;
  }
  // 听147万, 胡36筒, 258做将, 258的对子: mahjong tiles (赢了258万 is money).
  if (!Rising(digits)) return false;
  // (听12万人 is a crowd)
  const bool suit = U"万条筒饼索"sv.find(At(number.end)) != std::u32string_view::npos &&
                    U"元人多余块次个名户张"sv.find(At(number.end + 1)) == std::u32string_view::npos &&
                    EndsWithAny(SkipFillersBack(number.begin), kTileWaits);
  return suit || Follows(number.end, U"做将") || Follows(number.end, U"的对子") ||
         Follows(number.end, U"对子");
}

bool Normalizer::IsBodyWeight(const Number& number) const {
  std::size_t unit_end = 0;
  const Unit* unit = UnitAt(number.end, number, unit_end);
  return number.integer.size() >= 2 && number.integer.size() <= 3 &&
         (Follows(number.end, U"斤") || Follows(number.end, U"公斤") ||
          (unit != nullptr && unit->text == U"kg"));
}

bool Normalizer::IsHeightCentimetres(const Number& number) const {
  // 1米65 一米六五: a height's centimetres after its metre, said digit by digit (1米6 and
  // 1.65米 are read as they stand; 3米65 is no one's height).
  const std::size_t metre = number.begin - std::min<std::size_t>(number.begin, 1);
  if (number.integer.size() != 2 || !number.fraction.empty() || Before(number.begin) != U'米' ||
      (Before(metre) != U'1' && Before(metre) != U'2') || IsDigit(Before(metre - 1)) ||
      Before(metre - 1) == U'.') {
    return false;
  }
  std::size_t unit_end = 0;
  return !DigitAt(number.end) && At(number.end) != U'.' && !IsCounted(number) &&
         UnitAt(number.end, number, unit_end) == nullptr && !Follows(number.end, U"厘米");
}

bool Normalizer::IsSecondHandGrade(const Number& number) const {
  // 成色95新, 99新的相机: how near to new a second-hand thing is, in tenths and hundredths
  // (九五新); 2024新款 and 99新品 are other words.
  if (number.integer.size() != 2 || !number.fraction.empty() || number.integer[0] < '7' ||
      !Follows(number.end, U"新") || IsDigit(Before(number.begin)) || Before(number.begin) == U'.') {
    return false;
  }
  const char32_t next = At(number.end + 1);
  return !IsHan(next) || U"的左以无带机成可"sv.find(next) != std::u32string_view::npos;
}

bool Normalizer::IsBrokersYear(const Number& number) const {
  // 2025E, 2023A: a year of this century and a letter for an estimate or an actual figure
  // (2000A is a current).
  const int year = std::stoi(number.integer);
  const char32_t mark = At(number.end);
  return year > 2000 && year < 2040 && (mark == U'E' || mark == U'A') &&
         !IsLetter(At(number.end + 1)) && !IsDigit(At(number.end + 1)) &&
         !IsLetter(Before(number.begin));
}

bool Normalizer::CountsYearsBeforeNow(std::size_t begin) const {
  std::size_t k = begin;
  // (the second of a span: 距今约7000-5000年, 距今约4800年至3000年)
  if (k >= 2 && U"至到~-"sv.find(Before(k)) != std::u32string_view::npos) {
    const std::size_t first_end = Before(k - 1) == U'年' ? k - 2 : k - 1;
    if (IsDigit(Before(first_end))) {
      for (k = first_end; IsDigit(Before(k)); --k) {}
    }
  }
  for (std::u32string_view filler : {U"大约"sv, U"约"sv, U"已有"sv, U"已"sv, U"近"sv}) {
    if (Precedes(k, filler)) {
      k -= filler.size();
      break;
    }
  }
  return Precedes(k, U"距今");
}

bool Normalizer::IsLengthOfYears(const Number& number, std::size_t year_at) const {
  const std::size_t after = year_at + 1;
  if (Follows(after, U"之久")) return true;
  const bool recent = IsRecentYear(number.integer);
  // Round hundreds are spans far more often than years (持续了1300年, 经历了1840年的鸦片战争).
  const bool round = number.fraction.empty() && number.integer.ends_with("00");
  const bool having = EndsWithAny(number.begin, kHavingYears);
  // 5000年的历史, 已有1400年历史。: history as long as that; 有1400年历史的古城 too, but
  // 研究1840年历史的学者, 2024年历史类 and 2008年的历史性时刻 name a year.
  bool history = false;
  bool history_of = false;  // 年历史的 and a noun
  for (std::u32string_view kind : kHistories) {
    if (At(after) == U'的' && Follows(after + 1, kind)) history = true;
    if (!Follows(after, kind)) continue;
    const char32_t next = At(after + kind.size());
    if (!IsHan(next) || next == U'了') history = true;
    if (next == U'的') history_of = true;
  }
  // A year of the last two centuries needs a word of having before it (已有2000年历史).
  if (history) return having || (round && !recent);
  if (history_of) return having && !recent;
  // 放了3000年, 存在了1362年, 半衰期约为5730年: how long something lasted or lasts (到了2000年
  // and 进入了2024年 reach a year, and 经过了2020年的疫情 names one)
  if ((EndsWithAny(number.begin, kLastedYears) || Behind(number.begin, 6).find(U"半衰期") != std::u32string_view::npos) &&
      !Follows(after, U"以来") && !Follows(after, U"时") &&
      // (经过了2008年金融危机 and 保存了2019年的照片 name a year; 放了2000年都不坏 and 流传了2000年的
      // 传统 count them)
      !(recent && IsHan(At(after)) && U"都了之以多左还仍也就才"sv.find(At(after)) == std::u32string_view::npos &&
        !(round && At(after) == U'的'))) {
    return true;
  }
  if (recent || !round) return false;
  // 约1000年前: years ago (在2100年前, 公元1500年前 and 1500年前后 name a year)
  if (Follows(after, U"前")) return !Follows(after, U"前后") && !EndsWithAny(number.begin, kBeforeAYear);
  // 持续了1300年 (延续了1600年以来, 达1700年时 name a year)
  return EndsWithAny(number.begin, kBeforeLengthsOfYears) && !StartsWithAny(after, kAfterAYear);
}

bool Normalizer::IsPublicationYear(const Number& number) const {
  // 本书出版于2019。, 科学出版社, 2018: 112-115.: the year a work came out (出版于2019年 has its 年)
  if (!IsRecentYear(number.integer) || AmountFollows(number)) return false;
  const char32_t after = At(number.end);
  const bool ends = after == 0 || U"。，,;；:：.)）"sv.find(after) != std::u32string_view::npos;
  if (ends && EndsWithAny(SkipFillersBack(number.begin), kPublishedIn)) return true;
  return (PreviousSolid(number.begin) == U',' || PreviousSolid(number.begin) == U'，') &&
         (after == U':' || after == U'.') &&
         Behind(number.begin, 12).find(U"出版社") != std::u32string_view::npos;
}

bool Normalizer::IsCitationYear(const Number& number) const {
  if (PreviousSolid(number.begin) != U',' || At(number.end) != U',') return false;
  if (!IsRecentYear(number.integer) && !number.integer.starts_with("18")) return false;
  // The volume, its issue in brackets if any, and a colon before the pages.
  const std::size_t volume = SolidAt(number.end + 1);
  std::size_t end = DigitsEnd(volume);
  if (end == volume) return false;
  if (At(end) == U'(') {
    const std::size_t issue_end = DigitsEnd(end + 1);
    if (issue_end == end + 1 || At(issue_end) != U')') return false;
    end = issue_end + 1;
  }
  return At(end) == U':' && IsDigit(NextSolid(end + 1));
}

bool Normalizer::IsYearRange(const Number& first, const Number& second) const {
  if (CountsYearsBeforeNow(first.begin)) return false;  // 距今约7000-5000年
  if (StartsWithAny(second.end, kAfterYears)) return true;
  const int from = std::stoi(first.integer);
  const int to = std::stoi(second.integer);
  return from >= 1000 && from < to && to - from <= 120 && Before(first.begin) == U'(' &&
         At(second.end) == U')';  // full-width brackets are folded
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
  std::size_t end = 0;
  if (const auto scaled_end = TryScaledAmount(start, negative)) {
    end = *scaled_end;
  } else {
    end = NumberAt(start, negative, true);
  }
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

std::optional<std::size_t> Normalizer::TryScaledAmount(std::size_t i, bool negative) {
  const Number number = ParseNumber(i);
  std::size_t scale = 0;  // the power of ten of the letter
  switch (At(number.end)) {
    case U'K': case U'k': scale = 3; break;
    case U'M': scale = 6; break;
    case U'B': scale = 9; break;
    case U'T': scale = 12; break;
    default: return std::nullopt;
  }
  // (2.5GB and 500MB are sizes; $100MB is no amount of money either)
  if (IsLetter(At(number.end + 1)) || number.integer.size() + scale > kMaxCardinalDigits) {
    return std::nullopt;
  }
  // The digits moved past the point by the scale, exactly (no floating point: 1.25B is
  // 12.5亿, never 12.4999亿), then said in the largest of 万亿, 亿 and 万 they reach.
  std::string digits = number.integer + number.fraction;
  std::size_t point = number.integer.size() + scale;
  if (digits.size() < point) digits.append(point - digits.size(), '0');
  const std::size_t first = std::min(digits.find_first_not_of('0'), point);
  const std::size_t whole_digits = point - first;
  const auto [unit_power, unit] = whole_digits > 12 ? std::pair{12, "万亿"sv}
                                : whole_digits > 8  ? std::pair{8, "亿"sv}
                                : whole_digits > 4  ? std::pair{4, "万"sv}
                                                    : std::pair{0, ""sv};
  point -= unit_power;
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (negative) Emit("负");
  Emit(fraction.empty() ? Cardinal(whole, true) : Decimal(whole, fraction));
  Emit(unit);
  return number.end + 1;
}

std::optional<std::size_t> Normalizer::TryRate(std::size_t i) {
  // A slash after an amount and its unit: 5元/斤 五元每斤, 2次/天, 6.5L/100km, 50mg/kg, and
  // after money, whose unit was said with it: $19.99/月. TCP/IP and and/or have no amount
  // before them.
  if (view_[i] != U'/') return std::nullopt;
  if (WarrantyLimitAt(i)) {
    Emit("或");
    return i + 1;
  }
  // 1.20%/年: a rate per period
  if ((Before(i) == U'%' || Before(i) == U'‰') && i >= 2 && IsDigit(view_[i - 2]) && IsHan(At(i + 1))) {
    Emit("每");
    return i + 1;
  }
  // 0.4mg/d: a dose a day
  if (At(i + 1) == U'd' && !IsLetter(At(i + 2)) && i > 0 && IsLetter(Before(i))) {
    Emit("每日");
    return i + 2;
  }
  std::size_t unit = i;
  while (unit > 0 && i - unit < 4 && (IsHan(view_[unit - 1]) || IsLetter(view_[unit - 1]))) --unit;
  // (58.5 g/mol: a space between the number and its unit)
  const bool spaced = unit > 1 && unit < i && view_[unit - 1] == U' ' && IsDigit(view_[unit - 2]) &&
                      IsLetter(view_[unit]);
  if (unit == 0 || (!IsDigit(view_[unit - 1]) && !spaced)) return std::nullopt;
  if (unit == i) {
    std::size_t amount = i;
    const auto in_amount = [](char32_t c) { return IsDigit(c) || c == U'.' || c == U','; };
    while (amount > 0 && in_amount(view_[amount - 1])) --amount;
    // (USD 100/件: a currency's code before the amount)
    const std::size_t code_end = Before(amount) == U' ' ? amount - 1 : amount;
    const bool currency_code = EndsWithAny(code_end, kCurrencyCodes);
    if (CurrencyBySign(PreviousSolid(amount)) == nullptr && !currency_code) return std::nullopt;
  }
  // 175cm/体重70kg parts two values: a label and its value follow.
  if (IsHan(At(i + 1)) && (DigitAt(i + 2) || (IsHan(At(i + 2)) && DigitAt(i + 3)))) return std::nullopt;
  // 6.5L/100km is per a round amount; 220V/50Hz and 158cm/48kg are two values (a price,
  // 5元/500g, is per whatever follows).
  const std::u32string_view unit_text(view_.data() + unit, i - unit);
  const bool price = unit_text == U"元" || unit_text == U"块" || unit_text.ends_with(U"元");
  if (unit < i && !price && DigitAt(i + 1)) {
    const Number amount = ParseNumber(i + 1);
    const bool round = amount.integer.front() == '1' &&
                       amount.integer.find_first_not_of('0', 1) == std::string::npos;
    // per a length of time or a volume: 0.8kWh/24h, 60km/2h, 100mg/5ml
    std::size_t unit_end = 0;
    const Unit* denominator = UnitAt(amount.end, amount, unit_end);
    const bool per_time_or_volume =
        denominator != nullptr && (denominator->text == U"h" || denominator->text == U"min" ||
                                   denominator->text == U"s" || denominator->text == U"ml" ||
                                   denominator->text == U"mL" || denominator->text == U"L");
    // 3mm/2m: a tolerance, so many millimetres per so many metres
    const bool per_length = (unit_text == U"mm" || unit_text == U"cm") && denominator != nullptr &&
                            denominator->text == U"m";
    // 50MW/100MWh: a storage plant's power and the energy it holds, two values
    const bool power_and_energy = unit_text.ends_with(U"W") && denominator != nullptr &&
                                  denominator->text.ends_with(U"Wh");
    if ((!round && !per_time_or_volume && !per_length) || power_and_energy) return std::nullopt;
  }
  std::size_t end = 0;
  const Unit* per = UnitAt(i + 1, Number{}, end);
  if (per == nullptr && !IsHan(At(i + 1)) && !DigitAt(i + 1)) return std::nullopt;
  Emit("每");
  std::size_t next = i + 1;
  if (per != nullptr) {
    Emit(per->reading);
    next = end;
  }
  return FurtherPer(next);
}

std::size_t Normalizer::FurtherPer(std::size_t i) {
  // A rate per two things, 3.2元/平方米/月 and 300元/月/个: each slash is 每 (每平方米每月),
  // the second as much as the first; so is a middle dot before a period, 2.3元/㎡·月.
  for (int slashes = 0; slashes < 3; ++slashes) {
    std::size_t word_end = i;
    while (word_end < i + 4 && IsHan(At(word_end))) ++word_end;
    const bool dot_before_period = (At(word_end) == U'·' || At(word_end) == U'・') &&
                                   U"月年天日周季"sv.find(At(word_end + 1)) != std::u32string_view::npos &&
                                   At(word_end + 1) != 0;
    if (At(word_end) != U'/' && !dot_before_period) break;
    std::size_t unit_end = 0;
    const Unit* unit = UnitAt(word_end + 1, Number{}, unit_end);
    if (unit == nullptr && !IsHan(At(word_end + 1))) break;
    for (std::size_t k = i; k < word_end; ++k) EmitOriginal(k);
    Emit("每");
    i = word_end + 1;
    if (unit != nullptr) {
      Emit(unit->reading);
      i = unit_end;
    }
  }
  return i;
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

bool Normalizer::WarrantyLimitAt(std::size_t slash) const {
  // 3年/10万公里, 2年/4万公里: the limits of a warranty, one or the other, never a rate.
  if (Before(slash) != U'年' || !IsDigit(Before(slash - 1)) || !DigitAt(slash + 1)) return false;
  std::size_t k = ParseNumber(slash + 1).end;
  if (Follows(k, U"万")) ++k;
  return Follows(k, U"公里") || Follows(k, U"千米") ||
         (Follows(k, U"km") && !IsLetter(At(k + 2)));
}

std::optional<std::size_t> Normalizer::TryOilGrade(const Number& number) {
  // The winter grades are 0W to 25W in fives, the summer grades those of the bottles.
  static constexpr std::array kWinter = {"0"sv, "5"sv, "10"sv, "15"sv, "20"sv, "25"sv};
  static constexpr std::array kSummer = {"8"sv, "16"sv, "20"sv, "30"sv, "40"sv, "50"sv, "60"sv};
  if (!number.fraction.empty() || At(number.end) != U'W' || IsLetter(Before(number.begin)) ||
      std::find(kWinter.begin(), kWinter.end(), number.integer) == kWinter.end()) {
    return std::nullopt;
  }
  const std::size_t summer_begin = At(number.end + 1) == U'-' ? number.end + 2 : number.end + 1;
  if (!DigitAt(summer_begin)) return std::nullopt;
  const Number summer = ParseNumber(summer_begin);
  std::size_t unit_end = 0;
  if (!summer.fraction.empty() || IsLetter(At(summer.end)) ||
      std::find(kSummer.begin(), kSummer.end(), summer.integer) == kSummer.end() ||
      UnitAt(summer.end, summer, unit_end) != nullptr || IsCounted(summer)) {
    return std::nullopt;
  }
  Emit(Cardinal(number.integer));
  Emit("W");
  Emit(Cardinal(summer.integer));
  return summer.end;
}

std::size_t Normalizer::DayLetterAt(const Number& number) const {
  // (连续7 d: journals set the letter apart by a space)
  return At(number.end) == U' ' ? number.end + 1 : number.end;
}

bool Normalizer::IsDaysWrittenD(const Number& number) const {
  const std::size_t d = DayLetterAt(number);
  if (At(d) != U'd' || IsLetter(At(d + 1)) || DigitAt(d + 1) || !number.fraction.empty() ||
      IsLetter(Before(number.begin))) {
    return false;
  }
  // Building: a concrete's or a mortar's curing; medicine and the laboratory: a course of
  // treatment, days after an operation, a culture's days.
  static constexpr std::array kDayWords = {
      U"养护"sv, U"强度"sv, U"龄期"sv, U"混凝土"sv, U"砼"sv, U"浇筑"sv, U"拆模"sv,
      U"浇水"sv, U"砌块"sv, U"砂浆"sv, U"水泥"sv, U"试块"sv, U"连续"sv, U"术后"sv,
      U"每隔"sv, U"给药"sv, U"灌胃"sv, U"培养"sv, U"换液"sv, U"治疗"sv, U"干预"sv,
      U"造模"sv, U"处理"sv, U"注射"sv, U"疗程"sv, U"随访"sv, U"饲养"sv, U"观察"sv, U"用药"sv, U"服药"sv};
  if (Before(number.begin) == U'第' && ClauseEndsAt(d + 1)) return true;
  // (孕12w+3d: the days past the weeks)
  if (Before(number.begin) == U'+' && At(number.begin - 2) == U'w' && DigitAt(number.begin - 3)) return true;
  constexpr std::size_t kReach = 16;
  const std::size_t from = number.begin >= kReach ? number.begin - kReach : 0;
  const std::u32string_view around = std::u32string_view(view_).substr(from, 2 * kReach);
  return std::any_of(kDayWords.begin(), kDayWords.end(), [&](std::u32string_view word) {
    return around.find(word) != std::u32string_view::npos;
  });
}

bool Normalizer::InEyePrescription(std::size_t i) const {
  static constexpr std::array kEyeWords = {U"眼"sv, U"验光"sv, U"散光"sv, U"轴向"sv,
                                           U"轴位"sv, U"球镜"sv, U"柱镜"sv, U"度数"sv};
  const std::u32string_view behind = Behind(i, 30);
  return std::any_of(kEyeWords.begin(), kEyeWords.end(), [&](std::u32string_view word) {
    return behind.find(word) != std::u32string_view::npos;
  });
}

bool Normalizer::IsLensAxis(const Number& number) const {
  // (an A180 alone may be a model's name)
  return Before(number.begin) == U'A' && !IsLetter(Before(number.begin - 1)) &&
         number.integer.size() <= 3 && std::stoi(number.integer) <= 180 &&
         InEyePrescription(number.begin);
}

bool Normalizer::IsPipeSize(const Number& number) const {
  return (Precedes(number.begin, U"DN") || Precedes(number.begin, U"De")) &&
         !IsLetter(Before(number.begin - 2));
}

bool Normalizer::InStarredSize(const Number& number) const {
  if (number.grouped) return false;
  std::size_t end = number.end;
  while (At(end) == U'*' && DigitAt(end + 1)) end = ParseNumber(end + 1).end;
  if (end == number.end && Before(number.begin) != U'*') return false;
  // (the last length names the unit of them all)
  std::size_t unit_end = 0;
  const Unit* unit = UnitAt(end, Number{}, unit_end);
  return (unit != nullptr && std::string_view(unit->reading).ends_with("米")) ||
         Follows(end, U"厘米") || Follows(end, U"毫米") || Follows(end, U"米");
}

bool Normalizer::IsHoursWrittenH(const Number& number) const {
  static constexpr std::array kRoundHours = {"12"sv, "24"sv, "36"sv, "48"sv, "72"sv, "96"sv};
  return At(number.end) == U'H' && !IsLetter(At(number.end + 1)) && !DigitAt(number.end + 1) &&
         number.fraction.empty() && !IsLetter(Before(number.begin)) &&
         std::find(kRoundHours.begin(), kRoundHours.end(), number.integer) != kRoundHours.end();
}

std::optional<std::size_t> Normalizer::TryListItemBeforeYear(std::size_t i) {
  // An item begins a line or follows a pause: 附件：1.会议议程；2.参会人员名单；3.2023年度….
  if (i > 0 && U"：:；;，,、 \n"sv.find(Before(i)) == std::u32string_view::npos) return std::nullopt;
  const std::size_t item_end = DigitsEnd(i);
  if (item_end - i > 2 || At(item_end) != U'.' || DigitsEnd(item_end + 1) != item_end + 5 ||
      At(item_end + 5) != U'年') {
    return std::nullopt;
  }
  const std::string year = Digits(item_end + 1, item_end + 5);
  if (!IsRecentYear(year)) return std::nullopt;
  Emit(Cardinal(Digits(i, item_end)));
  Emit("、");
  Emit(DigitByDigit(year));
  return item_end + 5;
}

std::optional<std::size_t> Normalizer::TryDigitsForTheirWord(const Number& number) {
  if (!number.fraction.empty() || number.grouped) return std::nullopt;
  const std::string& digits = number.integer;
  const std::size_t end = number.end;
  // RPMI-1640, 1640培养基: a culture medium named by its digits.
  if (digits == "1640" && (Follows(end, U"培养基") || Behind(number.begin, 6).find(U"RPMI") != std::u32string_view::npos)) {
    Emit(DigitByDigit(digits));
    return end;
  }
  if (IsLetter(Before(number.begin))) return std::nullopt;
  // A switch or a busbar of a substation is named by its digits: 101开关, 1011刀闸.
  static constexpr std::array kSwitchgear = {U"开关"sv, U"刀闸"sv, U"断路器"sv, U"接地刀闸"sv,
                                             U"隔离开关"sv, U"母线"sv};
  // (库存还有2000开关, 买了1500断路器 count them)
  const bool switchgear = digits.size() >= 3 && digits.size() <= 5 && StartsWithAny(end, kSwitchgear) &&
                          U"有了买进卖共存约剩近"sv.find(Before(number.begin)) == std::u32string_view::npos;
  // 321上链接, 倒数321开抢: a countdown.
  static constexpr std::array kAfterCountdown = {U"上链接"sv, U"上车"sv, U"开抢"sv, U"倒数"sv};
  // (倒数321天, 排名倒数321名 and 一共321上车 count)
  const bool countdown = (digits == "321" || digits == "54321") &&
                         U"共了有"sv.find(Before(number.begin)) == std::u32string_view::npos &&
                         (StartsWithAny(end, kAfterCountdown) ||
                          (Precedes(number.begin, U"倒数") && !IsHan(At(end))) ||
                          (Precedes(number.begin, U"倒数") && U"开上走"sv.find(At(end)) != std::u32string_view::npos));
  // 737MAX, 波音787: a Boeing by its type (737-800 is read as a code with its series).
  const bool boeing = digits.size() == 3 && digits.front() == '7' && digits.back() == '7' &&
                      At(end) != U'-' &&
                      (Follows(end, U"MAX") || Precedes(number.begin, U"波音"));
  if (switchgear || countdown || boeing) {
    Emit(DigitByDigit(digits));
    return end;
  }
  // 304不锈钢, 316L: a stainless steel's grade and its low-carbon L (no litre).
  static constexpr std::array kSteelGrades = {"201"sv, "304"sv, "316"sv, "430"sv, "310"sv, "904"sv};
  const bool low_carbon = At(end) == U'L' && !IsLetter(At(end + 1));
  const std::size_t grade_end = low_carbon ? end + 1 : end;
  if (std::find(kSteelGrades.begin(), kSteelGrades.end(), digits) != kSteelGrades.end() &&
      (Follows(grade_end, U"不锈钢") || (Follows(grade_end, U"钢") && !Follows(grade_end, U"钢镚")) ||
       (low_carbon && std::u32string_view(view_).substr(number.begin >= 12 ? number.begin - 12 : 0, 30).find(U"钢") !=
                          std::u32string_view::npos))) {
    Emit(DigitByDigit(digits));
    if (low_carbon) Emit("L");
    return grade_end;
  }
  // 2328W航次: a voyage's number and its bound's letter, west or east (no watt).
  if (digits.size() >= 3 && digits.size() <= 5 && At(end) >= U'A' && At(end) <= U'Z' &&
      Follows(end + 1, U"航次")) {
    Emit(DigitByDigit(digits));
    EmitOriginal(end);
    return end + 1;
  }
  return std::nullopt;
}

bool Normalizer::InTypeCode(std::size_t i) const {
  const auto in_code = [](char32_t c) {
    return IsLetter(c) || IsDigit(c) || c == U'.' || c == U'-' || c == U'/';
  };
  std::size_t begin = i;
  while (begin > 0 && in_code(view_[begin - 1])) --begin;
  std::size_t end = i;
  while (end < view_.size() && in_code(view_[end])) ++end;
  // A series of capitals opens it (LGJ, S13, JL/G1A), and it has a dash and a slash between
  // numbers.
  if (!(At(begin) >= U'A' && At(begin) <= U'Z') || IsLetter(Before(begin)) || Before(begin) == U'@') {
    return false;
  }
  bool dash = false;
  bool slash = false;
  int capitals = 0;
  for (std::size_t k = begin; k < end; ++k) {
    capitals += view_[k] >= U'A' && view_[k] <= U'Z';
    dash = dash || (view_[k] == U'-' && DigitAt(k + 1));
    slash = slash || (view_[k] == U'/' && IsDigit(Before(k)) && DigitAt(k + 1));
  }
  return dash && slash && capitals >= 2;
}

bool Normalizer::IsVoltageRatio(const Number& first, const Number& second) const {
  std::size_t unit_end = 0;
  const Unit* unit = UnitAt(second.end, second, unit_end);
  if (unit == nullptr || unit->text != U"kV" || !first.fraction.empty()) return false;
  return LessDigits(second.integer, first.integer);
}

bool Normalizer::SexesNamedBefore(std::size_t i) const {
  // 男/女：32/28, 性别（男/女）45/35: the pair names the two counts after it.
  constexpr std::size_t kReach = 6;
  const std::u32string_view behind = Behind(i, kReach);
  if (Before(i) == U'各' || behind.ends_with(U"各占")) return false;  // 男/女 各占1/2: each a half
  return behind.find(U"男/女") != std::u32string_view::npos ||
         behind.find(U"女/男") != std::u32string_view::npos;
}

std::optional<std::size_t> Normalizer::TryEarlyLifespan(std::size_t i) {
  // 范仲淹（989—1052）, 李白（701—762）: a life of the first millennium in brackets after a
  // name, each year with its 年 (a number of three digits alone would be heard as an amount).
  if (Before(i) != U'(' || !IsHan(Before(i - 1))) return std::nullopt;
  // (面粉（200—250）g, 身高（150—180）cm, 第（989—1052）页: amounts and pages)
  if (U"第重高量宽长深价码积约为"sv.find(Before(i - 1)) != std::u32string_view::npos) return std::nullopt;
  const std::size_t first_end = DigitsEnd(i);
  if (first_end - i != 3 || At(first_end) != U'-') return std::nullopt;
  const std::size_t second = first_end + 1;
  const std::size_t second_end = DigitsEnd(second);
  if (second_end - second < 3 || second_end - second > 4 || At(second_end) != U')') return std::nullopt;
  const int born = std::stoi(Digits(i, first_end));
  const int died = std::stoi(Digits(second, second_end));
  constexpr int kLongestLife = 120;
  if (died <= born || died - born > kLongestLife) return std::nullopt;
  // A life ends its brackets before a pause or the name's next words, not a unit (（100—200）mg).
  const char32_t after = At(second_end + 1);
  if (after != U'\0' && !IsHan(after) && U"，,。、；;：:（( "sv.find(after) == std::u32string_view::npos) return std::nullopt;
  if (U"页元克米斤岁人个次"sv.find(after) != std::u32string_view::npos) return std::nullopt;
  Emit(DigitByDigit(Digits(i, first_end)) + "年到" + DigitByDigit(Digits(second, second_end)) + "年");
  return second_end;
}

}  // namespace velarn::frontend::normalize
