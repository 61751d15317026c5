// Digits and signs that are no amounts: telephone numbers, IP addresses and versions, signs of
// arithmetic and powers, e-mail and web addresses, hexadecimal numbers.
#include "speechengine/frontend/Normalizer.h"

#include <algorithm>
#include <string>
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

// 的平方, 的立方, 的N次方: a power said after its base.
std::string PowerWords(std::string_view exponent, bool negative) {
  if (!negative && exponent == "2") return "的平方";
  if (!negative && exponent == "3") return "的立方";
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
  // 区号+86, 国家代码+852: the country code alone, named as such
  const bool named = first_group <= 3 && groups == 1 && EndsWithAny(i, kDialCodeNames);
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

bool Normalizer::StatBefore(std::size_t i) const {
  return std::any_of(kStats.begin(), kStats.end(), [&](std::u32string_view stat) {
    // (ACD is no CD)
    return Precedes(i, stat) && !(IsLetter(stat.front()) && IsLetter(Before(i - stat.size())));
  });
}

std::optional<std::size_t> Normalizer::TryChange(std::size_t i) {
  const char32_t c = view_[i];
  // A plus sign after a word, before a number: 攻击力+15%, 强化到+10, 好评+1 (+5℃ above zero
  // and 3+2 have their own rules).
  if (c == U'+' && DigitAt(i + 1) && (IsHan(Before(i)) || StatBefore(i))) {
    Emit(EndsWithAny(i, kComparedWith) ? "增长" : IsSignedValue(i) ? "正" : "加");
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

std::optional<std::size_t> Normalizer::TryWordFormula(std::size_t i) {
  const char32_t c = view_[i];
  const auto op = std::find_if(kOperators.begin(), kOperators.end(),
                               [&](const Operator& o) { return o.symbol == c; });
  const bool sign = c == U'-' || c == U'=' || c == U'+' || c == U'×' || c == U'÷' || c == U'*';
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

bool Normalizer::IsSignedValue(std::size_t i) const {
  if (EndsWithAny(i, kSignedQuantities)) return true;
  std::size_t end = DigitsEnd(i + 1);
  if (At(end) == U'.' && DigitAt(end + 1)) end = DigitsEnd(end + 1);
  // +3和-3, +5/-5: the two signs of a pair (流量+10GB is a gain)
  return (At(end) == U'和' || At(end) == U'或' || At(end) == U'/') && At(end + 1) == U'-';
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

bool Normalizer::OperandBefore(std::size_t i) const {
  while (i > 0 && view_[i - 1] == U' ') --i;
  const char32_t c = Before(i);
  if (IsDigit(c) || c == U'%' || c == U')' || SuperscriptDigit(c) != 0 || SubscriptDigit(c) != 0) {
    return true;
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
  if (IsDigit(c) || c == U'(' || c == U'√') return true;
  return (IsLetter(c) && !IsLetter(At(i + 1))) || (IsGreek(c) && !IsGreek(At(i + 1)));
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
      read = digit_after;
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
    case U'≈':  // ≥60 大于等于六十, a≠b: signs that mean nothing else
      read = OperandAfter(i + 1) || OperandBefore(i);
      break;
    case U'<':
    case U'>':  // 血糖<3.9, 年龄>60岁: a bound before a value with its unit (爱你<3 is a heart)
      // FDR<0.05, AUC>0.9, |r|>0.3: a bound on a statistic named by its letters.
      if (digit_after && (PreviousSolid(i) == U'|' || AbbreviationBefore(i))) {
        read = true;
        break;
      }
      if (digit_after && (PreviousSolid(i) == 0 || IsHan(PreviousSolid(i)))) {
        const std::size_t value_end = ParseNumber(i + 1).end;
        const char32_t unit = At(value_end);
        if (IsHan(unit) || IsLetter(unit) || U"%‰℃°"sv.find(unit) != std::u32string_view::npos) {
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
  // 12GB+256GB: a sum of two amounts with their units
  if (!read && op->symbol == U'+' && digit_after) {
    std::size_t k = i;
    while (k > 0 && IsLetter(view_[k - 1])) --k;
    read = k < i && k > 0 && IsDigit(view_[k - 1]);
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

}  // namespace velarn::frontend::normalize
