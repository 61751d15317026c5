/*
 * Recognises a word written in tone-marked Hanyu Pinyin and breaks it into syllables with numbered
 * tones. Classify turns each code point into a base letter and an optional tone. Split then cuts
 * the letters into syllables, checking each candidate piece with IsSyllableAt against the sorted
 * syllable table. PinyinSyllables pairs each piece of the original text with its reading. A code
 * point that is not a letter, or letters that cannot all be cut into table syllables with at most
 * one mark each, make the whole word not pinyin.
 */
#include "speechengine/frontend/Pinyin.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velarn::frontend {

namespace {

// The syllables of Standard Mandarin without their tones (ü as v), sorted.
constexpr std::string_view kSyllables[] = {
      "a", "ai", "an", "ang", "ao", "ba", "bai", "ban", "bang", "bao", "bei", "ben", "beng", "bi",
      "bian", "biao", "bie", "bin", "bing", "bo", "bu", "ca", "cai", "can", "cang", "cao", "ce",
      "cen", "ceng", "cha", "chai", "chan", "chang", "chao", "che", "chen", "cheng", "chi", "chong",
      "chou", "chu", "chua", "chuai", "chuan", "chuang", "chui", "chun", "chuo", "ci", "cong",
      "cou", "cu", "cuan", "cui", "cun", "cuo", "da", "dai", "dan", "dang", "dao", "de", "dei",
      "den", "deng", "di", "dia", "dian", "diao", "die", "ding", "diu", "dong", "dou", "du", "duan",
      "dui", "dun", "duo", "e", "ei", "en", "er", "fa", "fan", "fang", "fei", "fen", "feng", "fo",
      "fou", "fu", "ga", "gai", "gan", "gang", "gao", "ge", "gei", "gen", "geng", "gong", "gou",
      "gu", "gua", "guai", "guan", "guang", "gui", "gun", "guo", "ha", "hai", "han", "hang", "hao",
      "he", "hei", "hen", "heng", "hong", "hou", "hu", "hua", "huai", "huan", "huang", "hui", "hun",
      "huo", "ji", "jia", "jian", "jiang", "jiao", "jie", "jin", "jing", "jiong", "jiu", "ju",
      "juan", "jue", "jun", "ka", "kai", "kan", "kang", "kao", "ke", "ken", "keng", "kong", "kou",
      "ku", "kua", "kuai", "kuan", "kuang", "kui", "kun", "kuo", "la", "lai", "lan", "lang", "lao",
      "le", "lei", "leng", "li", "lia", "lian", "liang", "liao", "lie", "lin", "ling", "liu", "lo",
      "long", "lou", "lu", "luan", "lun", "luo", "lv", "lve", "ma", "mai", "man", "mang", "mao",
      "me", "mei", "men", "meng", "mi", "mian", "miao", "mie", "min", "ming", "miu", "mo", "mou",
      "mu", "na", "nai", "nan", "nang", "nao", "ne", "nei", "nen", "neng", "ni", "nian", "niang",
      "niao", "nie", "nin", "ning", "niu", "nong", "nou", "nu", "nuan", "nuo", "nv", "nve", "o",
      "ou", "pa", "pai", "pan", "pang", "pao", "pei", "pen", "peng", "pi", "pian", "piao", "pie",
      "pin", "ping", "po", "pou", "pu", "qi", "qia", "qian", "qiang", "qiao", "qie", "qin", "qing",
      "qiong", "qiu", "qu", "quan", "que", "qun", "ran", "rang", "rao", "re", "ren", "reng", "ri",
      "rong", "rou", "ru", "rua", "ruan", "rui", "run", "ruo", "sa", "sai", "san", "sang", "sao",
      "se", "sen", "seng", "sha", "shai", "shan", "shang", "shao", "she", "shei", "shen", "sheng",
      "shi", "shou", "shu", "shua", "shuai", "shuan", "shuang", "shui", "shun", "shuo", "si",
      "song", "sou", "su", "suan", "sui", "sun", "suo", "ta", "tai", "tan", "tang", "tao", "te",
      "teng", "ti", "tian", "tiao", "tie", "ting", "tong", "tou", "tu", "tuan", "tui", "tun", "tuo",
      "wa", "wai", "wan", "wang", "wei", "wen", "weng", "wo", "wu", "xi", "xia", "xian", "xiang",
      "xiao", "xie", "xin", "xing", "xiong", "xiu", "xu", "xuan", "xue", "xun", "ya", "yan", "yang",
      "yao", "ye", "yi", "yin", "ying", "yo", "yong", "you", "yu", "yuan", "yue", "yun", "za",
      "zai", "zan", "zang", "zao", "ze", "zei", "zen", "zeng", "zha", "zhai", "zhan", "zhang",
      "zhao", "zhe", "zhen", "zheng", "zhi", "zhong", "zhou", "zhu", "zhua", "zhuai", "zhuan",
      "zhuang", "zhui", "zhun", "zhuo", "zi", "zong", "zou", "zu", "zuan", "zui", "zun", "zuo",
};

// One letter per input code point, so indices into a vector of these also index the original word.
struct Letter {
  char base = 0;  // a-z, v for ü; 0 for anything else
  int tone = 0;   // 1-4 from a mark, 0 without
};

// The vowels with tone marks, in Unicode's lower and upper case, and ü.
Letter Classify(char32_t cp) {
  // Searched linearly; Classify checks plain a-z and A-Z first, so only accented letters reach
  // this table.
  static constexpr std::pair<char32_t, Letter> kMarked[] = {
      {U'ā', {'a', 1}}, {U'á', {'a', 2}}, {U'ǎ', {'a', 3}}, {U'à', {'a', 4}}, {U'ē', {'e', 1}}, {U'é', {'e', 2}},
      {U'ě', {'e', 3}}, {U'è', {'e', 4}}, {U'ī', {'i', 1}}, {U'í', {'i', 2}}, {U'ǐ', {'i', 3}}, {U'ì', {'i', 4}},
      {U'ō', {'o', 1}}, {U'ó', {'o', 2}}, {U'ǒ', {'o', 3}}, {U'ò', {'o', 4}}, {U'ū', {'u', 1}}, {U'ú', {'u', 2}},
      {U'ǔ', {'u', 3}}, {U'ù', {'u', 4}}, {U'ǖ', {'v', 1}}, {U'ǘ', {'v', 2}}, {U'ǚ', {'v', 3}}, {U'ǜ', {'v', 4}},
      {U'ü', {'v', 0}}, {U'Ā', {'a', 1}}, {U'Á', {'a', 2}}, {U'Ǎ', {'a', 3}}, {U'À', {'a', 4}}, {U'Ē', {'e', 1}},
      {U'É', {'e', 2}}, {U'Ě', {'e', 3}}, {U'È', {'e', 4}}, {U'Ī', {'i', 1}}, {U'Í', {'i', 2}}, {U'Ǐ', {'i', 3}},
      {U'Ì', {'i', 4}}, {U'Ō', {'o', 1}}, {U'Ó', {'o', 2}}, {U'Ǒ', {'o', 3}}, {U'Ò', {'o', 4}}, {U'Ū', {'u', 1}},
      {U'Ú', {'u', 2}}, {U'Ǔ', {'u', 3}}, {U'Ù', {'u', 4}}, {U'Ǖ', {'v', 1}}, {U'Ǘ', {'v', 2}}, {U'Ǚ', {'v', 3}},
      {U'Ǜ', {'v', 4}}, {U'Ü', {'v', 0}},
  };
  if (cp >= U'a' && cp <= U'z') return {static_cast<char>(cp), 0};
  // Capitals fold to lower case so that Měiguó matches the lower-case table entry mei.
  if (cp >= U'A' && cp <= U'Z') return {static_cast<char>(cp - U'A' + U'a'), 0};
  for (const auto& [marked, letter] : kMarked) {
    if (marked == cp) return letter;
  }
  // Base 0 marks a code point that is neither a plain nor a marked pinyin letter, which makes
  // PinyinSyllables reject the word.
  return {};
}

bool IsSyllable(std::string_view letters) {
  // binary_search needs kSyllables sorted in byte order; an entry added out of order can make
  // lookups miss.
  return std::binary_search(std::begin(kSyllables), std::end(kSyllables), letters);
}

// The letters of a syllable at [from, from + length), or nothing where they are none or carry
// two tone marks.
bool IsSyllableAt(const std::vector<Letter>& letters, std::size_t from, std::size_t length) {
  std::string base;
  int marks = 0;
  for (std::size_t k = from; k < from + length; ++k) {
    base += letters[k].base;
    marks += letters[k].tone != 0 ? 1 : 0;
  }
  // Counting marks rejects a piece carrying two tones even when its bare letters spell a syllable.
  return marks <= 1 && IsSyllable(base);
}

// Where the syllables of the letters end, the longest first where the rest still splits
// (fāngàn written without its apostrophe reads fang an): which suffixes split is settled from
// the end first, so that a long word of letters costs linear time and no deep recursion.
std::optional<std::vector<std::size_t>> Split(const std::vector<Letter>& letters) {
  // Pieces longer than this are never tried, so a longer entry added to kSyllables would never
  // match.
  constexpr std::size_t kLongest = 6;  // zhuang, shuang
  const std::size_t n = letters.size();
  // splits[i] records whether letters i..n can be cut entirely into syllables; the empty tail at n
  // counts as cut.
  std::vector<bool> splits(n + 1, false);
  splits[n] = true;
  for (std::size_t from = n; from-- > 0;) {
    // The loop stops at the first working length, since one way to split the suffix is enough to
    // set the flag.
    for (std::size_t length = 1; length <= kLongest && from + length <= n && !splits[from]; ++length) {
      splits[from] = splits[from + length] && IsSyllableAt(letters, from, length);
    }
  }
  // No cut exists for the whole word, e.g. a letter run containing a piece that is in no syllable.
  if (!splits[0]) return std::nullopt;
  std::vector<std::size_t> ends;
  for (std::size_t from = 0; from < n;) {
    // Tries the longest length first and shrinks it until the piece is a syllable whose remainder
    // splits. For fangan, fangan and fanga fail and fang succeeds because an splits, giving ends 4
    // and 6. The loop always stops, because splits[from] is true at every position reached.
    std::size_t length = std::min(kLongest, n - from);
    while (!(splits[from + length] && IsSyllableAt(letters, from, length))) --length;
    from += length;
    ends.push_back(from);
  }
  return ends;
}

}  // namespace

// A plain ü has tone 0 in Classify, so it alone does not count as a mark.
bool HasToneMark(std::u32string_view word) {
  return std::any_of(word.begin(), word.end(), [](char32_t cp) { return Classify(cp).tone != 0; });
}

std::optional<std::vector<PinyinSyllable>> PinyinSyllables(std::u32string_view word) {
  // French words whose letters happen to spell syllables with tone marks.
  static constexpr std::u32string_view kFrench[] = {U"résumé", U"Résumé", U"née", U"Renée"};
  // Only exact matches are excluded, so other spellings or cases of these words still go on to the
  // split.
  if (std::find(std::begin(kFrench), std::end(kFrench), word) != std::end(kFrench)) return std::nullopt;
  std::vector<Letter> letters;
  for (char32_t cp : word) {
    const Letter letter = Classify(cp);
    // An apostrophe, hyphen or digit rejects the word, so Xī'ān must be passed as two separate
    // words.
    if (letter.base == 0) return std::nullopt;
    letters.push_back(letter);
  }
  // An empty word has no syllables and is not pinyin.
  if (letters.empty()) return std::nullopt;
  const auto ends = Split(letters);
  if (!ends) return std::nullopt;
  std::vector<PinyinSyllable> syllables;
  std::size_t start = 0;
  for (std::size_t end : *ends) {
    // Because each letter came from one code point, the same start and end slice the original
    // text, marks and capitals included.
    PinyinSyllable syllable{std::u32string(word.substr(start, end - start)), {}};
    // Tone 5 stands for the neutral tone and stays when no letter carries a mark; IsSyllableAt
    // allowed at most one mark per piece.
    int tone = 5;
    for (std::size_t k = start; k < end; ++k) {
      syllable.reading += letters[k].base;
      if (letters[k].tone != 0) tone = letters[k].tone;
    }
    // The digit follows the bare letters, so xià reads xia4 and an unmarked men reads men5.
    syllable.reading += static_cast<char>('0' + tone);
    syllables.push_back(std::move(syllable));
    start = end;
  }
  return syllables;
}

}  // namespace velarn::frontend
