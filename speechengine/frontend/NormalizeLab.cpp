// The normaliser's rules for laboratory and chemistry texts: the locants of a compound's name,
// isotopes, units to the power minus one, the primes of a DNA strand's ends, bridged and spiro
// rings, valences, doses.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "speechengine/frontend/Normalizer.h"
#include "speechengine/frontend/NumberWords.h"

namespace velarn::frontend::normalize {

using namespace std::literals;

namespace {

// Characters that begin the Chinese name of a group or a parent compound after a locant:
// 甲基, 丁烯, 氯, 羟基, 磷酸, 吡咯烷酮, 烯 (十一碳-7-烯).
bool StartsChemicalWord(char32_t c) {
  return U"甲乙丙丁戊己庚辛壬癸氟氯溴碘氮氨胺硝羟羧醛酮氧硫磷巯氰苯萘菲吡呋噻咪嘧嘌烯炔烷醇酸酯醚"sv.find(c) !=
         std::u32string_view::npos;
}

// A written sign or symbol and the words it is read as.
struct SignWords {
  std::u32string_view text;
  std::string_view reading;
};

// Units that a superscript minus one puts under a 每: mol⁻¹ 每摩尔, cm⁻¹ 每厘米.
constexpr std::array kPerUnits = {
    SignWords{U"mmol", "毫摩尔"}, SignWords{U"mol", "摩尔"}, SignWords{U"min", "分钟"},
    SignWords{U"mL", "毫升"},     SignWords{U"ml", "毫升"},  SignWords{U"μL", "微升"},
    SignWords{U"kg", "千克"},     SignWords{U"mg", "毫克"},  SignWords{U"g", "克"},
    SignWords{U"cm", "厘米"},     SignWords{U"mm", "毫米"},  SignWords{U"m", "米"},
    SignWords{U"L", "升"},        SignWords{U"s", "秒"},     SignWords{U"h", "小时"},
    SignWords{U"d", "天"},        SignWords{U"K", "开"},
};

constexpr std::u32string_view kMinusOne = U"\u207B\u00B9";  // ⁻¹

// The symbols of the elements a school text writes (HDMI and USB-C are no formulas: no M, no
// Us).
constexpr std::u32string_view kElements =
    U" H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se"
    U" Br Kr Rb Sr Y Zr Nb Mo Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce W Pt Au Hg Pb Bi Ra U ";

bool IsElement(std::u32string_view symbol) {
  std::u32string padded = U" ";
  padded.append(symbol).push_back(U' ');
  return kElements.find(padded) != std::u32string_view::npos;
}

// The signs between the sides of a reaction, and their words: NaOH + HCl = NaCl + H2O,
// 2KMnO4 =△= K2MnO4, N2 + 3H2 ⇌ 2NH3. A condition written between them (点燃) is read as it
// stands.
constexpr std::array kReactionSigns = {
    SignWords{U"=△=", "加热生成"}, SignWords{U"+", "加"},          SignWords{U"=", "等于"},
    SignWords{U"→", "生成"},       SignWords{U"⇌", "可逆生成"},    SignWords{U"点燃", ""},
    SignWords{U"高温", ""},        SignWords{U"通电", ""},         SignWords{U"加热", ""},
    SignWords{U"催化剂", ""},
};

}  // namespace

std::size_t Normalizer::ChemicalFormulaEnd(std::size_t i) const {
  // 2KMnO4, Ca(OH)2, H₂O, CO₂↑: a coefficient, then elements, their counts and brackets.
  std::size_t k = DigitsEnd(i);
  bool element = false;
  int depth = 0;
  for (;;) {
    const char32_t c = At(k);
    if (c >= U'A' && c <= U'Z') {
      const std::size_t length = At(k + 1) >= U'a' && At(k + 1) <= U'z' ? 2 : 1;
      if (!IsElement(std::u32string_view(view_).substr(k, length))) return i;
      element = true;
      k += length;
    } else if ((IsDigit(c) || SubscriptDigit(c) != 0) && element) {
      ++k;
    } else if (c == U'(') {
      ++depth;
      ++k;
    } else if (c == U')' && depth > 0) {
      --depth;
      ++k;
    } else {
      break;
    }
  }
  if (At(k) == U'↑' || At(k) == U'↓') ++k;
  if (!element || depth != 0 || IsLetter(At(k)) || IsDigit(At(k))) return i;
  return k;
}

std::size_t Normalizer::ReactionSignAt(std::size_t i) const {
  for (const SignWords& sign : kReactionSigns) {
    if (Follows(i, sign.text)) return sign.text.size();
  }
  return 0;
}

bool Normalizer::InChemicalEquation(std::size_t sign) const {
  // The formulas on either side of each sign, set apart by spaces or not, from the first to the
  // last; some formula counts its atoms (O2, H₂O), and a side is given (=, →) or a gas given off.
  const auto is_part = [](char32_t c) {
    return IsLetter(c) || IsDigit(c) || SubscriptDigit(c) != 0 || U"()↑↓"sv.find(c) != std::u32string_view::npos;
  };
  const auto counted = [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin + 1; k < end; ++k) {
      if (SubscriptDigit(view_[k]) != 0 || (IsDigit(view_[k]) && IsLetter(view_[k - 1]))) return true;
    }
    return false;
  };
  std::size_t formulas = 0;
  bool atoms = false;
  bool relation = false;
  // Leftwards from the sign, then rightwards.
  for (std::size_t k = sign;;) {
    while (k > 0 && view_[k - 1] == U' ') --k;
    std::size_t begin = k;
    while (begin > 0 && is_part(view_[begin - 1])) --begin;
    if (begin == k || ChemicalFormulaEnd(begin) != k) return false;
    ++formulas;
    atoms = atoms || counted(begin, k);
    relation = relation || Before(k) == U'↑' || Before(k) == U'↓';
    std::size_t before = begin;
    while (before > 0 && view_[before - 1] == U' ') --before;
    const auto previous = std::find_if(kReactionSigns.begin(), kReactionSigns.end(), [&](const SignWords& s) {
      return Precedes(before, s.text);
    });
    if (previous == kReactionSigns.end()) break;
    relation = relation || previous->text != U"+";
    k = before - previous->text.size();
  }
  for (std::size_t k = sign;;) {
    const std::size_t length = ReactionSignAt(k);
    if (length == 0) break;
    relation = relation || view_[k] != U'+';
    k += length;
    while (At(k) == U' ') ++k;
    const std::size_t end = ChemicalFormulaEnd(k);
    if (end == k) return false;
    ++formulas;
    atoms = atoms || counted(k, end);
    relation = relation || Before(end) == U'↑' || Before(end) == U'↓';
    k = end;
    while (At(k) == U' ') ++k;
  }
  return formulas >= 2 && atoms && relation;
}

std::optional<std::size_t> Normalizer::TryChemicalEquation(std::size_t i) {
  const std::size_t length = ReactionSignAt(i);
  if (length == 0 || IsHan(view_[i]) || !InChemicalEquation(i)) return std::nullopt;
  const auto sign = std::find_if(kReactionSigns.begin(), kReactionSigns.end(),
                                 [&](const SignWords& s) { return Follows(i, s.text); });
  Emit(sign->reading);
  return i + length;
}

std::size_t Normalizer::LocantsEnd(std::size_t i) const {
  // 2, 1,4, 2,2,4, 1,25: numbers of one or two digits joined by commas, no spaces.
  std::size_t end = i;
  for (;;) {
    const std::size_t digits_end = DigitsEnd(end);
    if (digits_end == end || digits_end - end > 2) return i;
    end = digits_end;
    if (end >= original_.size() || original_[end] != U',' || !DigitAt(end + 1)) return end;
    ++end;
  }
}

void Normalizer::EmitLocants(std::size_t begin, std::size_t end) {
  // The comma between locants is a pause: 反-1,2-二氯乙烯 反一，二二氯乙烯.
  for (std::size_t k = begin; k < end;) {
    const std::size_t digits_end = DigitsEnd(k);
    Emit(Cardinal(Digits(k, digits_end)));
    k = digits_end;
    if (k < end) {
      Emit("，");
      ++k;
    }
  }
}

bool Normalizer::ChemicalWordAt(std::size_t i) const {
  // (二溴, 三硝基, 二磷酸: a multiplier before the group)
  if (U"二三四五六"sv.find(At(i)) != std::u32string_view::npos) {
    return StartsChemicalWord(At(i + 1));
  }
  return StartsChemicalWord(At(i));
}

std::optional<std::size_t> Normalizer::TryChemicalLocants(std::size_t i) {
  const char32_t c = view_[i];
  // Inside a name, the locant between two dashes: 顺-2-丁烯, 葡萄糖-6-磷酸, 3-甲基-1-丁醇. The
  // dashes are silent, no minus (温度-5℃ has no name after it).
  if (c == U'-' && IsHan(Before(i)) && DigitAt(i + 1)) {
    const std::size_t end = LocantsEnd(i + 1);
    if (end == i + 1 || At(end) != U'-' || !ChemicalWordAt(end + 1)) return std::nullopt;
    EmitLocants(i + 1, end);
    return end + 1;
  }
  // At a name's start: 2-甲基丙烷, 1,4-二溴-2-丁烯, 1,3-二磷酸甘油酸 (a list of locants before
  // any Chinese word is a name's, 1,4-加成 too; 1-底座 labels a figure).
  if (!IsDigit(c)) return std::nullopt;
  const char32_t before = Before(i);
  if (IsDigit(before) || IsLetter(before) || U".,-/:+=^_#'~"sv.find(before) != std::u32string_view::npos) {
    return std::nullopt;
  }
  const std::size_t end = LocantsEnd(i);
  if (end == i || At(end) != U'-') return std::nullopt;
  const bool list = DigitsEnd(i) != end;
  if (!ChemicalWordAt(end + 1) && !(list && IsHan(At(end + 1)))) return std::nullopt;
  EmitLocants(i, end);
  return end + 1;
}

std::optional<std::size_t> Normalizer::TryIsotope(std::size_t i) {
  // ¹H NMR 一H, ¹³C 十三C, ¹⁸F-FDG 十八F: a mass number raised before its element's capital,
  // said before it (no power: nothing stands before it to be raised).
  if (SuperscriptDigit(view_[i]) == 0 || OperandBefore(i) || IsLetter(Before(i)) || IsGreek(Before(i))) {
    return std::nullopt;
  }
  std::string mass;
  std::size_t end = i;
  for (; SuperscriptDigit(At(end)) != 0; ++end) mass += SuperscriptDigit(At(end));
  if (At(end) < U'A' || At(end) > U'Z' || mass.size() > 3) return std::nullopt;
  Emit(Cardinal(mass));
  return end;
}

std::optional<std::size_t> Normalizer::TryPerUnit(std::size_t i) {
  // kJ·mol⁻¹ 千焦每摩尔, μg·mL⁻¹ 微克每毫升, L·mol⁻¹·cm⁻¹, mol⁻¹ alone: a unit to the power
  // minus one is divided by; the dot before it is silent.
  std::size_t k = i;
  if (view_[k] == U'·' || view_[k] == U'•') ++k;
  if (k == i && IsLetter(Before(i))) return std::nullopt;
  for (const SignWords& unit : kPerUnits) {
    if (Follows(k, unit.text) && Follows(k + unit.text.size(), kMinusOne)) {
      Emit("每");
      Emit(unit.reading);
      return k + unit.text.size() + kMinusOne.size();
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> Normalizer::TryDnaPrime(std::size_t i) {
  // 5′端 五撇端, 3′-UTR 三撇UTR, 5′-GGATCC-3′: the ends of a strand, a digit and a prime
  // (39°54′ keeps its minutes).
  if (view_[i] != U'\u2032' || (Before(i) != U'3' && Before(i) != U'5') || IsDigit(Before(i - 1)) ||
      Before(i - 1) == U'°') {
    return std::nullopt;
  }
  const bool end_word = At(i + 1) == U'端';
  const bool dash_after = At(i + 1) == U'-' && IsLetter(At(i + 2));
  const bool dash_before = Before(i - 1) == U'-' && IsLetter(Before(i - 2));
  if (!end_word && !dash_after && !dash_before) return std::nullopt;
  Emit("撇");
  // (the dash between an end and its sequence is silent)
  return dash_after ? i + 2 : i + 1;
}

std::optional<std::size_t> Normalizer::TryBridgedRing(std::size_t i) {
  // 双环[2.2.1]庚烷 双环二二一庚烷, 螺[4.5]癸烷 螺四五癸烷: the bridges' sizes, digit by digit.
  if (view_[i] != U'[' || (Before(i) != U'环' && Before(i) != U'螺')) return std::nullopt;
  std::size_t end = i + 1;
  std::string sizes;
  while (DigitAt(end)) {
    const std::size_t digits_end = DigitsEnd(end);
    sizes += Cardinal(Digits(end, digits_end));
    end = digits_end;
    if (At(end) != U'.' || !DigitAt(end + 1)) break;
    ++end;
  }
  if (sizes.empty() || At(end) != U']') return std::nullopt;
  Emit(sizes);
  return end + 1;
}

bool Normalizer::IsValence(std::size_t i) const {
  // +2价 正二价, 化合价为+5价, 从+7降为+2: a signed valence says 正.
  if (view_[i] != U'+' || !DigitAt(i + 1) || IsDigit(Before(i)) || IsLetter(Before(i))) return false;
  const std::size_t end = DigitsEnd(i + 1);
  if (end - (i + 1) > 1) return false;
  if (At(end) == U'价') return true;
  constexpr std::size_t kReach = 20;
  return Behind(i, kReach).find(U"化合价") != std::u32string_view::npos;
}

std::optional<std::size_t> Normalizer::TryDoseSlash(std::size_t i) {
  // 0.2 mL/10 g 零点二毫升每十克: a dose's volume for so much body weight (158cm/48kg and
  // 220V/50Hz are two values).
  if (view_[i] != U'/' || !IsLetter(Before(i)) || !DigitAt(SolidAt(i + 1))) return std::nullopt;
  std::size_t k = i;
  while (k > 0 && (IsLetter(view_[k - 1]) || view_[k - 1] == U'μ')) --k;
  const std::u32string_view volume(view_.data() + k, i - k);
  if (volume != U"mL" && volume != U"ml" && volume != U"μL" && volume != U"uL") return std::nullopt;
  if (Before(k) == U' ') --k;
  if (!IsDigit(Before(k))) return std::nullopt;
  const Number weight = ParseNumber(SolidAt(i + 1));
  std::size_t unit_end = 0;
  const normalize_words::Unit* unit = UnitAt(weight.end, weight, unit_end);
  if (unit == nullptr || (unit->text != U"g" && unit->text != U"kg")) return std::nullopt;
  Emit("每");
  return i + 1;
}

}  // namespace velarn::frontend::normalize
