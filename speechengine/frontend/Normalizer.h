// The normaliser's working state and its rules, shared by the files that hold them:
//   Normalize.cpp          the walk over the text and what every rule uses;
//   NormalizeNumbers.cpp   numbers with what makes them counts, codes, years, money, units;
//   NormalizeTimes.cpp     dates, clock times, lengths of time and scores;
//   NormalizeSigns.cpp     telephone numbers, addresses, versions, arithmetic, links;
//   NormalizeLab.cpp       names of compounds, isotopes, units per, laboratory signs.
// Each rule named Try... reads the construct starting at index `i` of the text: it either
// writes its words and returns the index after the construct, or writes nothing and returns
// no value, and the next rule is tried.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speechengine/frontend/NormalizeWords.h"

namespace velarn::frontend::normalize {

inline bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
inline bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
inline bool IsGreek(char32_t c) { return (c >= U'\u0391' && c <= U'\u03A9') || (c >= U'\u03B1' && c <= U'\u03C9'); }
inline bool IsHan(char32_t c) { return c >= U'\u4E00' && c <= U'\u9FFF'; }
// Digits that begin a year of the last two centuries (1986, 2024), read digit by digit.
inline bool IsRecentYear(std::string_view digits) {
  return digits.starts_with("19") || digits.starts_with("20");
}

// The currency whose sign `c` is, or null.
const normalize_words::Currency* CurrencyBySign(char32_t c);
// Superscript digits (x², 10⁸) as the digits they raise to; 0 for any other character.
char SuperscriptDigit(char32_t c);
// Subscript digits (CO₂, x₁) as the digits they are; 0 for any other character.
char SubscriptDigit(char32_t c);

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
  explicit Normalizer(std::string_view utf8);
  std::string Run();

 private:
  // --- The text as the rules see it (Normalize.cpp) ---
  char32_t At(std::size_t i) const { return i < view_.size() ? view_[i] : 0; }
  bool DigitAt(std::size_t i) const { return IsDigit(At(i)); }
  // The character before `i`, 0 at the start (and for a position a rule counted back past it).
  char32_t Before(std::size_t i) const { return i > 0 && i <= view_.size() ? view_[i - 1] : 0; }
  bool Follows(std::size_t i, std::u32string_view word) const {
    return i <= view_.size() && std::u32string_view(view_).substr(i).starts_with(word);
  }
  bool Precedes(std::size_t i, std::u32string_view word) const {
    return std::u32string_view(view_).substr(0, i).ends_with(word);
  }
  // The `n` characters before `i`, fewer at the start.
  std::u32string_view Behind(std::size_t i, std::size_t n) const {
    i = std::min(i, view_.size());
    return std::u32string_view(view_).substr(i >= n ? i - n : 0, i >= n ? n : i);
  }
  // The text from `reach` characters before `begin` to `reach` characters after `end`.
  std::u32string_view Around(std::size_t begin, std::size_t end, std::size_t reach) const {
    const std::size_t from = begin >= reach ? begin - reach : 0;
    return std::u32string_view(view_).substr(from, end + reach - from);
  }
  // Whether the word before `i` is a shell command (kill, ls), whose -9 is an option.
  bool CommandBefore(std::size_t i) const;
  // The sentence around [begin, end): back and forth to a full stop, a question or an
  // exclamation mark or the end of a line.
  std::u32string_view SentenceAround(std::size_t begin, std::size_t end) const;
  template <std::size_t N>
  bool SentenceHoldsAny(std::size_t begin, std::size_t end,
                        const std::array<std::u32string_view, N>& words) const {
    const std::u32string_view sentence = SentenceAround(begin, end);
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
      return sentence.find(word) != std::u32string_view::npos;
    });
  }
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
  std::size_t DigitsEnd(std::size_t i) const {
    while (DigitAt(i)) ++i;
    return i;
  }
  // Where the digits ending at `i` begin (`i` itself when none stand before it).
  std::size_t DigitsBegin(std::size_t i) const {
    while (IsDigit(Before(i))) --i;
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
  std::size_t SolidAt(std::size_t i) const {
    while (At(i) == U' ') ++i;
    return i;
  }
  char32_t PreviousSolid(std::size_t i) const {
    while (i > 0 && view_[i - 1] == U' ') --i;
    return Before(i);
  }
  // Before `i`, past up to three spaces, colons and 是 or 为 (电话：, 比分是).
  std::size_t SkipFillersBack(std::size_t i) const;
  Number ParseNumber(std::size_t i) const;
  // Whether a clause ends at `i`: a mark of a pause, a space or the end of the text.
  bool ClauseEndsAt(std::size_t i) const;
  // Whether the # at `i` after a number stands alone: no letters before the number, no # of
  // a topic before it (#NBA2K24#).
  bool NumberSignAlone(std::size_t i) const;
  // The hours (and minutes) of a time zone's offset at `i`; returns where they end.
  std::size_t TimeZoneOffset(std::size_t i);
  // Whether the + at `i` joins two words (练背+二头) or raises a setting after a pause
  // (曝光补偿：+1EV): 加.
  bool PlusBetweenWords(std::size_t i) const;
  void Emit(std::string_view words) { out_ += words; }
  void EmitOriginal(std::size_t i);
  // Reads the character or the construct at `i`; returns where the next one starts.
  std::size_t Step(std::size_t i);

  // --- Numbers (NormalizeNumbers.cpp) ---
  // The number at `i` with what makes it more than a number: a fraction, a range, a unit.
  std::size_t NumberAt(std::size_t i, bool negative, bool counted_anyway = false);
  // Three numbers or more joined by slashes, a list: KDA 12/3/8 十二、三、八, 380/580/880元.
  std::optional<std::size_t> TrySlashedList(const Number& first, bool negative, bool counted_anyway);
  std::string Words(const Number& number, bool counted) const;
  // 百分之 or 千分之 and the number.
  std::string Percent(const Number& number, bool negative, char32_t symbol) const;
  // The number with what follows it (%, ‰, a unit); `end` moves past all of it.
  std::string Quantity(const Number& number, bool negative, bool counted_anyway,
                       std::size_t& end) const;
  const normalize_words::Unit* UnitAt(std::size_t i, const Number& number,
                                      std::size_t& end) const;
  // The unit of a number that ends at `i` with it (the V of 198V-242V), or null.
  const normalize_words::Unit* UnitBefore(std::size_t i) const;
  bool IsCounted(const Number& number) const;
  // A fertiliser's nitrogen, phosphorus and potassium, three parts joined by dashes after a
  // fertiliser or a ratio: 平衡肥20-20-20 二十比二十比二十, 氮磷钾比例是15-15-15.
  std::optional<std::size_t> TryNutrientRatio(std::size_t i);
  // A football side's formation, digit by digit: 4-4-2, 5-4-1, 4-2-3-1.
  std::optional<std::size_t> TryFormation(std::size_t i);
  // Whether a standard's letters end before `i`, past a space: GB, GB/T, YY/T.
  bool StandardNameBefore(std::size_t i) const;
  // A standard's number with its part and the year of its edition, digit by digit:
  // GB 5009.3-2016 GB 五零零九点三-二零一六 (no amount, no range).
  std::optional<std::size_t> TryStandardPart(std::size_t i);
  // A value and its spread in brackets before their unit, as test conditions are written:
  // （23±2）℃ 二十三正负二摄氏度, （50±5）% 百分之五十正负五.
  std::optional<std::size_t> TryToleranceInBrackets(std::size_t i);
  // Whether the sign at `i` joins two numbers written with the same unit: 10μm~50μm,
  // 10N/mm~50N/mm, 0.5mg/L~10mg/L.
  bool SameUnitAround(std::size_t i) const;
  // Whether men and women are named, 男/女, just before the number at `i`: their counts
  // follow, 32/28 三十二比二十八.
  bool SexesNamedBefore(std::size_t i) const;
  // A hundred split in two before a rule's or a share's word: 80/20法则, 70/30开.
  bool IsSplitOfAHundred(const Number& first, const Number& second) const;
  // 第1、2名, 第1-2行: a number in a list or a span after 第 is an ordinal too.
  bool InOrdinalList(std::size_t begin) const;
  bool IsCode(const Number& number) const;
  // Whether a number before 期 is a lottery's draw: 第2024089期, 大乐透第24100期.
  bool IsLotteryDraw(const Number& number) const;
  // Whether a number is a group of a code of capitals and digits between dashes, as tenders are
  // numbered: JSZC-2024-G-112, HZCG-2024-G-0031.
  bool InDashedCode(const Number& number) const;
  // A patent's number after CN or ZL, digit by digit, its check digit after 点:
  // CN202310123456.7.
  std::optional<std::size_t> TryPatentNumber(std::size_t i);
  // Whether the digits at one end of a number are named before `i`: 后四位, 末4位, 前三位 (the
  // digits after it are said one by one, as after 尾号).
  bool EndDigitsNamedBefore(std::size_t i) const;
  // A share's, a fund's or a bond's six-digit code in a sentence about the market (600036招商银行,
  // 纳指ETF（513100）), or the first digits of codes (以688开头).
  bool IsSecuritiesCode(const Number& number) const;
  bool IsCodePrefix(const Number& number) const;
  // Whether a number after A. to F. is an answer's option, with an amount's word or beside the
  // other options: A.250元, A.360  B.480 (H.264 is a standard).
  bool IsAnswerOption(const Number& number) const;
  // Whether something after a number makes it an amount: 100%, 5000万, 2000元, 300个, 125W.
  bool AmountFollows(const Number& number) const;
  // A model's number after its series' name and a space: RTX 4090, Build 22631, XPS 13 9340,
  // a number with a model's letters (Ultra 7 155H), a product's or an event's year (Office
  // 2021, CES 2024). Amounts and scores count: USD 25000, IQ 140, Top 100.
  bool IsModelAfterName(const Number& number) const;
  // Whether the letters at `i`, after a number, are a model's: 4090Ti, 7950X.
  bool ModelSuffixAt(std::size_t i) const;
  // A year or a number of four digits in a title: 《赛博朋克 2077》, 《1984》.
  bool IsTitleNumber(const Number& number) const;
  // A name with a number in it (360安全卫士, 58同城, 999感冒灵), and 996, the hours of a working
  // week from nine to nine six days a week (996工作制, 基本上是996), not an amount.
  bool IsNamedNumber(const Number& number) const;
  // Whether X3D, a product's suffix, starts at `i` (7800X3D): no times sign.
  bool ProductSuffixAt(std::size_t i) const;
  // Whether the star at `star` is a times sign after an amount: 85g*24罐 (no mask).
  bool PackSizeBefore(std::size_t star) const;
  // Whether N, J or A after a number is a newton, a joule or an ampere; `after` is where the
  // letter ends.
  bool PhysicsUnitFits(std::u32string_view unit, const Number& number, std::size_t after) const;
  // Whether the A of a number at `begin`, ending at `after`, names a grade, a seat, a room or
  // a block: 3A景区, 12A栋, 坐在12A.
  bool SeatOrGradeAround(std::size_t begin, std::size_t after) const;
  // Whether the N of a number at `begin`, ending at `end`, is an employee's years of service
  // in a severance (赔偿2N, 2N和N+1 二N), not newtons: no force named about it.
  bool SeveranceAround(std::size_t begin, std::size_t end) const;
  // Whether the text about `begin`..`end` speaks of electricity: 电流, 插座, a voltage.
  bool ElectricalAround(std::size_t begin, std::size_t end) const;
  // Volts after AC or DC: AC220V, DC12V (no model's letters).
  bool IsMainsVoltage(const Number& number) const;
  // The unit after a fraction's denominator, said after the fraction: 1/250s 二百五十分之一秒;
  // returns where the fraction ends.
  std::size_t UnitAfterFraction(const Number& denominator);
  // A month, a day or an hour written with a leading zero: the 06 of 06月, 08时 (the 05 of 05分
  // keeps its 零).
  bool IsPaddedTimeUnit(const Number& number) const;
  // An ordinal or a newspaper's page written with a leading zero: 第05版 第五版, 04 版 四版.
  bool IsPaddedOrdinal(const Number& number) const;
  bool IsServiceNumber(const Number& number) const;
  // A longitude after E or W and before its degrees: E116°23′.
  bool IsLongitude(const Number& number) const;
  // A part's code: a lithium cell's size (18650), a film's format (135胶卷), a capacitor's
  // code (电容上印着104).
  bool IsPartCode(const Number& number) const;
  // The number of a car's licence plate after its province and its city's letter: 京A·88888.
  bool IsPlateNumber(const Number& number) const;
  // Whether a screen is named beside a size at `begin`..`end`: 6.82"大屏, 屏幕为6.82".
  bool ScreenAround(std::size_t begin, std::size_t end) const;
  // After a currency sign (¥, $) or before the name of a currency (元, 美元, 块).
  bool IsMoney(const Number& number) const;
  // Whether a number ends at `i`, or a number and up to three characters of its unit (℃, kg,
  // 个月).
  bool EndsQuantity(std::size_t i) const;
  // A year, read digit by digit: 2024年, 公元前221年, 22年12月, 19年底, the years of
  // 2019、2020年 and of 1986、87年.
  bool IsYear(const Number& number) const;
  // The year a work came out, with no 年: 出版于2019。, 科学出版社, 2018: 112-115.
  bool IsPublicationYear(const Number& number) const;
  // Whether the name of an event follows a year (2024北京马拉松).
  bool EventNameFollows(const Number& number) const;
  // 985 and 211, the programmes of the leading universities, read digit by digit: before
  // 院校, 大学, 工程, or named together (985/211).
  bool IsUniversityProgramme(const Number& number) const;
  // The code of a subject of the graduate entrance exam, digit by digit: 考研408 四零八,
  // 专业课是408, 408统考 (考研300天 and 考研408分 count).
  bool IsExamSubjectCode(const Number& number) const;
  // A year of birth in brackets with an open dash: 张三（1990—） 一九九零年.
  bool IsOpenLifeYear(const Number& number) const;
  // A span of years of an era or a dynasty with a dash: 前475—前221年, 唐朝（618—907年）.
  std::optional<std::size_t> TryEraSpan(std::size_t i);
  // A life of the first millennium in brackets after a name: 李白（701—762） 七零一年到七六二年.
  std::optional<std::size_t> TryEarlyLifespan(std::size_t i);
  // Cards or mahjong tiles by their digits: 顺子34567, 333带4, 听147万, 258做将.
  bool IsCardsOrTiles(const Number& number) const;
  // Numbers said digit by digit for the word beside them: a switch's or a busbar's number
  // (101开关 一零一开关, 20117接地刀闸), a countdown (321上链接 三二一), a stainless steel's
  // grade (304不锈钢, 316L), a voyage (2328W航次 二三二八W), a Boeing's type (737MAX).
  // Returns where the number (and its letter) ends.
  std::optional<std::size_t> TryDigitsForTheirWord(const Number& number);
  // Whether the slash or the dash at `i` is inside a type code of capitals and numbers, as
  // cables and conductors are named: LGJ-240/30, S13-M-400/10, YJV22-8.7/15kV.
  bool InTypeCode(std::size_t i) const;
  // Whether the slash after `first` sets a transformer's voltages apart, high and low:
  // 10/0.4kV 十比零点四千伏, 35/10kV.
  bool IsVoltageRatio(const Number& first, const Number& second) const;
  // Whether a number is a weight of a body in 斤 or kilograms (160/100斤).
  bool IsBodyWeight(const Number& number) const;
  // A height's centimetres after 1米 or 2米: 1米65 一米六五.
  bool IsHeightCentimetres(const Number& number) const;
  // A second-hand thing's grade before 新: 95新 九五新.
  bool IsSecondHandGrade(const Number& number) const;
  // An engine oil's viscosity grade, its winter grade by the letter W: 5W-30 五W三十, 0W20,
  // SAE 10W-40 (100W and 5W-10W are watts).
  std::optional<std::size_t> TryOilGrade(const Number& number);
  // Days written d, where the text speaks of curing or building (养护7d 七天, 28d强度) or of a
  // treatment or a culture (连续7 d, 术后3 d, 第7 d 第七天); 7d无理由退货 keeps its letter.
  bool IsDaysWrittenD(const Number& number) const;
  // Where the d of such days would be: right after the number or past one space.
  std::size_t DayLetterAt(const Number& number) const;
  // The axis of an eye's astigmatism after its A, in degrees: 轴向A180 A一百八十.
  bool IsLensAxis(const Number& number) const;
  // Whether a prescription for glasses is written about `i`: 右眼, 散光, 轴向.
  bool InEyePrescription(std::size_t i) const;
  // A carton's or a thing's size, lengths joined by stars before their unit: 60*40*30cm
  // 六十乘四十乘三十厘米 (1920*1080 keeps its digits).
  bool InStarredSize(const Number& number) const;
  // Hours written H on a shop's page: 24H发货 二十四小时 (a screen protector's 9H is a
  // hardness).
  bool IsHoursWrittenH(const Number& number) const;
  // An item's number of a list before a year, 3.2023年度 三、二零二三年度: no decimal.
  std::optional<std::size_t> TryListItemBeforeYear(std::size_t i);
  // A pipe's nominal size after DN or De: DN100 DN一百, De110.
  bool IsPipeSize(const Number& number) const;
  // A year in a broker's note: 2025E (estimated), 2023A (actual).
  bool IsBrokersYear(const Number& number) const;
  // A number of years before 年 that is a length of time: 持续了1300年, 1400年历史, 1300年之久
  // (一千三百年).
  bool IsLengthOfYears(const Number& number, std::size_t year_at) const;
  // Whether the number at `begin` counts years back from now: 距今约5000年, and the second
  // number of 距今约7000至5000年.
  bool CountsYearsBeforeNow(std::size_t begin) const;
  // Two numbers of four digits: years where 年 or a season follows (2023-2024赛季), or, as a
  // life's dates, between brackets (鲁迅（1881-1936）).
  bool IsYearRange(const Number& first, const Number& second) const;
  // A year in a reference list, between commas before the volume, its issue and the pages:
  // 社会学研究, 2020, 35(2): 12-18 二零二零.
  bool IsCitationYear(const Number& number) const;
  // Whether a list or a span of years that ends in 年 goes on at `i`: 、2020年, 至2021年.
  bool YearListFollows(std::size_t i) const;
  // The length of a separator of kYearListSeparators at `i`, 0 where there is none.
  std::size_t YearListSeparatorAt(std::size_t i) const;
  std::optional<std::size_t> TryCurrency(std::size_t i);
  // An amount with the letter of its scale after a currency sign, K, M, B or T (thousand,
  // million, billion, trillion): $2.5B 二十五亿, $5M 五百万, $3T 三万亿. Returns where the
  // letter ends.
  std::optional<std::size_t> TryScaledAmount(std::size_t i, bool negative);
  std::optional<std::size_t> TryRate(std::size_t i);
  // The slashes after the first of a rate (元/㎡/月), from the word after the last one read at
  // `i`; returns where the rate ends.
  std::size_t FurtherPer(std::size_t i);
  std::optional<std::size_t> TryAboveZero(std::size_t i);
  // A car's warranty, so many years or so many kilometres, whichever comes first:
  // 5年/10万公里 五年或十万公里.
  bool WarrantyLimitAt(std::size_t slash) const;

  // --- Dates, times and scores (NormalizeTimes.cpp) ---
  std::optional<std::size_t> TryDate(std::size_t i);
  // A year and a month with a point at `i` (2019.9, 2023.06): where the month ends.
  std::optional<std::size_t> DottedMonthAt(std::size_t i) const;
  // Whether a year and a month of one digit with a point, 2019.9, date a résumé's entry: a
  // span of them, or what began or ended then (2019.9至今, 于2019.9入学), not a decimal.
  bool InResumeDates(std::size_t year_begin, std::size_t month_end) const;
  // Whether a unit, a currency or a measure starts at `i` (美元, 点, 米, kg): what makes a
  // number before it an amount.
  bool StartsWithMeasure(std::size_t i) const;
  // A festival named by its date with a point: 5.1假期 五一, 3.15晚会 三一五.
  std::optional<std::size_t> TryFestival(const Number& number);
  std::optional<std::size_t> TryDayMonthYear(std::size_t i);
  // A month and a day without a year: 1.5号 一月五号, 5·12 五一二 (a day's name), 07/10
  // 七月十日.
  std::optional<std::size_t> TryMonthDay(std::size_t i);
  // A span of days after a sign of the zodiac or Mercury's retrograde: 白羊座（3.21-4.19）
  // 三月二十一日到四月十九日, 水逆时间：11.26-12.15.
  std::optional<std::size_t> TryNamedDateSpan(std::size_t i);
  // Whether a month and a day with a point, `begin`..`end`, stand alone in brackets after the
  // name of their day: 下周一（3.18） 三月十八日, 十一国庆节（10.1）, 明天（4.5）.
  bool DayNamedBefore(std::size_t begin, std::size_t end) const;
  // Whether a weekday follows in brackets at `end`: 3.18（周一） 三月十八日.
  bool WeekdayAfter(std::size_t end) const;
  // Whether a fishing line is named just before a size of it at `begin`, or a few words
  // after it at `end` (主线1.5号, 1.2号的子线): a size, not a day.
  bool FishingLineAround(std::size_t begin, std::size_t end) const;
  // Whether a month and a day with a point, `begin`..`end`, are a stop of a tour or of a
  // schedule of dates, a place after it: 巡演日期：10.12上海｜10.19杭州.
  bool InScheduleOfDates(std::size_t begin, std::size_t end) const;
  std::optional<std::size_t> TryColon(std::size_t i);
  // Whether minutes and seconds at `begin`..`end` are a stopwatch's in a brewing recipe: a
  // brewing word in the clause, no part of the day before (下午2:30 is the clock's).
  bool IsStopwatchReading(std::size_t begin, std::size_t end,
                          const std::vector<std::string>& groups) const;
  bool IsScoreContext(std::size_t begin, std::size_t end) const;
  // Whether the 局 at `game` is a game of a match (第5局, 决胜局), not a bureau (公安局).
  bool GameNamedBefore(std::size_t game) const;
  // Whether the sentence around names one game of a match (第三局, 决胜局).
  bool GameInSentence(std::size_t begin, std::size_t end) const;
  // Whether a game's clock, minutes and seconds left in a period, is named before `i`:
  // 第3节, 第一节, 还剩, 还剩最后.
  bool GameClockBefore(std::size_t i) const;
  // Whether a match's own clock is named before `i`: 比赛时间, 游戏时间, 比赛进行到.
  bool GameTimeNamedBefore(std::size_t i) const;
  // Whether the time gone in a match is named before `i`: 比赛进行到, 游戏时间, 对局时间.
  bool GameTimeElapsedBefore(std::size_t i) const;
  // Minutes and seconds of a game's clock: 两分零五秒, 五分钟, 四十五秒.
  void EmitGameClock(const std::string& minutes, const std::string& seconds);
  // Whether two numbers with a colon at `begin`..`end` are a ratio however the clock would
  // read them: beside =, or a word of ratios in the clause (按1:50兑水, 4:10=2:5, 12:16化简后);
  // 下午3:15, 15:12分 and 按8:30到岗 stay times.
  bool IsRatioContext(std::size_t begin, std::size_t end) const;
  // The part of the day an hour of the twelve-hour clock is in (3 PM 下午), unless the text
  // names it already before the time at `time_begin` (早上7:30am).
  void EmitPartOfDay(int hour, bool pm, std::size_t time_begin);
  // A year and its quarter or half: 2024Q1 二零二四年第一季度, 2024H1 二零二四年上半年.
  std::optional<std::size_t> TryPartOfYear(const Number& year);
  // An hour with AM or PM and no minutes: 9am 上午九点, 10am-6pm 上午十点到晚上六点.
  std::optional<std::size_t> TryHourOfTheDay(const Number& hour);
  // Hours, minutes and seconds (or minutes and seconds), the parts that are not zero.
  // `fraction`: the digits after the point of the last part's seconds, if any.
  void EmitDuration(const std::vector<std::string>& groups, const std::string& fraction);
  // AM or PM (am, a.m., A.M.) at `i`, after at most one space, and not the start of a word
  // (8:00 Amsterdam): whether it is PM, and where it ends.
  std::optional<bool> MeridiemAt(std::size_t i, std::size_t& end) const;

  // --- Codes, arithmetic and links (NormalizeSigns.cpp) ---
  // Groups of digits from `i` on, each digit by digit, their single separators (a space or a
  // dash) kept as the pauses they are.
  std::size_t EmitDigitGroups(std::size_t i, std::size_t groups);
  std::optional<std::size_t> TryPhoneGroups(std::size_t i);
  // A number whose thousands are set apart by spaces, before an amount's word: 1 200 米.
  std::optional<std::size_t> TrySpacedThousands(std::size_t i, bool counted_anyway);
  std::optional<std::size_t> TryInternationalPhone(std::size_t i);
  // A telephone or a card number in groups after single spaces, where a code's word comes
  // before (热线 400 820 8820, 卡号 6222 0212 3456 7890), or a 400 number alone.
  std::optional<std::size_t> TrySpacedCode(std::size_t i);
  std::optional<std::size_t> TryDotted(std::size_t i);
  bool IsArithmetic(std::size_t i) const;
  // Whether the dash at `dash` takes a fraction away, no "=" needed: 1-1/2-1/4, 5/6-1/3,
  // 1-1/3 (占1/3-1/2 is a span).
  bool IsFractionSubtraction(std::size_t dash) const;
  // Whether the …… at `i` ends the quotient of a division, its remainder after it:
  // 15÷4=3……3.
  bool RemainderAt(std::size_t i) const;
  // Whether the number before the dash at `dash` is under a root sign: √3-1 takes one away.
  bool RootBefore(std::size_t dash) const;
  // Whether `i` is inside brackets of a formula, (攻击力-防御力)×倍率.
  bool InFormulaBrackets(std::size_t i) const;
  // Whether the name of a game's stat (攻击力, CD) ends at `i`.
  bool StatBefore(std::size_t i) const;
  // Whether the + at `i` is the sign of a measured value, said 正: 电压+5V, 海拔+500米, +3和-3.
  bool IsSignedValue(std::size_t i) const;
  // Whether the + at `i` makes a positive number where the text teaches signed numbers:
  // +8表示收入8元 正八, 记作+8, +3、-2这样的数 (not +86 nor 3+2).
  bool IsPositiveNumber(std::size_t i) const;
  // A change of a value: 攻击力+15% 攻击力加百分之十五, 同比+12% 同比增长百分之十二, 12s→10s
  // 十二秒到十秒.
  std::optional<std::size_t> TryChange(std::size_t i);
  // The marks of a form: 请在□内打√ 请在方框内打勾, 不符合的打× 打叉.
  std::optional<std::size_t> TryFormMark(std::size_t i);
  // A mark that flags items, in quotes or not: 带★号的 带星号的, 带"▲"号的 带三角号的.
  std::optional<std::size_t> TryListMark(std::size_t i);
  // A comparison's sign named alone, as an exercise asks for it: 填上“>”“<”或“=” 大于号,
  // 小于号, 等于号; 填上>、<或=.
  std::optional<std::size_t> TrySignAlone(std::size_t i);
  // A rate named by its capital letters, raised or cut by a share or basis points: LPR+0.55%
  // LPR加百分之零点五五, LPR-20BP LPR减二十BP.
  bool RateChangeAt(std::size_t i) const;
  // A growth rate after an amount, in brackets or after a comma: 营收12.3亿元（+15.6%）
  // 增长百分之十五点六.
  std::optional<std::size_t> TryGrowthAfterAmount(std::size_t i);
  // Whether a weekday's name ends at `i` and another begins after the sign there: 周一~周五.
  bool BetweenWeekdays(std::size_t i) const;
  // Whether the dash at `i` joins a Chinese name and a model's number, as 歼-20 does: 北溪-2,
  // 爱国者-3, 米-17 (no minus).
  bool ModelDashAfterName(std::size_t i) const;
  // Whether an operand of arithmetic ends before `i` or starts at `i`, past spaces: a number,
  // a power, a bracket, or a lone letter (x, but not the l of Ctrl+C).
  bool OperandBefore(std::size_t i) const;
  bool OperandAfter(std::size_t i) const;
  // Whether the bar at `i` opens an absolute value, a short term before the closing bar: |−5|.
  bool AbsoluteOpensAt(std::size_t i) const;
  // Words or letters beside ±, a mean and its spread (均值±标准差, x̄±s).
  bool TermBefore(std::size_t i) const;
  bool TermAfter(std::size_t i) const;
  // Whether two or more Latin letters end before `i`, past spaces: FDR, AUC, SD.
  bool AbbreviationBefore(std::size_t i) const;
  std::optional<std::size_t> TryOperator(std::size_t i);
  // Whether the clause around `i` is a formula of words, an equals sign between two of them:
  // 应纳税额=应纳税所得额×适用税率-速算扣除数.
  bool InWordFormula(std::size_t i) const;
  // Whether the × or / at `i` is in a product of words divided by a number, as a formula is
  // written without its equals sign: 长×宽×高/6000.
  bool InWordProductOverNumber(std::size_t i) const;
  // The signs of a formula of words, said between its words: 等于, 乘, 减.
  std::optional<std::size_t> TryWordFormula(std::size_t i);
  // Whether `i` is in a school formula of short variables in Chinese text: G=mg, y=(x-2)²,
  // AB=AC, 3x-1, CaCO₃+2HCl=CaCl₂ (not ?a=b&c=d, -std=c++17, X-ray, Wi-Fi, A-1).
  bool InLetterFormula(std::size_t i) const;
  // Whether a blank to fill in, underscores, starts at `i`: a=______.
  bool BlankAt(std::size_t i) const;
  // The signs between the variables of such a formula: 等于, 加, 减, 除以, 小于, 大于.
  std::optional<std::size_t> TryLetterFormula(std::size_t i);
  // The signs of school geometry, sets and limits: △ 三角形, ∥ 平行于, ∵ 因为, ∈ 属于,
  // x→∞ 趋向于无穷大, |a| a的绝对值, 5! 五的阶乘.
  std::optional<std::size_t> TryMathSign(std::size_t i);
  // Whether the ∩ or ∪ at `i` stands between two sets: A∩B, not the eyes of (∩_∩).
  bool BetweenSets(std::size_t i) const;
  // An ion's charge: Cu²⁺ Cu二加, Cl⁻ Cl负, SO₄²⁻ SO四二负.
  std::optional<std::size_t> TryIonCharge(std::size_t i);
  // A lab test's result written as a sign: 尿潜血（BLD）+ 阳性, 尿蛋白（-） 阴性, 隐血（±）
  // 弱阳性, 尿糖++ 二加, 尿蛋白2+ 二加.
  std::optional<std::size_t> TryLabResult(std::size_t i);
  // A slash read 每 after a count or an amount without a unit: 6只/份 六只每份, 日薪200/天 二百每天.
  std::optional<std::size_t> TryCountPerPack(std::size_t i);
  // Whether a lab test ends at `i`, past spaces: its name (尿蛋白) or its letters in brackets
  // after a name (尿糖（GLU）).
  bool LabTestBefore(std::size_t i) const;
  // The arrow after a result in a lab report: 尿酸（UA）486μmol/L ↑ 偏高, 参考范围4.3-5.8 ↓
  // 偏低 (性能↑30% is a change, CO₂↑ a gas given off).
  std::optional<std::size_t> TryReportArrow(std::size_t i);
  // Whether a number ends before `i`, with its unit and a space after it: 486μmol/L , 78.5%.
  bool ResultBefore(std::size_t i) const;
  // Whether the sentence before `i` is a lab report's: a test's letters in brackets, a
  // reference range, a count per litre.
  bool InLabReport(std::size_t i) const;
  // A school grade's plus: 得了A+ A加, 等级：A+、A (C++ and A+B are no grades).
  std::optional<std::size_t> TryGradePlus(std::size_t i);
  // A sunscreen's grades: SPF50+ SPF五十加, PA+++ PA三个加.
  std::optional<std::size_t> TrySunProtection(std::size_t i);
  // x², 10^8, 10⁻³, √2: powers and roots beside a number or a lone letter.
  std::optional<std::size_t> TryPower(std::size_t i);
  // A power of minus a term of letters after ^: 2^-ΔΔCt 二的负ΔΔCt次方.
  std::optional<std::size_t> TryNegativeTermPower(std::size_t i);
  // Whether the base of a power at `i` is ten (10⁸, 10^-3).
  bool TenBefore(std::size_t i) const;
  // Where a power at `power`, its exponent ending at `end`, ends with the unit after it.
  std::size_t UnitAfterPower(std::size_t power, std::size_t end);
  // An e-mail address stays as written, its digits included: 123@qq.com.
  std::optional<std::size_t> TryEmail(std::size_t i);
  // A hexadecimal number, 0x80070005: 零x and its digits one by one.
  std::optional<std::size_t> TryHex(std::size_t i);
  // A network card's address, 00:1A:2B:3C:4D:5E: its six pairs one by one, no ratio.
  std::optional<std::size_t> TryMacAddress(std::size_t i);
  // A drug's half-life, t1/2 t二分之一.
  std::optional<std::size_t> TryHalfLife(std::size_t i);
  // A unit after 每 with no number: 每mm² 每平方毫米, 每kg 每千克; a metric unit asked for or
  // named in brackets after its number: 多少dm² 多少平方分米, =48（cm²） 等于四十八（平方厘米）.
  std::optional<std::size_t> TryUnitAfterEach(std::size_t i);
  std::optional<std::size_t> TryLink(std::size_t i);
  // A short link without its scheme, a host and a path: bit.ly/3xYzAbc, example.com/page?id=1.
  std::optional<std::size_t> ShortLinkEnd(std::size_t i) const;
  // The sphere's or the cylinder's sign of a prescription for glasses after S or C:
  // S-2.25 S负二点二五, C-0.50, S+1.50 S正一点五零.
  std::optional<std::size_t> TryLensPower(std::size_t i);
  // A rebar's spacing after its diameter, Φ8@100/200 Φ八间距一百/二百 (no fraction), and
  // ⌀16 直径十六.
  std::optional<std::size_t> TryRebar(std::size_t i);
  // --- Laboratory and chemistry texts (NormalizeLab.cpp) ---
  // Where locants that start at `i` end: 2, 1,4, 2,2,4; `i` itself where there are none.
  std::size_t LocantsEnd(std::size_t i) const;
  // The locants between `begin` and `end`, a pause for each comma.
  void EmitLocants(std::size_t begin, std::size_t end);
  // Whether a group's or a parent compound's Chinese name begins at `i`: 甲基, 二溴, 磷酸.
  bool ChemicalWordAt(std::size_t i) const;
  // The locants of a compound's name, its dashes silent: 顺-2-丁烯 顺二丁烯, 1,4-二溴-2-丁烯
  // 一，四二溴二丁烯.
  std::optional<std::size_t> TryChemicalLocants(std::size_t i);
  // An isotope's mass number before its element: ¹³C 十三C, ¹⁸F-FDG 十八F.
  std::optional<std::size_t> TryIsotope(std::size_t i);
  // A unit to the power minus one after a dot or alone: ·mol⁻¹ 每摩尔, mL⁻¹ 每毫升.
  std::optional<std::size_t> TryPerUnit(std::size_t i);
  // The prime of a strand's end: 5′端 五撇端, 3′-UTR 三撇UTR.
  std::optional<std::size_t> TryDnaPrime(std::size_t i);
  // The bridges of a bicyclic or a spiro ring: 双环[2.2.1] 双环二二一, 螺[4.5] 螺四五.
  std::optional<std::size_t> TryBridgedRing(std::size_t i);
  // A slash between a unit and a number with its unit: 0.2 mL/10 g 零点二毫升每十克.
  std::optional<std::size_t> TryDoseSlash(std::size_t i);
  // Where a chemical formula that starts at `i` ends (2KMnO4, Ca(OH)2, H₂O, CO₂↑): `i` where
  // none does.
  std::size_t ChemicalFormulaEnd(std::size_t i) const;
  // The length of a sign between the sides of a reaction at `i` (+, =, →, ⇌, =△=, 点燃), 0
  // where there is none.
  std::size_t ReactionSignAt(std::size_t i) const;
  // Whether the sign at `sign` joins the formulas of a chemical equation: Fe + CuSO4 = FeSO4 + Cu.
  bool InChemicalEquation(std::size_t sign) const;
  // The signs of a chemical equation: + 加, = 等于, → 生成, ⇌ 可逆生成, =△= 加热生成.
  std::optional<std::size_t> TryChemicalEquation(std::size_t i);
  // Whether the + at `i` signs a valence: +2价, 化合价为+5 (正).
  bool IsValence(std::size_t i) const;

  // The signs of a language's name that the reader of Latin text would drop, spelled out for
  // it: C++ C plus plus, C# C sharp, .NET dot NET.
  std::optional<std::size_t> TryLanguageName(std::size_t i);
  // An English ordinal, 1st 2nd 3rd 4th, as 第一, 第二.
  // 第35': the minute of a match.
  std::optional<std::size_t> TryMatchMinute(const Number& number);
  std::optional<std::size_t> TryOrdinal(const Number& number);

  // The closing bar of an absolute value opened before, |a| and |-3|; npos when none is open.
  std::size_t absolute_close_ = std::u32string::npos;

  std::u32string original_;
  std::u32string view_;  // original_ with every character folded (see Normalize.cpp)
  std::string out_;
};

}  // namespace velarn::frontend::normalize
