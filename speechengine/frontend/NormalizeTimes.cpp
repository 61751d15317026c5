// Dates (2024-12-12, 12/25/2024, 1.5号, 5·12), clock times (3:45, 3 PM), lengths of time
// (用时1:23:45) and scores or ratios written with a colon or a dash (78:96, 比分3-1).
#include "speechengine/frontend/Normalizer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "speechengine/frontend/NumberWords.h"


namespace velarn::frontend::normalize {

using namespace std::literals;
using namespace normalize_words;

std::optional<std::size_t> Normalizer::TryDate(std::size_t i) {
  // 2024-12-12, 2024/12/12, 2024.12.12 and the month alone: 2024-12, 2024/12.
  const std::size_t year_end = DigitsEnd(i);
  // 生产日期：20240315, written without separators after a date's word.
  if (year_end - i == 8 && (At(i) == U'1' || At(i) == U'2') && EndsWithAny(SkipFillersBack(i), kBeforeDates)) {
    const std::string digits = Digits(i, year_end);
    const int month = std::stoi(digits.substr(4, 2));
    const int day = std::stoi(digits.substr(6, 2));
    const bool recent = IsRecentYear(digits);
    if (recent && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
      Emit(DigitByDigit(digits.substr(0, 4)) + "年" + Cardinal(std::to_string(month)) + "月" +
           Cardinal(std::to_string(day)) + "日");
      return year_end;
    }
  }
  // 适航指令AD 2024-05-12: an airworthiness directive's number, no date.
  if (Precedes(SkipFillersBack(i), U"AD") && !IsLetter(Before(SkipFillersBack(i) - 2))) return std::nullopt;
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
  const bool recent = IsRecentYear(year);
  if (!recent || DigitAt(month_end) || (At(month_end) == separator && DigitAt(month_end + 1))) {
    return std::nullopt;
  }
  if (separator == U'.' && month_length != 2 && !InResumeDates(i, month_end)) return std::nullopt;
  Emit(words);
  return month_end;
}

std::optional<std::size_t> Normalizer::DottedMonthAt(std::size_t i) const {
  const std::size_t year_end = DigitsEnd(i);
  if (year_end - i != 4 || At(year_end) != U'.' || !IsRecentYear(Digits(i, year_end))) {
    return std::nullopt;
  }
  const std::size_t month_end = DigitsEnd(year_end + 1);
  if (month_end == year_end + 1 || month_end - year_end - 1 > 2 ||
      (At(month_end) == U'.' && DigitAt(month_end + 1))) {
    return std::nullopt;
  }
  const int month = std::stoi(Digits(year_end + 1, month_end));
  if (month < 1 || month > 12) return std::nullopt;
  return month_end;
}

std::optional<std::size_t> Normalizer::TryFestival(const Number& number) {
  // 5.1假期 五一, 3.15晚会 三一五, 6.18大促 六一八, 10.1国庆 十一, 11.11 双十一, 3.8妇女节 三八: a
  // festival named by its date, month and day written with a point. 9.10教师节 and 4.5清明节 are
  // holidays on a date, said as the date (九月十日). 5.20是表白日 names it after 是.
  const std::size_t name = At(number.end) == U'是' ? number.end + 1 : number.end;
  const bool namedByDate = StartsWithAny(name, kFestivalWords);
  if (number.fraction.empty() || number.integer.size() > 2 || number.fraction.size() > 2 ||
      (!namedByDate && !StartsWithAny(name, kHolidaysOnADate))) {
    return std::nullopt;
  }
  const int month = std::stoi(number.integer);
  const int day = std::stoi(number.fraction);
  if (month < 1 || month > 12 || day < 1 || day > 31 || number.fraction.front() == '0') return std::nullopt;
  if (!namedByDate) {
    Emit(Cardinal(number.integer) + "月" + Cardinal(number.fraction) + "日");
  } else {
    Emit(month == day && month > 10 ? "双" + Cardinal(number.integer)
                                    : Cardinal(number.integer) + DigitByDigit(number.fraction));
  }
  return number.end;
}

bool Normalizer::StartsWithMeasure(std::size_t i) const {
  return IsLetter(At(i)) || U"元美港欧日英点米斤吨万亿千百股手块分度倍升克"sv.find(At(i)) != std::u32string_view::npos;
}

bool Normalizer::InResumeDates(std::size_t year_begin, std::size_t month_end) const {
  // (IDEA 2022.3-2024.1 are versions; 2019.9-2023.6美元, 点, 米 are amounts)
  std::size_t back = year_begin;
  while (back > 0 && view_[back - 1] == U' ') --back;
  if (IsLetter(Before(back))) return false;
  // The end of a span: 2019.9-2023.6, 2019.9~2023.6.
  const char32_t after = At(month_end);
  if ((after == U'-' || after == U'~')) {
    const auto end = DottedMonthAt(month_end + 1);
    if (end && !StartsWithMeasure(*end)) return true;
  }
  // Its start: the 2023.6 of 2019.9-2023.6 looks back to 2019.9.
  const char32_t before = Before(year_begin);
  if ((before == U'-' || before == U'~') && year_begin >= 7) {
    std::size_t k = year_begin - 1;
    while (k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U'.')) --k;
    if (DottedMonthAt(k) == year_begin - 1 && !StartsWithMeasure(month_end)) return true;
  }
  // What a résumé dates: 2019.9至今, 2019.9-至今, 2019.9入学, 毕业于2019.9 (高于2019.5 is a number).
  if (StartsWithAny(month_end, kAfterResumeDates) ||
      (after == U'-' && StartsWithAny(month_end + 1, kAfterResumeDates))) {
    return true;
  }
  return EndsWithAny(year_begin, kBeforeResumeDates);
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
  if (year.size() != 4 || !IsRecentYear(year) ||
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

std::optional<std::size_t> Normalizer::TryPartOfYear(const Number& year) {
  // 2024Q1 二零二四年第一季度, and a half as brokers write it: 2024H1 二零二四年上半年.
  const std::size_t end = year.end;
  const bool recent = IsRecentYear(year.integer);
  const bool quarter = (At(end) == U'Q' || At(end) == U'q') && At(end + 1) >= U'1' && At(end + 1) <= U'4';
  const bool half = At(end) == U'H' && (At(end + 1) == U'1' || At(end + 1) == U'2');
  if (year.integer.size() != 4 || !recent || !year.fraction.empty() || !(quarter || half) ||
      IsDigit(At(end + 2)) || IsLetter(At(end + 2)) || IsLetter(Before(year.begin))) {
    return std::nullopt;
  }
  if (half) {
    Emit(DigitByDigit(year.integer) + (At(end + 1) == U'1' ? "年上半年" : "年下半年"));
    return end + 2;
  }
  Emit(DigitByDigit(year.integer) + "年第" + Cardinal(Digits(end + 1, end + 2)));
  if (!Follows(end + 2, U"季度")) Emit("季度");  // 2024Q1季度报告 names it once
  return end + 2;
}

std::optional<std::size_t> Normalizer::TryNamedDateSpan(std::size_t i) {
  const std::size_t named = Before(i) == U'(' ? i - 1 : SkipFillersBack(i);
  if (!EndsWithAny(named, kDateSpanNames)) return std::nullopt;
  // Month.day, a dash or a wave, month.day; nothing more of a number after it (3.21-4.19米).
  std::vector<std::string> parts;
  std::size_t k = i;
  for (int part = 0; part < 4; ++part) {
    const std::size_t end = DigitsEnd(k);
    if (end == k || end - k > 2) return std::nullopt;
    parts.push_back(Digits(k, end));
    k = end;
    if (part == 3) break;
    const bool fits = part % 2 == 0 ? At(k) == U'.' : At(k) == U'-' || At(k) == U'~';
    if (!fits) return std::nullopt;
    ++k;
  }
  if (At(k) == U'.' || IsDigit(At(k)) || StartsWithMeasure(k)) return std::nullopt;
  std::string words;
  for (std::size_t p = 0; p < 4; p += 2) {
    const int month = std::stoi(parts[p]);
    const int day = std::stoi(parts[p + 1]);
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (p > 0) words += "到";
    words += Cardinal(std::to_string(month)) + "月" + Cardinal(std::to_string(day)) + "日";
  }
  Emit(words);
  return k;
}

std::optional<std::size_t> Normalizer::TryMonthDay(std::size_t i) {
  const std::size_t month_end = DigitsEnd(i);
  const char32_t separator = At(month_end);
  // 07/10 七月十日: a month and a day with a slash, one of them padded with a zero (3/4 is a
  // fraction).
  // (正确率只有07/10 and 第03/10页 are no dates: a date's word or a time comes with it)
  if (separator == U'/' && month_end - i == 2 && !IsDigit(Before(i)) && Before(i) != U'/') {
    const std::size_t day_end = DigitsEnd(month_end + 1);
    const bool dated = EndsWithAny(SkipFillersBack(i), kBeforeDates) ||
                       ((Before(i) == U'-' || Before(i) == U'~') && i >= 2 && IsDigit(view_[i - 2])) ||
                       U"-~到至前后起"sv.find(At(day_end)) != std::u32string_view::npos ||
                       (At(day_end) == U' ' && DigitAt(day_end + 1)) ||  // 07/10 18:00
                       StartsWithAny(day_end, kPartsOfDay);
    if (!dated) return std::nullopt;
    if (day_end - month_end - 1 == 2 && (At(i) == U'0' || At(month_end + 1) == U'0') &&
        At(day_end) != U'/' && At(day_end) != U'.') {
      const int month = std::stoi(Digits(i, month_end));
      const int day = std::stoi(Digits(month_end + 1, day_end));
      if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        Emit(Cardinal(std::to_string(month)) + "月" + Cardinal(std::to_string(day)) + "日");
        return day_end;
      }
    }
  }
  // 截止日期（3/15） 三月十五日: a date's word names the month and the day in the brackets
  // after it (其中（3/4） stays a fraction).
  static constexpr std::array kDateWords = {U"日期"sv, U"截止"sv, U"截至"sv, U"时间"sv};
  if (separator == U'/' && month_end - i <= 2 && Before(i) == U'(' && EndsWithAny(i - 1, kDateWords)) {
    const std::size_t day_end = DigitsEnd(month_end + 1);
    const int month = std::stoi(Digits(i, month_end));
    if (day_end - month_end - 1 >= 1 && day_end - month_end - 1 <= 2 && At(day_end) == U')' &&
        month >= 1 && month <= 12) {
      const int day = std::stoi(Digits(month_end + 1, day_end));
      if (day >= 1 && day <= 31) {
        Emit(Cardinal(std::to_string(month)) + "月" + Cardinal(std::to_string(day)) + "日");
        return day_end;
      }
    }
  }
  // 活动时间5/1-5/5 五月一日到五月五日: a span of days written with slashes, where a time's
  // word names it (1/5-1/8 alone may be fractions taken away).
  if (separator == U'/' && month_end - i <= 2 && !IsDigit(Before(i)) && Before(i) != U'/') {
    std::vector<int> parts;
    std::size_t k = i;
    for (int part = 0; part < 4; ++part) {
      const std::size_t part_end = DigitsEnd(k);
      if (part_end == k || part_end - k > 2) break;
      parts.push_back(std::stoi(Digits(k, part_end)));
      k = part_end;
      const char32_t next = part == 1 ? U'-' : U'/';
      if (part < 3 && At(k) != next && !(part == 1 && At(k) == U'~')) break;
      if (part < 3) ++k;
    }
    const bool named = Precedes(SkipFillersBack(i), U"时间") || Precedes(SkipFillersBack(i), U"日期") ||
                       Follows(k, U"期间") || Follows(k, U"放假");
    const auto valid = [&](int p) { return parts[p] >= 1 && parts[p] <= 12 && parts[p + 1] >= 1 && parts[p + 1] <= 31; };
    if (parts.size() == 4 && named && valid(0) && valid(2) && !DigitAt(k) && At(k) != U'/') {
      for (int p = 0; p < 4; p += 2) {
        if (p > 0) Emit("到");
        Emit(Cardinal(std::to_string(parts[p])) + "月" + Cardinal(std::to_string(parts[p + 1])) + "日");
      }
      return k;
    }
  }
  // 于12-05 14:32:05消费: a month and a day with a dash before a time on the clock, as an
  // alert from a bank writes them.
  if (separator == U'-' && month_end - i == 2 && DigitsEnd(month_end + 1) == month_end + 3 &&
      !IsDigit(Before(i)) && Before(i) != U'-' && At(month_end + 3) == U' ' && DigitAt(month_end + 4)) {
    const std::size_t hour_end = DigitsEnd(month_end + 4);
    const int month = std::stoi(Digits(i, month_end));
    const int day = std::stoi(Digits(month_end + 1, month_end + 3));
    if (hour_end - (month_end + 4) <= 2 && At(hour_end) == U':' && month >= 1 && month <= 12 &&
        day >= 1 && day <= 31) {
      Emit(Cardinal(std::to_string(month)) + "月" + Cardinal(std::to_string(day)) + "日");
      return month_end + 3;
    }
  }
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
  const bool size = U"电线字球鞋码"sv.find(At(day_end + 1)) != std::u32string_view::npos ||
                    FishingLineAround(i, day_end + 1);
  if (InScheduleOfDates(i, day_end) || DayNamedBefore(i, day_end) || WeekdayAfter(day_end)) {
    Emit(Cardinal(month) + "月" + Cardinal(day) + "日");
    return day_end;
  }
  if ((At(day_end) != U'号' || size) && At(day_end) != U'日') return std::nullopt;
  Emit(Cardinal(month) + "月" + Cardinal(day));
  return day_end;
}

bool Normalizer::InScheduleOfDates(std::size_t begin, std::size_t end) const {
  // A place after the date (10.12上海), not a measure (10.12元, 行程 12.5 公里, 3.5 小时)
  const std::size_t place = SolidAt(end);
  Number number;
  std::size_t unit_end = 0;
  if (!IsHan(At(place)) || StartsWithMeasure(place) || StartsWithAny(place, kMeasureWords) ||
      UnitAt(place, number, unit_end) != nullptr || At(place) == U'号' || At(place) == U'日') {
    return false;
  }
  // The schedule's word earlier in the sentence
  constexpr std::size_t kReach = 40;
  for (std::size_t k = begin; k > 0 && begin - k < kReach; --k) {
    const char32_t c = view_[k - 1];
    if (c == U'。' || c == U'\n' || c == U'!' || c == U'?') return false;
    if (EndsWithAny(k, kSchedules)) return true;
  }
  return false;
}

bool Normalizer::DayNamedBefore(std::size_t begin, std::size_t end) const {
  // The date alone in brackets (下周一（3.18） and not 周一（3.5小时）)
  if (Before(begin) != U'(' || At(end) != U')') return false;
  const std::size_t open = begin - 1;
  // 周一, 星期天, 礼拜六, 周末
  if (U"一二三四五六日天末"sv.find(Before(open)) != std::u32string_view::npos &&
      (Precedes(open - 1, U"周") || Precedes(open - 1, U"星期") || Precedes(open - 1, U"礼拜"))) {
    return true;
  }
  if (EndsWithAny(open, kDaysByName)) return true;
  // A festival or a day by its name: 国庆节, 表白日, 截止日 (第二节 and 小节 are parts of a
  // lesson or a text, 3日 a date already).
  const char32_t last = Before(open);
  const char32_t word = Before(open - 1);
  if (last == U'节') return IsHan(word) && U"一二三四五六七八九十第章小本该此上下每"sv.find(word) == std::u32string_view::npos;
  return last == U'日' && IsHan(word) && U"一二三四五六七八九十每"sv.find(word) == std::u32string_view::npos;
}

bool Normalizer::WeekdayAfter(std::size_t end) const {
  std::size_t k = SolidAt(end);
  if (At(k) != U'(') return false;
  ++k;
  for (std::u32string_view word : {U"周"sv, U"星期"sv, U"礼拜"sv}) {
    if (Follows(k, word) && U"一二三四五六日天"sv.find(At(k + word.size())) != std::u32string_view::npos &&
        At(k + word.size() + 1) == U')') {
      return true;
    }
  }
  return false;
}

bool Normalizer::FishingLineAround(std::size_t begin, std::size_t end) const {
  // 主线1.5号, 子线0.8号: a line's size after its name (地铁10号线3.15号起 is a date).
  if (EndsWithAny(begin, kFishingLines)) return true;
  // 1.2号的子线, 0.6号到1.5号之间的线: or the line a few words on, in the same clause.
  constexpr std::size_t kReach = 5;
  for (std::size_t k = end; k < end + kReach && IsHan(At(k)); ++k) {
    if (At(k) == U'线' && !Follows(k, U"线上")) return true;
  }
  return false;
}

bool Normalizer::IsStopwatchReading(std::size_t begin, std::size_t end,
                                    const std::vector<std::string>& groups) const {
  // (a recipe's steps take minutes, not hours: 12:00 is noon whatever is brewing)
  if (groups.size() != 2 || groups[0].size() > 2 || std::stoi(groups[0]) >= 10) return false;
  if (EndsWithAny(SkipFillersBack(begin), kPartsOfDay)) return false;
  constexpr std::size_t kReach = 16;
  constexpr std::u32string_view kClauseMarks = U",;!?。\n";
  const auto inside = [&](std::size_t k) { return kClauseMarks.find(At(k)) == std::u32string_view::npos; };
  std::size_t from = begin;
  while (from > 0 && begin - from < kReach && inside(from - 1)) --from;
  std::size_t to = end;
  while (to < view_.size() && to - end < kReach && inside(to)) ++to;
  const std::u32string_view clause = std::u32string_view(view_).substr(from, to - from);
  return std::any_of(kBrewingWords.begin(), kBrewingWords.end(), [&](std::u32string_view word) {
    return clause.find(word) != std::u32string_view::npos;
  });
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
  // R1：6X（6）, R2：6V（12）: a crochet round's label and its stitches by their letters (V
  // an increase, no volt).
  if (groups.size() == 2 && Before(i) == U'R' && !IsLetter(Before(i - 1)) && IsLetter(At(end))) {
    Emit(Cardinal(groups[0]));
    EmitOriginal(DigitsEnd(i));
    Emit(Cardinal(groups[1]));
    for (; IsLetter(At(end)); ++end) EmitOriginal(end);
    return end;
  }
  // LD50：7060mg/kg, IC50：5mg/L: a measure named by letters and a number, then its value with
  // a unit after the colon, no ratio.
  if (groups.size() == 2 && IsLetter(Before(i)) && IsLetter(Before(i - 1))) {
    const Number value = ParseNumber(DigitsEnd(i) + 1);
    std::size_t unit_end = 0;
    if (UnitAt(value.end, value, unit_end) != nullptr) {
      Emit(Cardinal(groups[0]));
      Emit("，");
      return value.begin;
    }
  }
  const auto two_digits_below_60 = [](const std::string& group) {
    return group.size() == 2 && std::stoi(group) < 60;
  };
  const bool clock = groups.size() <= 3 &&
                     std::all_of(groups.begin() + 1, groups.end(), two_digits_below_60);
  // Tenths of a second after the last group: 00:58.3.
  const bool tenths = At(end) == U'.' && DigitAt(end + 1);
  const std::size_t tenths_end = tenths ? DigitsEnd(end + 1) : end;
  // A game's clock after its period or the time left: 第3节 2:05 第三节两分零五秒, 还剩5:00
  // 还剩五分钟 (9:30开始 is the day's clock, 比分98:95 a score).
  // (第2节 9:40-10:25 is a timetable, 还剩10:30的一班车 a departure: a quarter lasts twelve
  // minutes at most and its clock stands alone)
  if (clock && groups.size() == 2 && groups[0].size() <= 2 && std::stoi(groups[0]) <= 12 && !tenths &&
      U"-~～—到至"sv.find(At(end)) == std::u32string_view::npos && GameClockBefore(i)) {
    EmitGameClock(groups[0], groups[1]);
    return end;
  }
  // A match's own clock named before it: time gone in the match (比赛进行到18:30, 游戏时间15:20),
  // or a match's time where no clock of the day could read it (比赛时间28:45 二十八分四十五秒;
  // 比赛时间19:35 is the kick-off).
  // (比赛时间19:35 and 比赛时间为19:30 are when it starts: only minutes no clock shows count)
  if (clock && groups.size() == 2 && groups[0].size() <= 2 && !tenths &&
      ((std::stoi(groups[0]) >= 24 && GameTimeNamedBefore(i)) || GameTimeElapsedBefore(i))) {
    EmitGameClock(groups[0], groups[1]);
    return end;
  }
  // A length of time: 时长03:45 三分四十五秒, 用时1:23:45 一小时二十三分四十五秒, and a race's
  // 2:05.3 两分五点三秒.
  if (clock && groups[0].size() <= 3 &&
      (EndsWithAny(SkipFillersBack(i), kDurationWords) ||
       (groups.size() == 2 && tenths) ||
       (groups.size() == 3 && StartsWithAny(end, kRecordWordsAfter)) ||
       (groups.size() == 3 && EndsWithAny(SkipFillersBack(i), kTimeLeftWords)))) {
    EmitDuration(groups, tenths ? Digits(end + 1, tenths_end) : std::string());
    return tenths_end;
  }
  const bool ratio = IsRatioContext(i, end);
  if (clock && !ratio && IsStopwatchReading(i, end, groups)) {
    // 萃取时间0:25-0:30 二十五到三十秒: seconds to seconds name their unit once.
    const auto under_a_minute = [&](std::size_t k) {
      return DigitAt(k) && std::stoi(Digits(k, DigitsEnd(k))) == 0 && At(DigitsEnd(k)) == U':';
    };
    if (std::stoi(groups[0]) == 0 && (At(end) == U'-' || At(end) == U'~') &&
        under_a_minute(end + 1)) {
      Emit(Cardinal(std::to_string(std::stoi(groups[1])), true));
      return end;
    }
    EmitDuration(groups, std::string());
    return end;
  }
  const bool time = clock && groups[0].size() <= 2 && std::stoi(groups[0]) <= 24 &&
                    !IsScoreContext(i, end) && !ratio && !tenths;
  if (!time) {
    // 附件3：2023年度: a label's colon before a year
    if (groups.size() == 2 && groups[1].size() == 4 && At(end) == U'年') {
      Emit(Cardinal(groups[0]));
      const std::size_t colon = DigitsEnd(i);
      EmitOriginal(colon);
      return colon + 1;
    }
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
  // 北京00:55+1: a flight's arrival on the next day, 次日零点五十五分 (no sum).
  const bool next_day = groups.size() == 2 && At(end) == U'+' && At(end + 1) == U'1' &&
                        !DigitAt(end + 2) && !IsLetter(At(end + 2)) &&
                        U"+-=*/×÷.)"sv.find(At(end + 2)) == std::u32string_view::npos;
  if (next_day) Emit("次日");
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
  // (8:03分 names its minutes once)
  if (groups[1] != "00" || seconds) minutes_or_seconds(groups[1], !seconds && At(end) == U'分' ? "" : "分");
  if (seconds) minutes_or_seconds(groups[2], "秒");
  if (next_day) return end + 2;
  return pm ? meridiem_end : end;
}

bool Normalizer::GameTimeNamedBefore(std::size_t i) const {
  return Precedes(SkipFillersBack(i), U"比赛时间") || GameTimeElapsedBefore(i);
}

bool Normalizer::GameTimeElapsedBefore(std::size_t i) const {
  const std::size_t k = SkipFillersBack(i);
  return Precedes(k, U"游戏时间") || Precedes(k, U"对局时间") || Precedes(k, U"比赛进行到") || Precedes(k, U"游戏进行到");
}

bool Normalizer::GameClockBefore(std::size_t i) const {
  const std::size_t k = SkipFillersBack(i);
  // 还剩 counts down a game only where a period or the game is named before it (第一节还剩,
  // 本节比赛还剩最后).
  if (Precedes(k, U"还剩") || Precedes(k, U"还剩最后")) {
    const std::size_t from = k >= 16 ? k - 16 : 0;
    const std::u32string_view before = std::u32string_view(view_).substr(from, k - from);
    return before.find_first_of(U"节赛场") != std::u32string_view::npos;
  }
  // 第3节, 第一节: a quarter of a basketball game (第3节课 names no clock).
  if (!Precedes(k, U"节") || k < 3) return false;
  std::size_t begin = k - 1;
  while (begin > 0 && k - 1 - begin < 2 &&
         (IsDigit(view_[begin - 1]) ||
          U"一二三四"sv.find(view_[begin - 1]) != std::u32string_view::npos)) {
    --begin;
  }
  return begin < k - 1 && Before(begin) == U'第';
}

void Normalizer::EmitGameClock(const std::string& minutes, const std::string& seconds) {
  // Whole minutes are said as a length, 五分钟; seconds under ten keep their 零, 两分零五秒.
  const std::string whole_minutes = std::to_string(std::stoi(minutes));
  const std::string whole_seconds = std::to_string(std::stoi(seconds));
  if (whole_minutes == "0") {
    Emit(Cardinal(whole_seconds, true) + "秒");
    return;
  }
  Emit(Cardinal(whole_minutes, true));
  if (whole_seconds == "0") {
    Emit("分钟");
    return;
  }
  Emit("分");
  Emit(whole_seconds.size() == 1 ? "零" + Cardinal(whole_seconds) : Cardinal(whole_seconds));
  Emit("秒");
}

bool Normalizer::IsRatioContext(std::size_t begin, std::size_t end) const {
  if (EndsWithAny(SkipFillersBack(begin), kPartsOfDay) || At(end) == U'分' || At(end) == U'点') {
    return false;
  }
  // (=4:00 is on the hour: no ratio has a nought after its colon)
  const std::u32string_view written = std::u32string_view(view_).substr(begin, end - begin);
  const std::size_t colon = written.find_last_of(U":：");
  if (colon != std::u32string_view::npos && written.find_first_not_of(U'0', colon + 1) == std::u32string_view::npos) {
    return false;
  }
  if (Before(begin) == U'=' || At(end) == U'=') {
    return true;
  }
  // A word of mixing or simplifying right after the pair (按1:50兑水, 12:16化简后), or one
  // naming a ratio just before it (之比是3:5, 的比写成8:10); a word further off, or one of
  // mixing before, names something else (混合双打决赛14:30开赛, 混合饲料3:30前到货,
  // 比例调整的会议8:30开始).
  if (StartsWithAny(SolidAt(end), kRatioWords)) return true;
  constexpr std::size_t kReach = 2;
  for (std::size_t back = 0; back <= kReach && back < begin; ++back) {
    const std::size_t before = begin - back;
    if (!IsHan(Before(before)) && back > 0) break;
    if (EndsWithAny(before, kRatioNames) && !Follows(before, U"赛")) return true;
  }
  return false;
}

bool Normalizer::IsScoreContext(std::size_t begin, std::size_t end) const {
  if (EndsWithAny(SkipFillersBack(begin), kScoreWordsBefore) ||
      StartsWithAny(end, kScoreWordsAfter)) {
    return true;
  }
  // 第5局15:13, 第3局11:9: a game's points, close and past ten (第3局8:30开始 is a time)
  // (公安局15:20发布 is a bureau's time)
  if (Precedes(SkipFillersBack(begin), U"局") && GameNamedBefore(SkipFillersBack(begin) - 1)) {
    const std::size_t colon = DigitsEnd(begin);
    if (colon < end && DigitAt(colon + 1)) {
      const int a = std::stoi(Digits(begin, colon));
      const int b = std::stoi(Digits(colon + 1, DigitsEnd(colon + 1)));
      const bool on_the_hour = Digits(colon + 1, DigitsEnd(colon + 1)) == "00";
      if (std::max(a, b) >= 11 && std::abs(a - b) <= 12 && std::min(a, b) < 60 && !on_the_hour) return true;
    }
  }
  // 曼城 3-1 利物浦, 湖人 110-105 勇士: a score between two names set apart by spaces (周一 8-10
  // 点 and 营业时间 9-18 时 are spans, 编号 3-1 的房间 a number)
  if (Before(begin) == U' ' && IsHan(Before(begin - 1)) && IsHan(Before(begin - 2)) && IsHan(NextSolid(end)) &&
      IsHan(At(SolidAt(end) + 1)) && !StartsWithAny(SolidAt(end), kMeasureWords) &&
      (!StartsWithAny(SolidAt(end), kNotTeamsAfter) || Follows(SolidAt(end), U"日本")) &&
      !EndsWithAny(begin - 1, kCodeWords)) {
    const std::size_t dash = DigitsEnd(begin);
    if (At(dash) == U'-' && dash - begin <= 3 && end - dash - 1 <= 3) return true;
  }
  // 决胜局比分一路胶着，最终15:13结束, 第九局比分进入11:10: a game's points after a word of scoring
  // (or no time at all, 赛点！24:22), in a sentence of games (本局结束时已是23:15 and 第三局，
  // 她在20:18时拿到赛点 are times)
  const std::size_t colon = DigitsEnd(begin);
  if (At(colon) == U':' && DigitsEnd(colon + 1) == end && end - begin <= 5) {
    const int a = std::stoi(Digits(begin, colon));
    const int b = std::stoi(Digits(colon + 1, end));
    const bool scored = EndsWithAny(begin, kScoringWords) || a >= 24;
    if (scored && std::max(a, b) >= 5 && std::abs(a - b) <= 12 && std::min(a, b) < 60 &&
        (SentenceHoldsAny(begin, end, kGamePointWords) || GameInSentence(begin, end))) {
      return true;
    }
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

bool Normalizer::GameNamedBefore(std::size_t game) const {
  // 第5局, 第五局, 决胜局, 首局: the 局 at `game` is one game of a match
  constexpr std::u32string_view kNumerals = U"0123456789一二三四五六七八九十";
  std::size_t k = game;
  while (k > 0 && kNumerals.find(view_[k - 1]) != std::u32string_view::npos) --k;
  if (k < game && Before(k) == U'第') return true;
  return Precedes(game, U"决胜") || Precedes(game, U"首") || Precedes(game, U"本") || Precedes(game, U"这一") ||
         Precedes(game, U"末") || Precedes(game, U"该");
}

bool Normalizer::GameInSentence(std::size_t begin, std::size_t end) const {
  const std::u32string_view sentence = SentenceAround(begin, end);
  const std::size_t offset = static_cast<std::size_t>(sentence.data() - view_.data());
  for (std::size_t k = sentence.find(U'局'); k != std::u32string_view::npos; k = sentence.find(U'局', k + 1)) {
    if (GameNamedBefore(offset + k)) return true;
  }
  return false;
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

}  // namespace velarn::frontend::normalize
