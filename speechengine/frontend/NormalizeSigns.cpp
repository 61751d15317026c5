// Digits and signs that are no amounts: telephone numbers, IP addresses and versions, signs of
// arithmetic and powers, e-mail and web addresses, hexadecimal numbers.
#include "speechengine/frontend/Normalizer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "speechengine/frontend/NumberWords.h"
#include "speechengine/frontend/Utf8.h"


namespace velarn::frontend::normalize {

using namespace std::literals;
using namespace normalize_words;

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

char SubscriptDigit(char32_t c) {
  return c >= U'\u2080' && c <= U'\u2089' ? static_cast<char>('0' + (c - U'\u2080')) : 0;
}

namespace {

// 的平方, 的立方, 的N次方: a power said after its base (ten's powers are all 次方: 十的三次方).
std::string PowerWords(std::string_view exponent, bool negative, bool ten) {
  if (!negative && !ten && exponent == "2") return "的平方";
  if (!negative && !ten && exponent == "3") return "的立方";
  return std::string("的").append(negative ? "负" : "").append(Cardinal(exponent)).append("次方");
}

}  // namespace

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
  if (const auto end = TrySpacedCode(i)) return end;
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

std::optional<std::size_t> Normalizer::TrySpacedCode(std::size_t i) {
  if (IsDigit(Before(i)) || Before(i) == U'.') return std::nullopt;
  // Groups of three digits or more after single spaces, seven digits in all at least (号码 07 14
  // 21 28 33 draws a lottery's numbers).
  std::size_t end = DigitsEnd(i);
  std::size_t groups = 1;
  std::size_t digits = end - i;
  std::vector<std::size_t> sizes{end - i};
  while (At(end) == U' ' && DigitAt(end + 1)) {
    const std::size_t group_end = DigitsEnd(end + 1);
    sizes.push_back(group_end - end - 1);
    digits += group_end - end - 1;
    end = group_end;
    ++groups;
  }
  const bool short_group = std::any_of(sizes.begin(), sizes.end(), [](std::size_t n) { return n < 3; });
  if (groups < 2 || digits < 7 || short_group || At(end) == U'.' || At(end) == U',') return std::nullopt;
  // 热线 400 820 8820, 卡号 6222 0212 3456 7890: after a code's word; a 400 or 800 number
  // by its own groups of 3, 3 and 4.
  const bool service = (Follows(i, U"400") || Follows(i, U"800")) && sizes == std::vector<std::size_t>{3, 3, 4};
  if (!service && !EndsWithAny(SkipFillersBack(i), kCodeWords)) return std::nullopt;
  return EmitDigitGroups(i, groups);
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
  // 区号+86, 国家代码+852: the country code alone, named as such or dialled (先拨 +86)
  const bool named = first_group <= 3 && groups == 1 &&
                     (EndsWithAny(i, kDialCodeNames) || Precedes(SkipFillersBack(i), U"拨"));
  if ((number_digits < 6 && !named) || At(end) == U'.') return std::nullopt;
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
  // (MIUI 14.0.5.0 and V14.0.8.0, short groups after a name, are versions; IP 10.0.0.1 an
  // address, and HarmonyOS 4.0.0.126 keeps its build's digits)
  std::size_t name_end = i;
  if (Before(name_end) == U' ') --name_end;
  std::size_t name = name_end;
  while (name > 0 && IsLetter(view_[name - 1])) --name;
  const std::u32string_view name_word = std::u32string_view(view_).substr(name, name_end - name);
  bool versioned = !name_word.empty() && name_word != U"IP" && name_word != U"ip" &&
                   name_word != U"IPv4" && name_word != U"IPV4";
  for (std::size_t g = 0; g < groups && versioned; ++g) versioned = bounds[2 * g + 1] - bounds[2 * g] <= 2;
  bool address = groups == 4 && !versioned;
  for (std::size_t g = 0; g < groups && address; ++g) {
    const std::size_t length = bounds[2 * g + 1] - bounds[2 * g];
    address = length <= 3 && std::stoi(Digits(bounds[2 * g], bounds[2 * g + 1])) <= 255;
  }
  for (std::size_t g = 0; g < groups; ++g) {
    if (g > 0) Emit("点");
    const std::string digits = Digits(bounds[2 * g], bounds[2 * g + 1]);
    // A build's or a year's group of a version is a code: 10.0.19045, 2022.0.0.
    Emit(address || digits.size() >= 4 ? DigitByDigit(digits) : Cardinal(digits));
  }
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
    if (!part) return Follows(j, U"等于");  // 5-2等于几
  }
  return false;
}

bool Normalizer::IsFractionSubtraction(std::size_t dash) const {
  const auto value = [&](std::size_t begin, std::size_t end) { return std::stod(Digits(begin, end)); };
  const auto in_number = [&](std::size_t k) { return DigitAt(k) || (At(k) == U'.' && DigitAt(k + 1)); };
  // A school sum's fractions are proper and written plainly: 07/10 is a date, 140/60 a
  // pressure.
  const auto fraction_terms = [&](std::size_t numerator, std::size_t slash, std::size_t end) {
    const auto padded = [&](std::size_t begin) { return At(begin) == U'0' && DigitAt(begin + 1); };
    return !padded(numerator) && !padded(slash + 1) && value(numerator, slash) < value(slash + 1, end);
  };
  // The operand before: a number, or a fraction not inside a date (2023/1/5).
  std::size_t left_begin = dash;
  while (left_begin > 0 && in_number(left_begin - 1)) --left_begin;
  if (left_begin == dash || !DigitAt(left_begin)) return false;
  double left = value(left_begin, dash);
  bool fraction = false;
  if (Before(left_begin) == U'/') {
    std::size_t numerator = left_begin - 1;
    while (numerator > 0 && in_number(numerator - 1)) --numerator;
    if (numerator == left_begin - 1 || !DigitAt(numerator) || Before(numerator) == U'/' ||
        !fraction_terms(numerator, left_begin - 1, dash)) {
      return false;
    }
    left = value(numerator, left_begin - 1) / left;
    left_begin = numerator;
    fraction = true;
  }
  // The operand after, alike.
  std::size_t right_end = dash + 1;
  while (in_number(right_end)) ++right_end;
  if (right_end == dash + 1) return false;
  double right = value(dash + 1, right_end);
  if (At(right_end) == U'/' && DigitAt(right_end + 1)) {
    const std::size_t denominator = right_end + 1;
    right_end = denominator;
    while (in_number(right_end)) ++right_end;
    if (At(right_end) == U'/' || !fraction_terms(dash + 1, denominator - 1, right_end)) return false;
    right /= value(denominator, right_end);
    fraction = true;
  }
  if (!fraction) return false;
  // A span of fractions runs up (占1/3-1/2); a school sum takes away (1-1/4, 5/6-1/3), or
  // goes on past two terms (1-1/4-1/3).
  const auto sign = [](char32_t c) { return c == U'+' || c == U'-'; };
  return left > right || sign(Before(left_begin)) || (sign(At(right_end)) && DigitAt(right_end + 1));
}

bool Normalizer::RemainderAt(std::size_t i) const {
  // Back over the quotient to an equals sign, and over the division to its sign.
  std::size_t k = DigitsBegin(i);
  if (Before(k) != U'=' && !Precedes(k, U"等于")) return false;
  constexpr std::size_t kReach = 16;
  for (std::size_t j = k; j > 0 && k - j < kReach; --j) {
    if (view_[j - 1] == U'÷' || Precedes(j, U"除以")) return true;
    if (!IsDigit(view_[j - 1]) && U"=等于 "sv.find(view_[j - 1]) == std::u32string_view::npos) return false;
  }
  return false;
}

bool Normalizer::RootBefore(std::size_t dash) const {
  // (a root is no end of a span: 根号三到一 means nothing)
  std::size_t k = dash;
  while (k > 0 && (IsDigit(view_[k - 1]) || view_[k - 1] == U'.')) --k;
  return k < dash && (Before(k) == U'√' || Before(k) == U'∛');
}

bool Normalizer::StatBefore(std::size_t i) const {
  return std::any_of(kStats.begin(), kStats.end(), [&](std::u32string_view stat) {
    // (ACD is no CD)
    return Precedes(i, stat) && !(IsLetter(stat.front()) && IsLetter(Before(i - stat.size())));
  });
}

bool Normalizer::RateChangeAt(std::size_t i) const {
  if ((view_[i] != U'+' && view_[i] != U'-') || !DigitAt(i + 1)) return false;
  std::size_t k = i;
  while (k > 0 && view_[k - 1] >= U'A' && view_[k - 1] <= U'Z') --k;
  if (i - k < 2 || IsLetter(Before(k)) || IsDigit(Before(k))) return false;
  // (only a share or basis points make it a change: COVID-19 and AK-47 are names)
  const std::size_t end = ParseNumber(i + 1).end;
  static constexpr std::array kShares = {U"%"sv, U"BP"sv, U"bp"sv, U"个基点"sv, U"基点"sv,
                                         U"个百分点"sv};
  return StartsWithAny(end, kShares);
}

std::optional<std::size_t> Normalizer::TryFormMark(std::size_t i) {
  const char32_t c = view_[i];
  // 在□内, □中: a box to tick (□□ and □字 stand for characters lost or hidden).
  if (c == U'□' && Before(i) != U'□' && At(i + 1) != U'□' &&
      (Before(i) == U'在' || U"内中里"sv.find(At(i + 1)) != std::u32string_view::npos)) {
    Emit("方框");
    return i + 1;
  }
  // 打√, 画×: the mark put in it (√2 is a root, 3×4 a product).
  const bool marked = U"打画划"sv.find(Before(i)) != std::u32string_view::npos && Before(i) != 0;
  if ((c == U'√' || c == U'×') && marked && !IsDigit(NextSolid(i + 1)) && !IsLetter(At(i + 1)) &&
      At(i + 1) != U'(') {
    Emit(c == U'√' ? "勾" : "叉");
    return i + 1;
  }
  return TryListMark(i);
}

std::optional<std::size_t> Normalizer::TryListMark(std::size_t i) {
  // 带★号的 带星号的, 带"▲"号的 带三角号的: one mark that flags the items of a list, in quotes
  // or not (★★★★☆ rates, and stays).
  const bool quoted = U"\"“'‘"sv.find(view_[i]) != std::u32string_view::npos;
  const std::size_t mark = quoted ? i + 1 : i;
  const char32_t sign = At(mark);
  if ((sign != U'★' && sign != U'▲') || U"带标有注打以用"sv.find(Before(i)) == std::u32string_view::npos ||
      Before(i) == 0) {
    return std::nullopt;
  }
  std::size_t end = mark + 1;
  if (quoted) {
    if (U"\"”'’"sv.find(At(end)) == std::u32string_view::npos || At(end) == 0) return std::nullopt;
    ++end;
  }
  if (U"号的者项为表标"sv.find(At(end)) == std::u32string_view::npos || At(end) == 0) return std::nullopt;
  Emit(sign == U'★' ? "星" : "三角");
  Emit(At(end) == U'号' ? "" : "号");
  return end;
}

std::optional<std::size_t> Normalizer::TrySignAlone(std::size_t i) {
  static constexpr std::array<std::pair<char32_t, std::string_view>, 6> kSigns = {{
      {U'>', "大于号"}, {U'<', "小于号"}, {U'=', "等于号"},
      {U'≥', "大于等于号"}, {U'≤', "小于等于号"}, {U'≠', "不等于号"}}};
  const auto sign = std::find_if(kSigns.begin(), kSigns.end(),
                                 [&](const auto& entry) { return entry.first == view_[i]; });
  if (sign == kSigns.end()) return std::nullopt;
  const char32_t before = Before(i);
  const char32_t after = At(i + 1);
  // In quotes, “>”, or in a list of signs, >、<或= (a<b, -> and <div> have something beside
  // them).
  const bool quoted = U"“\"「"sv.find(before) != std::u32string_view::npos && before != 0 &&
                      U"”\"」"sv.find(after) != std::u32string_view::npos && after != 0;
  const auto is_sign = [&](char32_t c) {
    return std::any_of(kSigns.begin(), kSigns.end(), [&](const auto& entry) { return entry.first == c; });
  };
  const auto listed = [](char32_t c) { return c == U'、' || c == U'或'; };
  const bool in_list = (listed(before) && is_sign(Before(i - 1))) || (listed(after) && is_sign(At(i + 2)));
  // (<用户名>、<密码> are the brackets of blanks to fill)
  const auto inside = [&](std::size_t k) { return IsHan(At(k)) || IsLetter(At(k)); };
  std::size_t k = i;
  if (view_[i] == U'<') {
    for (++k; inside(k); ++k) {}
  } else if (view_[i] == U'>') {
    while (k > 0 && inside(k - 1)) --k;
  }
  const bool bracket = k != i && (At(k) == U'>' || (k > 0 && Before(k) == U'<'));
  if (!quoted && (!in_list || bracket)) return std::nullopt;
  // (“=”号 names its 号 once)
  std::string_view word = sign->second;
  if (quoted && Follows(i + 2, U"号")) word.remove_suffix(std::string_view("号").size());
  Emit(word);
  return i + 1;
}

std::optional<std::size_t> Normalizer::TryChange(std::size_t i) {
  const char32_t c = view_[i];
  if (RateChangeAt(i)) {
    Emit(c == U'+' ? "加" : "减");
    return i + 1;
  }
  // A plus sign after a word, before a number: 攻击力+15%, 强化到+10, 好评+1, and after one
  // space, 强化到 +15 (+5℃ above zero and 3+2 have their own rules).
  // 回报率：+8.5%, 电压：+5V: a signed value after its label and a colon
  if (c == U'+' && DigitAt(i + 1) && Before(i) == U':' && EndsWithAny(i - 1, kSignedQuantities)) {
    Emit("正");
    return i + 1;
  }
  const std::size_t word_end = Before(i) == U' ' ? i - 1 : i;
  if (c == U'+' && DigitAt(i + 1) && (IsHan(Before(word_end)) || StatBefore(word_end))) {
    Emit(EndsWithAny(word_end, kComparedWith) ? "增长" : IsSignedValue(i) ? "正" : "加");
    return i + 1;
  }
  // (攻击力-防御力)×倍率×(1+暴伤加成): a sum or a difference of words in a formula.
  if ((c == U'+' || c == U'-') && InFormulaBrackets(i)) {
    const auto operand = [](char32_t side) { return IsHan(side) || IsDigit(side); };
    if (operand(Before(i)) && operand(At(i + 1))) {
      Emit(c == U'+' ? "加" : "减");
      return i + 1;
    }
  }
  // 12s→10s, 100→120: one value changed to the next.
  if (c == U'→' && EndsQuantity(i) && IsDigit(NextSolid(i + 1))) {
    Emit("到");
    return i + 1;
  }
  return std::nullopt;
}

std::optional<std::size_t> Normalizer::TryGrowthAfterAmount(std::size_t i) {
  // (+12% after a comma would be 加 by the rule of a step up)
  if (view_[i] != U'+' || !DigitAt(i + 1) || (Before(i) != U'(' && Before(i) != U',') ||
      !EndsQuantity(i - 1) || At(ParseNumber(i + 1).end) != U'%') {
    return std::nullopt;
  }
  // 伤害200(+80%法术加成): a bonus named after it is added
  if (IsHan(At(ParseNumber(i + 1).end + 1))) {
    Emit("加");
    return i + 1;
  }
  // (持仓盈亏：+1,235.60元（+5.15%）: a signed amount's percentage is signed alike)
  std::size_t amount = i - 1;
  while (amount > 0 && !IsDigit(view_[amount - 1])) --amount;
  while (amount > 0 && (IsDigit(view_[amount - 1]) || view_[amount - 1] == U'.' ||
                        view_[amount - 1] == U',')) {
    --amount;
  }
  if (Before(amount) == U'+' || Before(amount) == U'-') return std::nullopt;
  Emit("增长");
  return i + 1;
}

bool Normalizer::InWordFormula(std::size_t i) const {
  // The clause around `i`, as far as a comma, a stop or a colon, within reach either way.
  constexpr std::size_t kReach = 64;
  const auto bound = [](char32_t c) { return U"，。；！？：,;!?:\n"sv.find(c) != std::u32string_view::npos; };
  std::size_t begin = i;
  while (begin > 0 && i - begin < kReach && !bound(view_[begin - 1])) --begin;
  std::size_t end = i;
  while (end < view_.size() && end - i < kReach && !bound(view_[end])) ++end;
  for (std::size_t k = begin; k < end; ++k) {
    if (view_[k] != U'=') continue;
    const char32_t left = PreviousSolid(k);
    const char32_t right = NextSolid(k + 1);
    if ((IsHan(left) || left == U')') && (IsHan(right) || right == U'(')) return true;
  }
  return false;
}

bool Normalizer::InWordProductOverNumber(std::size_t i) const {
  // Words joined by ×, then a slash and a number: the product of words is the dividend.
  constexpr std::size_t kReach = 16;
  const auto in_product = [&](std::size_t k) { return IsHan(view_[k]) || view_[k] == U'×'; };
  std::size_t begin = i;
  while (begin > 0 && i - begin < kReach && in_product(begin - 1)) --begin;
  std::size_t end = i + 1;
  while (end < view_.size() && end - i < kReach && in_product(end)) ++end;
  if (view_[i] == U'/') end = i;
  if (At(end) != U'/' || !DigitAt(end + 1)) return false;
  for (std::size_t k = begin; k < end; ++k) {
    if (view_[k] == U'×' && IsHan(Before(k)) && IsHan(At(k + 1))) return true;
  }
  return false;
}

std::optional<std::size_t> Normalizer::TryWordFormula(std::size_t i) {
  const char32_t c = view_[i];
  const auto op = std::find_if(kOperators.begin(), kOperators.end(),
                               [&](const Operator& o) { return o.symbol == c; });
  const bool sign = c == U'-' || c == U'=' || c == U'+' || c == U'×' || c == U'÷' || c == U'*';
  // 长×宽×高/6000 长乘宽乘高除以六千
  if ((c == U'×' || c == U'/') && InWordProductOverNumber(i)) {
    Emit(c == U'/' ? "除以" : "乘");
    return i + 1;
  }
  if (!sign) return std::nullopt;
  // Words, numbers, percentages and brackets on either side (收入×3%-500 too).
  const char32_t before = PreviousSolid(i);
  const char32_t after = NextSolid(i + 1);
  const bool left = IsHan(before) || IsDigit(before) || U"%)]"sv.find(before) != std::u32string_view::npos;
  const bool right = IsHan(after) || IsDigit(after) || after == U'(' || after == U'[';
  if (!left || !right || !InWordFormula(i)) return std::nullopt;
  Emit(c == U'-' ? "减"sv : op->word);
  return i + 1;
}

namespace {

// What a school formula is written with: variables, digits and the signs between them.
bool InFormulaRun(char32_t c) {
  return IsLetter(c) || IsGreek(c) || IsDigit(c) || SuperscriptDigit(c) != 0 ||
         SubscriptDigit(c) != 0 || U"=+-/<>±×÷·()|!√≠≤≥≈⁺⁻½⅓¼"sv.find(c) != std::u32string_view::npos;
}

// What a formula in Chinese text stands beside: a Chinese word, a full-width stop or bracket,
// a sign of geometry or an arrow (在△ABC中，AB=AC，; CO₂↑).
bool ChineseBound(char32_t c) {
  return IsHan(c) || (c >= U'\u3000' && c <= U'\u303F') || (c >= U'\uFF00' && c <= U'\uFFEF') ||
         (c >= U'\u2190' && c <= U'\u22FF') || c == U'\u25B3';
}

// Letters that are variables: one, two of one case (mg, kx, AB, UI), or a function's name;
// and away from a dash, a quantity with the letter of its kind (Ek, Ep) or three small ones
// (mgh). Longer runs and other mixes of case are words (shirt, iOS), and so are X-ray and
// Wi-Fi.
bool AreVariables(std::u32string_view letters, bool beside_dash = false) {
  if (letters.size() == 1) return true;
  const auto lower = [](char32_t c) { return c >= U'a' && c <= U'z'; };
  if (letters.size() == 2 && lower(letters[0]) == lower(letters[1])) return true;
  if (!beside_dash && letters.size() == 2 && !lower(letters[0]) && lower(letters[1])) return true;
  if (!beside_dash && letters.size() == 3 && std::all_of(letters.begin(), letters.end(), lower)) return true;
  return std::find(kMathFunctions.begin(), kMathFunctions.end(), letters) != kMathFunctions.end();
}

// Letters that are chemical elements one after another: CaCO, HCl, SO (not Wi, Fi, ray).
bool AreElements(std::u32string_view letters) {
  const auto upper = [](char32_t c) { return c >= U'A' && c <= U'Z'; };
  for (std::size_t k = 0; k < letters.size();) {
    if (!upper(letters[k])) return false;
    k += k + 1 < letters.size() && !upper(letters[k + 1]) ? 2 : 1;
  }
  return true;
}

}  // namespace

bool Normalizer::BlankAt(std::size_t i) const { return At(i) == U'_' && At(i + 1) == U'_'; }

bool Normalizer::InLetterFormula(std::size_t i) const {
  constexpr std::size_t kReach = 48;
  // (a point only inside a decimal: 9.8)
  const auto in_run = [&](std::size_t k) {
    if (view_[k] == U'.') return k > 0 && IsDigit(view_[k - 1]) && DigitAt(k + 1);
    return InFormulaRun(view_[k]);
  };
  std::size_t begin = i;
  while (begin > 0 && i - begin < kReach && in_run(begin - 1)) --begin;
  std::size_t end = i + 1;
  while (end < view_.size() && end - i < kReach && in_run(end)) ++end;
  // Chinese on one side at least, and nothing else but the text's ends: a=b&c=d, -std=c++17
  // and a formula between Latin words belong to code. One space from the Chinese is a
  // writer's habit (已知 G=mg，求), as if the formula touched it.
  const std::size_t left = begin >= 2 && original_[begin - 1] == U' ' ? begin - 1 : begin;
  const std::size_t right = original_[std::min(end, original_.size() - 1)] == U' ' ? end + 1 : end;
  // A blank to fill after it is its other side (则a-b=______).
  const bool blank = BlankAt(end);
  const bool chinese_before = left > 0 && ChineseBound(original_[left - 1]);
  const bool chinese_after = blank || (right < original_.size() && ChineseBound(original_[right]));
  const bool whole_line = begin == 0 && end == original_.size();
  if ((begin > 0 && !chinese_before) || (end < original_.size() && !chinese_after) ||
      (!chinese_before && !chinese_after && !whole_line)) {
    return false;
  }
  const std::u32string_view run(view_.data() + begin, end - begin);
  // Signs run together are code: i++, a==b, x->y, a!=b.
  for (const std::u32string_view code : {U"++"sv, U"--"sv, U"=="sv, U"->"sv, U"=>"sv, U"!="sv,
                                         U"//"sv, U"<<"sv, U">>"sv, U"<-"sv}) {
    if (run.find(code) != std::u32string_view::npos) return false;
  }
  if (run.front() == U'-' || run.front() == U'/') return false;
  bool variables = true;
  bool elements = true;
  bool subscript = false;
  bool relation = false;
  for (std::size_t k = 0; k < run.size();) {
    if (!IsLetter(run[k])) {
      subscript = subscript || SubscriptDigit(run[k]) != 0;
      // (an equals sign at the end is a word's: Wi-Fi=无线网)
      relation = relation || (k > 0 && (k + 1 < run.size() || blank) &&
                              U"=<>≤≥≠"sv.find(run[k]) != std::u32string_view::npos);
      ++k;
      continue;
    }
    std::size_t e = k;
    while (e < run.size() && IsLetter(run[e])) ++e;
    const bool beside_dash = (k > 0 && run[k - 1] == U'-') || (e < run.size() && run[e] == U'-');
    variables = variables && AreVariables(run.substr(k, e - k), beside_dash);
    elements = elements && AreElements(run.substr(k, e - k));
    k = e;
  }
  if (elements && subscript) return true;  // 2KMnO₄=K₂MnO₄+MnO₂+O₂
  // (|-3|=3 has no variable: the arithmetic rules read it)
  if (!variables || std::none_of(run.begin(), run.end(), [](char32_t c) { return IsLetter(c) || IsGreek(c); })) {
    return false;
  }
  // A formula on a line of its own needs a number or a power to be one (E=mc², a-b=3; a=b
  // alone may be anything).
  const auto numeral = [](char32_t c) { return IsDigit(c) || SuperscriptDigit(c) != 0 || SubscriptDigit(c) != 0; };
  if (!chinese_before && !chinese_after && std::none_of(run.begin(), run.end(), numeral)) return false;
  // 3x-1, 2n+1, (a+b)×(a-b): a term of a variable, then a plus or a minus, even with no
  // equation (A-1 and X-ray name things)
  // (a²-b², 3b-(a-b): a square ends a term too, a bracket may start one)
  const auto variable = [](char32_t c) { return U"abcnxyz"sv.find(c) != std::u32string_view::npos; };
  std::size_t term_end = i;
  while (SuperscriptDigit(Before(term_end)) != 0) --term_end;
  const bool term = (view_[i] == U'-' || view_[i] == U'+') &&
                    ((variable(Before(term_end)) && !IsLetter(Before(term_end - 1))) ||
                     (U")|"sv.find(Before(term_end)) != std::u32string_view::npos && variable(Before(term_end - 1)))) &&
                    (DigitAt(i + 1) || At(i + 1) == U'(' || (variable(At(i + 1)) && !IsLetter(At(i + 2))));
  // (x+y)/x: a sum divided
  const bool quotient = view_[i] == U'/' && Before(i) == U')' && variable(Before(i - 1)) &&
                        (variable(At(i + 1)) || DigitAt(i + 1) || At(i + 1) == U'(');
  return relation || term || quotient;
}

std::optional<std::size_t> Normalizer::TryLetterFormula(std::size_t i) {
  const char32_t c = view_[i];
  const auto op = U"=+-/<>±"sv.find(c);
  if (op == std::u32string_view::npos) return std::nullopt;
  const char32_t left = Before(i);
  const char32_t right = At(i + 1);
  const auto letter = [](char32_t side) {
    return IsLetter(side) || IsGreek(side) || U"()|√"sv.find(side) != std::u32string_view::npos;
  };
  // Numbers on both sides are the arithmetic rules' (3+2, 1/2, x²-2x).
  if (!letter(left) && !letter(right)) return std::nullopt;
  if (!InLetterFormula(i)) return std::nullopt;
  // (a bar is an operand when it closes one: |x|-1, not |-3|)
  const bool closing_bar = left == U'|' && (IsLetter(Before(i - 1)) || IsDigit(Before(i - 1)) ||
                                            Before(i - 1) == U')');
  const bool operand_left = IsLetter(left) || IsGreek(left) || IsDigit(left) || closing_bar ||
                            U")!"sv.find(left) != std::u32string_view::npos ||
                            SuperscriptDigit(left) != 0 || SubscriptDigit(left) != 0;
  const bool operand_right = IsLetter(right) || IsGreek(right) || IsDigit(right) || BlankAt(i + 1) ||
                             U"(|√-±½⅓¼"sv.find(right) != std::u32string_view::npos;
  // x=(-b±…): a minus with no operand before it makes a variable negative
  if (c == U'-' && !operand_left && (IsLetter(right) || IsGreek(right) || right == U'(')) {
    Emit("负");
    return i + 1;
  }
  if (!operand_left || !operand_right) return std::nullopt;
  static constexpr std::array<std::string_view, 7> kWords = {"等于", "加",   "减",  "除以",
                                                             "小于", "大于", "加减"};
  Emit(kWords[op]);
  return i + 1;
}

namespace {

// Whether `result` is the factorial of `n`, both written in digits: 5 and 120.
bool IsFactorialOf(std::string_view n, std::string_view result) {
  constexpr std::size_t kLargest = 20;  // 20! is the last to fit
  if (n.empty() || n.size() > 2 || result.empty() || result.size() > 19) return false;
  const std::size_t count = std::stoul(std::string(n));
  if (count > kLargest) return false;
  unsigned long long factorial = 1;
  for (std::size_t k = 2; k <= count; ++k) factorial *= k;
  return std::to_string(factorial) == result;
}

}  // namespace

bool Normalizer::BetweenSets(std::size_t i) const {
  // A∩B, (A∪B)∩C, {1,2}∪{3}: a set's letter, bracket or brace on each side; (∩_∩) is a face.
  const auto set_end = [](char32_t c) { return IsLetter(c) || c == U')' || c == U'}'; };
  const auto set_start = [](char32_t c) { return IsLetter(c) || c == U'(' || c == U'{' || c == U'∁'; };
  return set_end(PreviousSolid(i)) && set_start(NextSolid(i + 1));
}

std::optional<std::size_t> Normalizer::TryMathSign(std::size_t i) {
  const char32_t c = view_[i];
  if (i == absolute_close_) {
    absolute_close_ = std::u32string::npos;
    Emit("的绝对值");
    return i + 1;
  }
  const auto sign = std::find_if(kMathSigns.begin(), kMathSigns.end(),
                                 [&](const Operator& o) { return o.symbol == c; });
  if (sign != kMathSigns.end()) {
    if ((c == U'∩' || c == U'∪') && !BetweenSets(i)) return std::nullopt;
    Emit(sign->word);
    return i + 1;
  }
  const auto capital = [](char32_t x) { return x >= U'A' && x <= U'Z'; };
  // 在Rt△ABC中 直角三角形ABC, △ABC 三角形ABC, ∠A 角A (a △ alone may be a bullet)
  if (Follows(i, U"Rt△") && !IsLetter(Before(i)) && capital(At(i + 3))) {
    Emit("直角三角形");
    return i + 3;
  }
  if (c == U'△' && capital(At(i + 1))) {
    Emit("三角形");
    return i + 1;
  }
  // 电能的单位是kW·h: the meter's unit without a number
  if ((Follows(i, U"kW·h") || Follows(i, U"kW•h")) && !IsLetter(Before(i)) && !IsLetter(At(i + 4))) {
    Emit("千瓦时");
    return i + 4;
  }
  if (c == U'∠' && (IsLetter(At(i + 1)) || IsDigit(At(i + 1)) || IsGreek(At(i + 1)))) {
    Emit("角");
    return i + 1;
  }
  // +∞ 正无穷大, -∞ 负无穷大
  if ((c == U'+' || c == U'-') && At(i + 1) == U'∞') {
    Emit(c == U'+' ? "正" : "负");
    return i + 1;
  }
  // x→∞, 1/x→0: a variable tends to a limit (12s→10s is a change, read before)
  if (c == U'→' && IsLetter(Before(i)) && !IsLetter(Before(i - 1)) && UnitBefore(i) == nullptr) {
    const char32_t to = At(i + 1) == U'+' || At(i + 1) == U'-' ? At(i + 2) : At(i + 1);
    if (to == U'∞' || IsDigit(to)) {
      Emit("趋向于");
      return i + 1;
    }
  }
  // 5!=120 五的阶乘等于一百二十: a factorial before an equation (a!=b in code is 不等于, and
  // so is 1!=2, where 2 is not the factorial)
  if (c == U'!' && IsDigit(Before(i)) && U"=×÷*"sv.find(At(i + 1)) != std::u32string_view::npos &&
      (DigitAt(i + 2) || At(i + 2) == U'(')) {
    std::size_t k = DigitsBegin(i);
    const bool equation = At(i + 1) == U'=';
    if (!IsLetter(Before(k)) && Before(k) != U'_' &&
        (!equation || IsFactorialOf(Digits(k, i), Digits(i + 2, DigitsEnd(i + 2))))) {
      Emit("的阶乘");
      return i + 1;
    }
  }
  // |a| a的绝对值, |-3| 负三的绝对值: bars around a short term with a variable or a minus
  // (not a table's |1|张三|, nor a|b)
  if (c == U'|' && !IsLetter(Before(i)) && !IsDigit(Before(i))) {
    constexpr std::size_t kLongest = 8;
    std::size_t close = i + 1;
    while (close < view_.size() && close - i <= kLongest && InFormulaRun(view_[close]) &&
           view_[close] != U'|') {
      ++close;
    }
    if (At(close) != U'|' || close == i + 1) return std::nullopt;
    const std::u32string_view inside(view_.data() + i + 1, close - i - 1);
    const bool term = At(i + 1) == U'-' ||
                      std::any_of(inside.begin(), inside.end(), [](char32_t x) { return IsLetter(x) || IsGreek(x); });
    // Another bar near in the same clause makes a table's cells: |a|张三|.
    const auto bar_in_clause = [&](std::size_t from, std::size_t to) {
      const std::u32string_view near = std::u32string_view(view_).substr(from, to - from);
      const std::size_t bar = near.find(U'|');
      return bar != std::u32string_view::npos &&
             near.find_first_of(U",;，。；") == std::u32string_view::npos;
    };
    constexpr std::size_t kTable = 12;
    if (!term || IsLetter(At(close + 1)) || IsDigit(At(close + 1)) ||
        bar_in_clause(i >= kTable ? i - kTable : 0, i) ||
        bar_in_clause(close + 1, std::min(view_.size(), close + 1 + kTable))) {
      return std::nullopt;
    }
    absolute_close_ = close;
    return i + 1;
  }
  return std::nullopt;
}

std::optional<std::size_t> Normalizer::TryIonCharge(std::size_t i) {
  std::size_t k = i;
  std::string charge;
  for (; SuperscriptDigit(At(k)) != 0; ++k) charge += SuperscriptDigit(At(k));
  // (10⁻³: a minus before digits is an exponent's)
  if ((At(k) != U'⁺' && At(k) != U'⁻') || SuperscriptDigit(At(k + 1)) != 0) return std::nullopt;
  std::size_t begin = i;
  std::u32string letters;
  while (begin > 0 && (IsLetter(view_[begin - 1]) || SubscriptDigit(view_[begin - 1]) != 0)) {
    if (IsLetter(view_[--begin])) letters.insert(letters.begin(), view_[begin]);
  }
  if (letters.empty() || !AreElements(letters)) return std::nullopt;
  if (!charge.empty()) Emit(Cardinal(charge));
  Emit(At(k) == U'⁺' ? "加" : "负");
  return k + 1;
}

bool Normalizer::LabTestBefore(std::size_t i) const {
  while (i > 0 && view_[i - 1] == U' ') --i;
  if (EndsWithAny(i, kLabTests)) return true;
  // HBsAg(+), IgG(-): a test by its Latin name, the sign in brackets after it
  if (Before(i) == U'(') {
    std::size_t name = i - 1;
    while (name > 0 && IsLetter(view_[name - 1])) --name;
    const std::u32string_view letters(view_.data() + name, i - 1 - name);
    if (std::find(kLatinLabTests.begin(), kLatinLabTests.end(), letters) != kLatinLabTests.end()) return true;
  }
  // (BLD), (GLU): the test's letters in brackets after its name
  if (Before(i) != U')') return false;
  std::size_t open = i - 1;
  while (open > 0 && IsLetter(view_[open - 1])) --open;
  const std::size_t letters = i - 1 - open;
  return letters >= 2 && letters <= 6 && Before(open) == U'(' && IsHan(Before(open - 1));
}

std::optional<std::size_t> Normalizer::TryCountPerPack(std::size_t i) {
  if (view_[i] != U'/' || At(i + 1) == 0) return std::nullopt;
  // 6只/份, 12串/份, 30粒/瓶: so many to a pack; 日薪200/天, 100/晚: so much a day, a night
  const bool per_pack = IsDigit(Before(i - 1)) && U"只个串片粒支袋包块条张枚颗"sv.find(Before(i)) != std::u32string_view::npos &&
                        U"份盒瓶袋包箱罐套"sv.find(At(i + 1)) != std::u32string_view::npos;
  const bool per_time = IsDigit(Before(i)) && (U"天晚月年周次人"sv.find(At(i + 1)) != std::u32string_view::npos ||
                                               Follows(i + 1, U"小时"));
  if (!per_pack && !per_time) return std::nullopt;
  Emit("每");
  return i + 1;
}

std::optional<std::size_t> Normalizer::TryLabResult(std::size_t i) {
  const char32_t c = view_[i];
  if (c != U'+' && c != U'-' && c != U'±') return std::nullopt;
  std::size_t end = i + 1;
  while (c == U'+' && At(end) == U'+') ++end;
  const std::size_t pluses = c == U'+' ? end - i : 0;
  // The result closes the item: the end, a stop, a comma, a space or the bracket around it.
  const char32_t after = At(end);
  const bool closes = after == 0 || after == U' ' || after == U')' ||
                      U",.;:、，。；：\n"sv.find(after) != std::u32string_view::npos;
  if (pluses > 4 || !closes) return std::nullopt;
  // 尿蛋白2+ 二加: a grade by its number, the number read before
  if (c == U'+' && pluses == 1 && Before(i) >= U'1' && Before(i) <= U'4' && LabTestBefore(i - 1)) {
    Emit("加");
    return end;
  }
  // 尿蛋白（-）, 隐血（±）: the sign alone in brackets after the test
  const bool bracketed = Before(i) == U'(' && after == U')' && LabTestBefore(i - 1);
  if (!bracketed && !LabTestBefore(i)) return std::nullopt;
  if (c == U'-') {
    Emit("阴性");
  } else if (c == U'±') {
    Emit("弱阳性");
  } else if (pluses == 1) {
    Emit("阳性");
  } else {
    Emit(Cardinal(std::to_string(pluses)) + "加");
  }
  return end;
}

bool Normalizer::ResultBefore(std::size_t i) const {
  // Back over the unit of the result, one space inside it at most (0.8mg/L FEU), to its
  // number.
  constexpr std::size_t kLongestUnit = 16;
  const auto in_unit = [](char32_t c) {
    return IsLetter(c) || SuperscriptDigit(c) != 0 || U"μµ/%^×·."sv.find(c) != std::u32string_view::npos;
  };
  if (Before(i) == U' ') --i;
  std::size_t k = i;
  bool spaced = false;
  while (k > 0 && i - k < kLongestUnit && !IsDigit(view_[k - 1])) {
    const char32_t c = view_[k - 1];
    if (c == U' ' && !spaced && k >= 2 && IsLetter(view_[k - 2])) {
      spaced = true;
    } else if (!in_unit(c)) {
      return false;
    }
    --k;
  }
  return k > 0 && IsDigit(view_[k - 1]);
}

bool Normalizer::InLabReport(std::size_t i) const {
  // The test's letters in brackets (尿酸（UA）, （NEUT%）), a reference range, or a count per
  // litre earlier in the sentence.
  constexpr std::size_t kReach = 48;
  for (std::size_t k = i; k > 0 && i - k < kReach; --k) {
    const char32_t c = view_[k - 1];
    if (U"。！？!?\n"sv.find(c) != std::u32string_view::npos) return false;
    if (EndsWithAny(k, kReportWords)) return true;
    if (c == U'/' && At(k) == U'L' && !IsLetter(At(k + 1))) return true;
    if (c == U')') {
      std::size_t open = k - 1;
      while (open > 0 && (IsLetter(view_[open - 1]) || view_[open - 1] == U'%')) --open;
      if (k - 1 - open >= 2 && Before(open) == U'(' && IsHan(Before(open - 1))) return true;
    }
  }
  return false;
}

std::optional<std::size_t> Normalizer::TryReportArrow(std::size_t i) {
  const char32_t c = view_[i];
  if ((c != U'↑' && c != U'↓') || DigitAt(i + 1) || At(i + 1) == U'↑' || At(i + 1) == U'↓' ||
      !ResultBefore(i) || !InLabReport(i)) {
    return std::nullopt;
  }
  Emit(c == U'↑' ? "偏高" : "偏低");
  return i + 1;
}

std::optional<std::size_t> Normalizer::TrySunProtection(std::size_t i) {
  if (view_[i] != U'+') return std::nullopt;
  // SPF50+: above 50
  std::size_t k = DigitsBegin(i);
  if (k < i && Precedes(k, U"SPF")) {
    Emit("加");
    return i + 1;
  }
  // PA+++ PA三个加: the grade by its number of pluses
  if (Precedes(i, U"PA") && !IsLetter(Before(i - 2))) {
    std::size_t end = i;
    while (At(end) == U'+') ++end;
    if (end - i > 1) Emit(Cardinal(std::to_string(end - i)) + "个");
    Emit("加");
    return end;
  }
  return std::nullopt;
}

bool Normalizer::IsSignedValue(std::size_t i) const {
  if (EndsWithAny(Before(i) == U' ' ? i - 1 : i, kSignedQuantities) ||
      EndsWithAny(SkipFillersBack(i), kSignedQuantities)) {
    return true;
  }
  std::size_t end = DigitsEnd(i + 1);
  if (At(end) == U'.' && DigitAt(end + 1)) end = DigitsEnd(end + 1);
  // +3和-3, +5/-5: the two signs of a pair (流量+10GB is a gain)
  return (At(end) == U'和' || At(end) == U'或' || At(end) == U'/') && At(end + 1) == U'-';
}

bool Normalizer::IsPositiveNumber(std::size_t i) const {
  if (view_[i] != U'+' || !DigitAt(i + 1) || OperandBefore(i) || IsLetter(PreviousSolid(i))) return false;
  // (+86 dials a country)
  if (Follows(i + 1, U"86")) return false;
  // A number meaning a gain, +8表示收入8元, 记作+8, or a clause among others that name signed
  // numbers: 像+3、-2这样的数叫正数 (回复+1表示支持 agrees in a chat).
  std::size_t end = ParseNumber(i + 1).end;
  for (std::size_t unit = 0; unit < 2 && IsHan(At(end)) && !Follows(end, U"表示"); ++unit) ++end;
  if (Precedes(i, U"记作") || Precedes(i, U"记为") || (Follows(end, U"表示") && !IsHan(Before(i)))) return true;
  constexpr std::size_t kReach = 30;
  const std::size_t from = i >= kReach ? i - kReach : 0;
  const std::u32string_view around = std::u32string_view(view_).substr(from, 2 * kReach);
  return around.find(U"正数") != std::u32string_view::npos || around.find(U"负数") != std::u32string_view::npos;
}

bool Normalizer::InFormulaBrackets(std::size_t i) const {
  // Brackets of a few words, multiplied, divided or raised to a power by what is beside them.
  constexpr std::size_t kReach = 16;
  std::size_t open = i;
  while (open > 0 && i - open < kReach && Before(open) != U'(' && Before(open) != U')') --open;
  std::size_t close = i;
  while (close < view_.size() && close - i < kReach && At(close) != U')' && At(close) != U'(') ++close;
  if (Before(open) != U'(' || At(close) != U')') return false;
  const auto times = [](char32_t c) { return c == U'×' || c == U'÷' || c == U'*' || c == U'/'; };
  return times(Before(open - 1)) || times(At(close + 1)) || At(close + 1) == U'^';
}

bool Normalizer::AbsoluteOpensAt(std::size_t i) const {
  // |−5|, |x-1|: a short term between bars
  constexpr std::size_t kLongest = 8;
  if (At(i) != U'|' || !(DigitAt(i + 1) || IsLetter(At(i + 1)) || At(i + 1) == U'-')) return false;
  for (std::size_t k = i + 1; k < view_.size() && k - i <= kLongest; ++k) {
    if (view_[k] == U'|') return true;
    if (!InFormulaRun(view_[k])) return false;
  }
  return false;
}

bool Normalizer::OperandBefore(std::size_t i) const {
  while (i > 0 && view_[i - 1] == U' ') --i;
  const char32_t c = Before(i);
  if (IsDigit(c) || c == U'%' || c == U')' || SuperscriptDigit(c) != 0 || SubscriptDigit(c) != 0) {
    return true;
  }
  // (the closing bar of |−5|)
  if (c == U'|' && (IsDigit(Before(i - 1)) || IsLetter(Before(i - 1)))) {
    std::size_t open = i - 1;
    while (open > 0 && i - open <= 8 && view_[open - 1] != U'|') --open;
    if (open > 0 && AbsoluteOpensAt(open - 1)) return true;
  }
  // (χ², η²: a Greek letter is a variable too)
  return (IsLetter(c) && !IsLetter(Before(i - 1))) || (IsGreek(c) && !IsGreek(Before(i - 1)));
}

bool Normalizer::TermBefore(std::size_t i) const {
  while (i > 0 && view_[i - 1] == U' ') --i;
  std::size_t k = i;
  while (k > 0 && view_[k - 1] >= U'\u0300' && view_[k - 1] <= U'\u036F') --k;  // the bar of x̄
  const char32_t c = Before(k);
  return IsHan(c) || IsLetter(c) || IsGreek(c);
}

bool Normalizer::TermAfter(std::size_t i) const {
  const char32_t c = NextSolid(i);
  return IsHan(c) || IsLetter(c) || IsGreek(c);
}

bool Normalizer::AbbreviationBefore(std::size_t i) const {
  while (i > 0 && view_[i - 1] == U' ') --i;
  std::size_t k = i;
  while (k > 0 && IsLetter(view_[k - 1])) --k;
  return i - k >= 2 && !IsDigit(Before(k));
}

bool Normalizer::OperandAfter(std::size_t i) const {
  while (At(i) == U' ') ++i;
  const char32_t c = At(i);
  if (IsDigit(c) || c == U'(' || c == U'√' || c == U'∠' || AbsoluteOpensAt(i)) return true;
  return (IsLetter(c) && !IsLetter(At(i + 1))) || (IsGreek(c) && !IsGreek(At(i + 1)));
}

std::optional<std::size_t> Normalizer::TryOperator(std::size_t i) {
  // *ST股票: a share under the exchange's special treatment with the risk of delisting, 星ST
  if (view_[i] == U'*' && Follows(i + 1, U"ST") && !IsLetter(At(i + 3)) && !IsLetter(PreviousSolid(i)) &&
      !IsDigit(PreviousSolid(i))) {
    Emit("星");
    return i + 1;
  }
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
  // (2H₂+O₂: a subscript ends an operand, x₁+x₂ too)
  const bool digit_before = IsDigit(PreviousSolid(i)) || PreviousSolid(i) == U'%' ||
                            SuperscriptDigit(PreviousSolid(i)) != 0 ||
                            SubscriptDigit(PreviousSolid(i)) != 0;
  bool read = false;
  switch (op->symbol) {
    case U'±':  // ±0.5 正负零点五
      // 均值±标准差, x̄±s: a mean and its spread, said 加减.
      if (!digit_after && TermBefore(i) && TermAfter(i + 1)) {
        Emit("加减");
        return i + 1;
      }
      read = digit_after || NextSolid(i + 1) == U'√';  // ±√5 正负根号五
      break;
    case U'=':  // x = 5, r=-0.67, but not key=value
      read = digit_after || digit_before ||
             (NextSolid(i + 1) == U'-' && DigitAt(SolidAt(i + 1) + 1));
      break;
    case U'×':
    case U'÷':
    case U'≤':
    case U'≥':
    case U'≠':
    case U'≈':  // ≥60 大于等于六十, a≠b: signs that mean nothing else, 月收入≥月供 too
      read = OperandAfter(i + 1) || OperandBefore(i) ||
             (op->symbol != U'×' && IsHan(PreviousSolid(i)) && IsHan(NextSolid(i + 1))) ||
             (NextSolid(i + 1) == U'-' && DigitAt(SolidAt(i + 1) + 1));  // 温度≤-20℃
      break;
    case U'<':
    case U'>':  // 血糖<3.9, 年龄>60岁: a bound before a value with its unit (爱你<3 is a heart)
      // FDR<0.05, AUC>0.9, |r|>0.3: a bound on a statistic named by its letters.
      if (digit_after && (PreviousSolid(i) == U'|' || AbbreviationBefore(i))) {
        read = true;
        break;
      }
      // （<12岁）, 参考范围<0.5: a bound that opens a bracket, or a normal range's
      // (“>100元”: a bound opening a quotation too)
      if (digit_after && (U"(“\"‘"sv.find(PreviousSolid(i)) != std::u32string_view::npos ||
                          EndsWithAny(SkipFillersBack(i), kIndexNames))) {
        read = true;
        break;
      }
      if (digit_after && (PreviousSolid(i) == 0 || IsHan(PreviousSolid(i)) ||
                          U"，；,;"sv.find(PreviousSolid(i)) != std::u32string_view::npos)) {
        const Number value = ParseNumber(SolidAt(i + 1));
        const char32_t unit = At(value.end);
        std::size_t unit_end = 0;  // (>90㎡: a unit of its own sign)
        if (IsHan(unit) || IsLetter(unit) || U"%‰℃°"sv.find(unit) != std::u32string_view::npos ||
            UnitAt(value.end, value, unit_end) != nullptr) {
          read = true;
          break;
        }
      }
      [[fallthrough]];
    default:  // + * < > are words only between two operands: C++, Ctrl+C and <b> stay
      read = OperandAfter(i + 1) && OperandBefore(i) && (digit_after || digit_before ||
                                                          SuperscriptDigit(PreviousSolid(i)) != 0);
      break;
  }
  // 12GB+256GB: a sum of two amounts with their units; 250ml*12盒, a pack of so many
  if (!read && (op->symbol == U'+' || op->symbol == U'*') && digit_after) {
    std::size_t k = i;
    while (k > 0 && IsLetter(view_[k - 1])) --k;
    read = k < i && k > 0 && IsDigit(view_[k - 1]);
  }
  // 沪深300指数收益率*80%+中债指数收益率*20%: a fund's benchmark, each index weighted
  if (!read && op->symbol == U'*' && digit_after && IsHan(PreviousSolid(i))) {
    const Number weight = ParseNumber(SolidAt(i + 1));
    read = At(weight.end) == U'%';
  }
  // 目镜为10×, 物镜40×: a magnification, no product follows
  if (op->symbol == U'×' && digit_before && !DigitAt(SolidAt(i + 1)) && !IsLetter(NextSolid(i + 1)) &&
      !IsHan(NextSolid(i + 1)) && NextSolid(i + 1) != U'-' &&
      NextSolid(i + 1) != U'(' && !SuperscriptDigit(NextSolid(i + 1))) {
    Emit("倍");
    return i + 1;
  }
  if (!read) return std::nullopt;
  Emit(op->word);
  return i + 1;
}

bool Normalizer::TenBefore(std::size_t i) const {
  return Precedes(i, U"10") && !IsDigit(Before(i - 2)) && Before(i - 2) != U'.';
}

std::size_t Normalizer::UnitAfterPower(std::size_t power, std::size_t end) {
  // 3×10⁸m/s, 4.2×10³J: the unit of a number in scientific notation; 1nm=10⁻⁹m, a power of
  // ten alone after an equals sign
  const char32_t times = Before(power - 2);
  if (!TenBefore(power) || (times != U'×' && times != U'*' && times != U'=')) return end;
  std::size_t unit_end = 0;
  Number number;
  number.begin = power - 2;
  number.end = power;
  number.integer = "10";
  if (const Unit* unit = UnitAt(end, number, unit_end)) {
    Emit(unit->reading);
    return unit_end;
  }
  // ×10^9/L 每升: so many in a litre
  if (At(end) == U'/') {
    if (const Unit* unit = UnitAt(end + 1, number, unit_end)) {
      Emit("每");
      Emit(unit->reading);
      return unit_end;
    }
  }
  return end;
}

std::optional<std::size_t> Normalizer::TryPower(std::size_t i) {
  const char32_t c = view_[i];
  // √16 根号十六, √(b²-4ac)
  if (c == U'√' && (DigitAt(i + 1) || IsLetter(At(i + 1)) || At(i + 1) == U'(')) {
    Emit("根号");
    return i + 1;
  }
  // ∛27 三次根号二十七, ∜16 四次根号十六
  if ((c == U'∛' || c == U'∜') && (DigitAt(i + 1) || IsLetter(At(i + 1)) || At(i + 1) == U'(')) {
    Emit(c == U'∛' ? "三次根号" : "四次根号");
    return i + 1;
  }
  const bool squared = (c == U'²' || c == U'³') && SuperscriptDigit(At(i + 1)) == 0;
  // sin²α sin平方α: the power of a function's value, said after the function's name.
  if (squared && std::any_of(kMathFunctions.begin(), kMathFunctions.end(), [&](std::u32string_view name) {
        return Precedes(i, name) && !IsLetter(Before(i - name.size()));
      })) {
    Emit(c == U'²' ? "平方" : "立方");
    return i + 1;
  }
  // ax², mc²: the second of two variables raised, set apart from the first (a x的平方).
  if (squared && IsLetter(Before(i)) && IsLetter(Before(i - 1)) && !IsLetter(Before(i - 2)) &&
      AreVariables(std::u32string_view(view_).substr(i - 2, 2)) && InLetterFormula(i) && !out_.empty() &&
      out_.back() == static_cast<char>(Before(i))) {
    out_.insert(out_.size() - 1, " ");
    Emit(c == U'²' ? "的平方" : "的立方");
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
    Emit(PowerWords(exponent, superscript_minus, TenBefore(i)));
    return UnitAfterPower(i, k);
  }
  // 10^8, x^2, 10^-3
  if (c != U'^') return std::nullopt;
  if (const auto end = TryNegativeTermPower(i)) return *end;
  k = i + 1;
  const bool minus = At(k) == U'-';
  if (minus) ++k;
  const std::size_t end = DigitsEnd(k);
  if (end == k || end - k > 4) return std::nullopt;
  Emit(PowerWords(Digits(k, end), minus, TenBefore(i)));
  return UnitAfterPower(i, end);
}

std::optional<std::size_t> Normalizer::TryNegativeTermPower(std::size_t i) {
  // 2^-ΔΔCt, 2^(-ΔΔCt): raised to minus a term of letters, 二的负ΔΔCt次方.
  std::size_t k = i + 1;
  const bool bracket = At(k) == U'(';
  if (bracket) ++k;
  if (At(k) != U'-') return std::nullopt;
  const std::size_t term = ++k;
  while (IsLetter(At(k)) || IsGreek(At(k)) || At(k) == U'Δ') ++k;
  if (k == term || (bracket && At(k) != U')') || (!bracket && DigitAt(k))) return std::nullopt;
  Emit("的负");
  for (std::size_t letter = term; letter < k; ++letter) EmitOriginal(letter);
  Emit("次方");
  return bracket ? k + 1 : k;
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

std::optional<std::size_t> Normalizer::TryMacAddress(std::size_t i) {
  const auto hex = [](char32_t c) {
    return IsDigit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
  };
  constexpr std::size_t kPairs = 6;
  constexpr std::size_t kLength = kPairs * 3 - 1;
  const char32_t separator = At(i + 2);
  // (地址：00:1A…: a colon before the first pair is the label's; one of the address's own
  // would mean a pair had been skipped)
  if (IsLetter(Before(i)) || IsDigit(Before(i)) || !hex(At(i)) ||
      (Before(i) == separator && hex(Before(i - 1)))) {
    return std::nullopt;
  }
  if (separator != U':' && separator != U'-') return std::nullopt;
  for (std::size_t k = 0; k < kLength; ++k) {
    const bool between = k % 3 == 2;
    if (between ? At(i + k) != separator : !hex(At(i + k))) return std::nullopt;
  }
  const char32_t after = At(i + kLength);
  if (IsLetter(after) || IsDigit(after) || after == separator) return std::nullopt;
  for (std::size_t k = 0; k < kLength; ++k) {
    if (k % 3 == 2) {
      Emit(" ");
    } else if (IsDigit(view_[i + k])) {
      Emit(DigitByDigit(Digits(i + k, i + k + 1)));
    } else {
      EmitOriginal(i + k);
    }
  }
  return i + kLength;
}

std::optional<std::size_t> Normalizer::TryHalfLife(std::size_t i) {
  if ((view_[i] != U't' && view_[i] != U'T') || !Follows(i + 1, U"1/2") || IsLetter(Before(i)) ||
      IsDigit(At(i + 4)) || IsLetter(At(i + 4))) {
    return std::nullopt;
  }
  EmitOriginal(i);
  Emit("二分之一");
  return i + 4;
}

std::optional<std::size_t> Normalizer::TryUnitAfterEach(std::size_t i) {
  if (!IsLetter(view_[i]) || IsLetter(Before(i))) return std::nullopt;
  const bool each = Before(i) == U'每';
  // 多少dm², 单位：km, and a worked answer's unit in brackets after its number, =48（cm²）:
  // only the school's metric units, where an English word could not stand.
  const bool asked = Precedes(i, U"多少") || Precedes(SkipFillersBack(i), U"单位");
  const bool label = Before(i) == U'(' && (IsDigit(Before(i - 1)) || Before(i - 1) == U'=');
  // （30~110）cm: the unit of a range in brackets, after them.
  const auto range_in_brackets = [&] {
    const std::u32string_view inside = Behind(i - 1, 12);
    const std::size_t open = inside.rfind(U'(');
    return open != std::u32string_view::npos && inside.find_first_of(U"~-", open) != std::u32string_view::npos;
  };
  const bool after_brackets = Before(i) == U')' && IsDigit(Before(i - 1)) && range_in_brackets();
  if (!each && !asked && !label && !after_brackets) return std::nullopt;
  static constexpr std::array kSchoolUnits = {
      U"km"sv, U"m"sv,   U"dm"sv,  U"cm"sv,  U"mm"sv,  U"km²"sv, U"m²"sv, U"dm²"sv, U"cm²"sv,
      U"mm²"sv, U"m³"sv, U"dm³"sv, U"cm³"sv, U"mm³"sv, U"kg"sv,  U"g"sv,  U"t"sv,   U"mg"sv,
      U"L"sv,  U"mL"sv,  U"ml"sv};
  for (const Unit& unit : kUnits) {
    const std::size_t after = i + unit.text.size();
    if (!IsLetter(unit.text.front()) || !Follows(i, unit.text) || IsLetter(At(after)) || DigitAt(after)) {
      continue;
    }
    const bool school = std::find(kSchoolUnits.begin(), kSchoolUnits.end(), unit.text) != kSchoolUnits.end();
    if ((each && unit.text.size() >= 2) || ((asked || after_brackets) && school) ||
        (label && school && At(after) == U')')) {
      Emit(unit.reading);
      return after;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> Normalizer::ShortLinkEnd(std::size_t i) const {
  const auto lower = [](char32_t c) { return c >= U'a' && c <= U'z'; };
  if (!lower(At(i)) || IsLetter(Before(i)) || IsDigit(Before(i)) || Before(i) == U'.' ||
      Before(i) == U'/') {
    return std::nullopt;
  }
  // The host: lower-case names with points, the last of them letters only (ly, com, cn).
  std::size_t end = i;
  std::size_t last_point = std::u32string::npos;
  while (lower(At(end)) || DigitAt(end) || At(end) == U'-' || (At(end) == U'.' && lower(At(end + 1)))) {
    if (At(end) == U'.') last_point = end;
    ++end;
  }
  if (last_point == std::u32string::npos || At(end) != U'/' || end - last_point < 3 ||
      !std::all_of(view_.begin() + last_point + 1, view_.begin() + end, lower)) {
    return std::nullopt;
  }
  // The path, up to a space or a character that is not ASCII.
  while (end < view_.size() && view_[end] > U' ' && view_[end] < 0x7F) ++end;
  return end;
}

std::optional<std::size_t> Normalizer::TryLink(std::size_t i) {
  // A web address stays as written, its digits and signs included.
  std::size_t end = i;
  if (!IsLetter(Before(i)) &&
      (Follows(i, U"http://") || Follows(i, U"https://") || Follows(i, U"www."))) {
    while (end < view_.size() && view_[end] > U' ' && view_[end] < 0x7F) ++end;
  } else if (const auto short_end = ShortLinkEnd(i)) {
    end = *short_end;
  } else {
    return std::nullopt;
  }
  for (std::size_t k = i; k < end; ++k) EmitOriginal(k);
  return end;
}

std::optional<std::size_t> Normalizer::TryLanguageName(std::size_t i) {
  const char32_t before = Before(i);
  if (IsLetter(before) || IsDigit(before)) return std::nullopt;
  if (view_[i] == U'C' && Follows(i + 1, U"++") && At(i + 3) != U'+' && At(i + 3) != U'=') {
    Emit("C plus plus");
    return i + 3;
  }
  if (view_[i] == U'C' && At(i + 1) == U'#' && !IsLetter(At(i + 2)) && !DigitAt(i + 2)) {
    Emit("C sharp");
    return i + 2;
  }
  if (view_[i] == U'.' && Follows(i + 1, U"NET") && !IsLetter(At(i + 4)) && before != U'.') {
    Emit("dot NET");
    return i + 4;
  }
  return std::nullopt;
}

std::optional<std::size_t> Normalizer::TryLensPower(std::size_t i) {
  // Lenses come in quarter dioptres, two decimals: a minus there is short sight, never a dash.
  const char32_t sign = view_[i];
  if ((sign != U'-' && sign != U'+') || (Before(i) != U'S' && Before(i) != U'C') ||
      IsLetter(Before(i - 1)) || !DigitAt(i + 1)) {
    return std::nullopt;
  }
  const Number power = ParseNumber(i + 1);
  const bool quarter = power.fraction.size() == 2 && (power.fraction == "00" || power.fraction == "25" ||
                                                      power.fraction == "50" || power.fraction == "75");
  if (!quarter || power.integer.size() > 2 || IsLetter(At(power.end))) return std::nullopt;
  Emit(sign == U'-' ? "负" : "正");
  return NumberAt(i + 1, false);
}

std::optional<std::size_t> Normalizer::TryRebar(std::size_t i) {
  if (view_[i] == U'\u2300' && DigitAt(i + 1)) {  // ⌀, the sign of a diameter (直径⌀16 says it once)
    if (!Precedes(i, U"直径")) Emit("直径");
    return i + 1;
  }
  if (view_[i] != U'@' || !IsDigit(Before(i)) || !DigitAt(i + 1)) return std::nullopt;
  std::size_t k = DigitsBegin(i);
  const char32_t diameter = Before(k);
  if (diameter != U'Φ' && diameter != U'φ' && diameter != U'\u2300') return std::nullopt;
  // The spacings of the dense and the other zones, apart (100/200 is no fraction).
  Emit("间距");
  std::size_t end = i + 1;
  for (;;) {
    const Number spacing = ParseNumber(end);
    Emit(Words(spacing, false));
    end = spacing.end;
    if (At(end) != U'/' || !DigitAt(end + 1)) break;
    EmitOriginal(end++);
  }
  return end;
}

std::optional<std::size_t> Normalizer::TryGradePlus(std::size_t i) {
  // 得了A+, 评为A+, 等级：A+、A: a grade and its plus, A加 (C++ and A+B are no grades).
  if (view_[i] != U'+' || Before(i) < U'A' || Before(i) > U'D' || IsLetter(Before(i - 1)) ||
      IsDigit(Before(i - 1)) || IsLetter(At(i + 1)) || IsDigit(At(i + 1)) ||
      U"+=("sv.find(At(i + 1)) != std::u32string_view::npos) {
    return std::nullopt;
  }
  const char32_t lead = Before(i - 1);
  if (lead != 0 && !IsHan(lead) && U":、, "sv.find(lead) == std::u32string_view::npos) return std::nullopt;
  Emit("加");
  return i + 1;
}

}  // namespace velarn::frontend::normalize
