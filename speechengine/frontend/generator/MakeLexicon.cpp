// make_lexicon: turns the registry packages' dictionaries into the front end's compact
// dictionary (LexiconFormat.h). Run by the build; its output is never committed.
//
//   make_lexicon --terra terra_pinyin.dict.yaml --jieba dict.txt
//                --unihan-readings Unihan_Readings.txt --unihan-variants Unihan_Variants.txt
//                -o lexicon.bin
//
// Characters: readings from Unihan (kHanyuPinlu corpus counts first, then kMandarin) and the
// Terra Pinyin table, those of the mainland standard (kTGHZ2013) before any other; traditional
// forms point to their simplified form (kSimplifiedVariant).
// Words: Jieba's list with frequencies decides segmentation; word readings come from Terra
// Pinyin (traditional text made simplified), and for a Jieba word Terra lacks, from the
// Terra words found inside it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "speechengine/frontend/LexiconFormat.h"
#include "speechengine/frontend/PolyphoneWords.h"
#include "speechengine/frontend/Utf8.h"

namespace {

namespace fmt = velarn::frontend::format;
namespace polyphone_words = velarn::frontend::polyphone_words;
using CodePoints = std::u32string;

// ---- UTF-8 ----------------------------------------------------------------------------------

// The sources are read strictly: a dictionary with broken text is refused, not guessed at.
CodePoints DecodeUtf8(const std::string& text) {
  CodePoints out = velarn::frontend::DecodeUtf8(text);
  if (out.find(velarn::frontend::kReplacementCharacter) != CodePoints::npos &&
      text.find("\xEF\xBF\xBD") == std::string::npos) {
    throw std::runtime_error("invalid UTF-8 in input: " + text);
  }
  return out;
}

using velarn::frontend::EncodeUtf8;

bool IsHan(char32_t cp) {
  return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF) ||
         cp == 0x3007;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

std::ifstream OpenInput(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return in;
}

// ---- syllables --------------------------------------------------------------------------------

// "hái" -> "hai2", "lǜ" -> "lv4", "ma" -> "ma5". Returns "" for what is not a syllable.
std::string NumberedSyllable(const std::string& marked) {
  static const std::map<char32_t, std::pair<char, int>> kMarks = {
      {U'ā', {'a', 1}}, {U'á', {'a', 2}}, {U'ǎ', {'a', 3}}, {U'à', {'a', 4}},
      {U'ē', {'e', 1}}, {U'é', {'e', 2}}, {U'ě', {'e', 3}}, {U'è', {'e', 4}},
      {U'ī', {'i', 1}}, {U'í', {'i', 2}}, {U'ǐ', {'i', 3}}, {U'ì', {'i', 4}},
      {U'ō', {'o', 1}}, {U'ó', {'o', 2}}, {U'ǒ', {'o', 3}}, {U'ò', {'o', 4}},
      {U'ū', {'u', 1}}, {U'ú', {'u', 2}}, {U'ǔ', {'u', 3}}, {U'ù', {'u', 4}},
      {U'ǖ', {'v', 1}}, {U'ǘ', {'v', 2}}, {U'ǚ', {'v', 3}}, {U'ǜ', {'v', 4}}, {U'ü', {'v', 0}},
      {U'ń', {'n', 2}}, {U'ň', {'n', 3}}, {U'ǹ', {'n', 4}}, {U'ḿ', {'m', 2}}, {U'ê', {'e', 0}},
  };
  std::string plain;
  int tone = 5;
  for (char32_t cp : DecodeUtf8(marked)) {
    if (cp >= 'a' && cp <= 'z') {
      plain += static_cast<char>(cp);
    } else if (auto found = kMarks.find(cp); found != kMarks.end()) {
      plain += found->second.first;
      if (found->second.second != 0) tone = found->second.second;
    } else if (cp == 0x0304 || cp == 0x0301 || cp == 0x030C || cp == 0x0300) {  // combining marks
      tone = cp == 0x0304 ? 1 : cp == 0x0301 ? 2 : cp == 0x030C ? 3 : 4;
    } else {
      return "";
    }
  }
  return plain.empty() ? "" : plain + std::to_string(tone);
}

bool IsNumberedSyllable(const std::string& s) {
  if (s.size() < 2 || s.back() < '1' || s.back() > '5') return false;
  return std::all_of(s.begin(), s.end() - 1, [](char c) { return c >= 'a' && c <= 'z'; });
}

class SyllableTable {
 public:
  std::uint16_t Id(const std::string& syllable) {
    auto [it, inserted] = ids_.try_emplace(syllable, static_cast<std::uint16_t>(names_.size()));
    if (inserted) {
      if (names_.size() >= fmt::kUnknownSyllable) throw std::runtime_error("too many syllables");
      names_.push_back(syllable);
    }
    return it->second;
  }
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::unordered_map<std::string, std::uint16_t> ids_;
  std::vector<std::string> names_;
};

// ---- sources ---------------------------------------------------------------------------------

struct CharInfo {
  std::vector<std::pair<std::string, double>> pinlu;   // corpus counts
  std::string mandarin;                                 // the customary reading
  std::vector<std::pair<std::string, double>> terra;   // table order, percent weight or -1
  std::vector<std::string> standard;                    // the mainland standard's (kTGHZ2013)
  std::vector<std::string> dictionary;                  // an older mainland dictionary's (kXHC1983)
};

struct Sources {
  std::unordered_map<char32_t, char32_t> simplified;
  std::unordered_map<char32_t, std::vector<char32_t>> traditional;  // the reverse
  // A character that is its own simplified form in one sense and another's in the rest
  // (乾 qian2 stays, 乾 gan1 is 干; 徵 zheng1 is 征): the other form.
  std::unordered_map<char32_t, char32_t> simplifiedBySense;
  std::map<char32_t, CharInfo> chars;
  // Terra words keyed by simplified text: readings in table order (first = preferred).
  std::unordered_map<std::string, std::vector<std::string>> terraWords;
  // Words whose reading is given here outright (CorrectTerraWords), taken as they are.
  std::unordered_map<std::string, std::string> standardWords;
  struct JiebaEntry {
    double frequency = 0;
    fmt::WordTag tag = fmt::WordTag::kOther;
  };
  std::unordered_map<std::string, JiebaEntry> jiebaWords;
};

// A syllable without its tone.
std::string Letters(const std::string& syllable) { return syllable.substr(0, syllable.size() - 1); }

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

char32_t ParseCodePoint(const std::string& field) {  // "U+8FD8"
  if (field.size() < 3 || field.compare(0, 2, "U+") != 0) throw std::runtime_error("bad code point " + field);
  return static_cast<char32_t>(std::stoul(field.substr(2), nullptr, 16));
}

void ReadVariants(const std::string& path, Sources& sources) {
  auto in = OpenInput(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto fields = Split(line, '\t');
    if (fields.size() < 3 || fields[1] != "kSimplifiedVariant") continue;
    const char32_t cp = ParseCodePoint(fields[0]);
    std::vector<char32_t> targets;
    for (const auto& item : Split(fields[2], ' ')) {
      if (!item.empty()) targets.push_back(ParseCodePoint(item.substr(0, item.find('<'))));
    }
    // A character that is its own simplified form (著, 乾) stays as it is, unless a word's
    // reading shows the sense of its one other form (SimplifyWord).
    if (targets.empty()) continue;
    if (std::find(targets.begin(), targets.end(), cp) == targets.end()) {
      // 幺 yao1 is a character of its own in either script, never a form of 么 me5.
      if (cp == U'幺') continue;
      sources.simplified[cp] = targets.front();
      sources.traditional[targets.front()].push_back(cp);
    } else if (targets.size() == 2) {
      sources.simplifiedBySense[cp] = targets[0] == cp ? targets[1] : targets[0];
    }
  }
}

void ReadUnihanReadings(const std::string& path, Sources& sources) {
  auto in = OpenInput(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto fields = Split(line, '\t');
    if (fields.size() < 3) continue;
    if (fields[1] == "kHanyuPinlu") {
      auto& info = sources.chars[ParseCodePoint(fields[0])];
      for (const auto& item : Split(fields[2], ' ')) {  // hái(5894)
        const auto open = item.find('(');
        if (open == std::string::npos) continue;
        const std::string syllable = NumberedSyllable(item.substr(0, open));
        if (!syllable.empty()) info.pinlu.emplace_back(syllable, std::stod(item.substr(open + 1)));
      }
    } else if (fields[1] == "kMandarin") {
      const std::string syllable = NumberedSyllable(Split(fields[2], ' ').front());
      if (!syllable.empty()) sources.chars[ParseCodePoint(fields[0])].mandarin = syllable;
    } else if (fields[1] == "kTGHZ2013" || fields[1] == "kXHC1983") {
      CharInfo& info = sources.chars[ParseCodePoint(fields[0])];
      auto& list = fields[1] == "kTGHZ2013" ? info.standard : info.dictionary;
      for (const auto& item : Split(fields[2], ' ')) {  // 154.100:jī
        const auto colon = item.find(':');
        if (colon == std::string::npos) continue;
        for (const auto& reading : Split(item.substr(colon + 1), ',')) {
          const std::string syllable = NumberedSyllable(reading);
          if (!syllable.empty() && !Contains(list, syllable)) list.push_back(syllable);
        }
      }
    }
  }
}

CodePoints Simplify(const CodePoints& text, const Sources& sources) {
  CodePoints out = text;
  for (char32_t& cp : out) {
    if (auto found = sources.simplified.find(cp); found != sources.simplified.end()) cp = found->second;
  }
  return out;
}

// A table word in simplified characters, where a character of two senses takes its other
// form when its syllable there is the other form's and not its own (餅乾 bing3 gan1 is 饼干,
// 乾隆 qian2 long2 stays; 應徵 ying4 zheng1 is 应征).
CodePoints SimplifyWord(const CodePoints& text, const std::vector<std::string>& syllables,
                        const Sources& sources) {
  CodePoints out = Simplify(text, sources);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto other = sources.simplifiedBySense.find(out[i]);
    if (other == sources.simplifiedBySense.end()) continue;
    const auto own = sources.chars.find(out[i]);
    const auto its = sources.chars.find(other->second);
    if (own == sources.chars.end() || its == sources.chars.end()) continue;
    if (!Contains(own->second.standard, syllables[i]) &&
        Contains(its->second.standard, syllables[i])) {
      out[i] = other->second;
    }
  }
  return out;
}

// The table marks the sandhi of 一 and 不 inside words; the dictionary keeps the citation
// tones and the front end applies sandhi itself, in words and between them alike.
void UndoSandhi(const CodePoints& word, std::vector<std::string>& syllables) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == U'一' && (syllables[i] == "yi2" || syllables[i] == "yi4")) syllables[i] = "yi1";
    if (word[i] == U'不' && syllables[i] == "bu2") syllables[i] = "bu4";
  }
}

void ReadTerra(const std::string& path, Sources& sources) {
  auto in = OpenInput(path);
  std::string line;
  bool inBody = false;
  while (std::getline(in, line)) {
    if (!inBody) {
      inBody = line == "...";
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    const auto fields = Split(line, '\t');
    if (fields.size() < 2) continue;
    const CodePoints text = DecodeUtf8(fields[0]);
    auto syllables = Split(fields[1], ' ');
    if (text.size() != syllables.size() || !std::all_of(text.begin(), text.end(), IsHan) ||
        !std::all_of(syllables.begin(), syllables.end(), IsNumberedSyllable)) {
      continue;
    }
    if (text.size() == 1) {
      double weight = -1;
      if (fields.size() >= 3 && !fields[2].empty() && fields[2].back() == '%') weight = std::stod(fields[2]);
      sources.chars[text[0]].terra.emplace_back(syllables[0], weight);
      continue;
    }
    UndoSandhi(text, syllables);
    std::string joined;
    for (const auto& s : syllables) joined += (joined.empty() ? "" : " ") + s;
    // Under the plain simplified form too: a name keeps its old character (桑乾河 sang1 gan1).
    for (const CodePoints& key :
         {SimplifyWord(text, syllables, sources), Simplify(text, sources)}) {
      auto& readings = sources.terraWords[EncodeUtf8(key)];
      if (!Contains(readings, joined)) readings.push_back(joined);
    }
  }
}

// Jieba's part-of-speech tags, as far as the context rules ask for them.
fmt::WordTag TagOf(const std::string& tag) {
  using fmt::WordTag;
  if (tag.empty()) return WordTag::kOther;
  if (tag == "nr" || tag == "nrfg" || tag == "nrt") return WordTag::kPersonName;
  if (tag == "ns" || tag == "nt" || tag == "nz") return WordTag::kProperNoun;
  if (tag == "ad" || tag == "d") return WordTag::kAdverb;
  if (tag == "m" || tag == "mq") return WordTag::kNumeral;
  // Jieba's catch-all for single characters (很, 此, 每, 您, 穿), no word class.
  if (tag == "zg") return WordTag::kOther;
  switch (tag[0]) {
    case 'n': case 's': case 'f': case 't': case 'g': return WordTag::kNoun;
    case 'v': return WordTag::kVerb;
    case 'a': case 'b': case 'z': return WordTag::kAdjective;
    case 'q': return WordTag::kMeasure;
    case 'r': return WordTag::kPronoun;
    case 'p': return WordTag::kPreposition;
    case 'c': return WordTag::kConjunction;
    case 'u': case 'y': case 'e': case 'o': return WordTag::kParticle;
    case 'i': case 'l': return WordTag::kIdiom;
    default: return WordTag::kOther;
  }
}

// Words whose mainland standard reading the table gives only in a regional or an old form.
void CorrectTerraWords(Sources& sources) {
  static const std::pair<const char*, const char*> kStandard[] = {
      {"朝鲜", "chao2 xian3"}, {"角色", "jue2 se4"},   {"勃艮第", "bo2 gen4 di4"}, {"阆中", "lang4 zhong1"},
      {"蒸馏", "zheng1 liu2"}, {"镶嵌", "xiang1 qian4"}, {"湮灭", "yan1 mie4"},    {"尽管", "jin3 guan3"},
      {"吐蕃", "tu3 bo1"},     {"干馏", "gan1 liu2"},     {"分馏", "fen1 liu2"},     {"主角", "zhu3 jue2"},
      {"配角", "pei4 jue2"},   {"丑角", "chou3 jue2"},     {"什么", "shen2 me5"},     {"为什么", "wei4 shen2 me5"},
      {"综合", "zong1 he2"},   {"投奔", "tou2 ben4"},     {"哪吒", "ne2 zha1"},      {"高句丽", "gao1 gou1 li2"},
      {"米芾", "mi3 fu2"},     {"蚌埠", "beng4 bu4"},     {"仡佬", "ge1 lao3"},      {"阏氏", "yan1 zhi1"},
      {"酩酊", "ming3 ding3"}, {"吡咯", "bi3 luo4"},      {"天姥", "tian1 mu3"},     {"气旋", "qi4 xuan2"},
      {"廊坊", "lang2 fang2"}, {"恺撒", "kai3 sa1"},      {"拖沓", "tuo1 ta4"},      {"执拗", "zhi2 niu4"},
      {"拖拽", "tuo1 zhuai4"}, {"裁缝", "cai2 feng2"},    {"症状", "zheng4 zhuang4"}, {"可汗", "ke4 han2"},
      {"恐吓", "kong3 he4"},   {"恫吓", "dong4 he4"},     {"燕王", "yan1 wang2"},    {"铣床", "xi3 chuang2"},
      {"铣削", "xi3 xiao1"},    {"钻机", "zuan4 ji1"},     {"肖像", "xiao4 xiang4"},  {"生肖", "sheng1 xiao4"},
      {"挨打", "ai2 da3"},     {"挨饿", "ai2 e4"},        {"轧制", "zha2 zhi4"},     {"奄奄一息", "yan3 yan3 yi1 xi1"},
      {"质朴", "zhi4 pu3"},    {"朴素", "pu3 su4"},       {"淳朴", "chun2 pu3"},     {"简朴", "jian3 pu3"},
      {"朴实", "pu3 shi2"},    {"古朴", "gu3 pu3"},       {"俭朴", "jian3 pu3"},     {"朴拙", "pu3 zhuo1"},
      {"夹杂", "jia1 za2"},    {"夹角", "jia1 jiao3"},    {"夹层", "jia1 ceng2"},    {"夹击", "jia1 ji1"},
      {"夹攻", "jia1 gong1"},  {"夹克", "jia1 ke4"},      {"太姥", "tai4 mu3"},      {"斗姥", "dou3 mu3"},
      {"弄堂", "long4 tang2"}, {"地藏", "di4 zang4"},     {"大藏经", "da4 zang4 jing1"}, {"驻藏", "zhu4 zang4"},
      {"藏军", "zang4 jun1"},  {"漂变", "piao1 bian4"},   {"眩晕", "xuan4 yun4"},    {"光晕", "guang1 yun4"},
      {"蔚州", "yu4 zhou1"},   {"蔚县", "yu4 xian4"},     {"应用", "ying4 yong4"},   {"相应", "xiang1 ying4"},
      {"参将", "can1 jiang4"}, {"听政", "ting1 zheng4"},  {"听命", "ting1 ming4"},   {"德累斯顿", "de2 lei2 si1 dun4"},
      {"杠杆", "gang4 gan3"},  {"拉杆", "la1 gan3"},      {"粘合", "nian2 he2"},     {"粘接", "nian2 jie1"},
      {"粘着", "nian2 zhuo2"}, {"咽部", "yan1 bu4"},      {"咽痛", "yan1 tong4"},    {"明朝", "ming2 chao2"},
      {"干旱", "gan1 han4"},   {"干燥", "gan1 zao4"},     {"干将", "gan1 jiang1"},   {"划船", "hua2 chuan2"},
      {"贴吧", "tie1 ba1"},    {"网吧", "wang3 ba1"},     {"酒吧", "jiu3 ba1"},      {"书吧", "shu1 ba1"},
      {"悄然", "qiao3 ran2"},  {"转辙器", "zhuan3 zhe2 qi4"}, {"牛轧糖", "niu2 ga2 tang2"}, {"热轧", "re4 zha2"},
      {"冷轧", "leng3 zha2"},  {"脯氨酸", "fu3 an1 suan1"},
      {"头发", "tou2 fa4"},    {"理发", "li3 fa4"},       {"毛发", "mao2 fa4"},      {"白发", "bai2 fa4"},
      {"发型", "fa4 xing2"},   {"短发", "duan3 fa4"},     {"长发", "chang2 fa4"},    {"金发", "jin1 fa4"},
      {"干净", "gan1 jing4"},   {"便宜", "pian2 yi5"},     {"曝光", "bao4 guang1"},
      {"他俩", "ta1 lia3"},    {"参差", "cen1 ci1"},      {"济南", "ji3 nan2"},
      {"睡觉", "shui4 jiao4"}, {"长子", "zhang3 zi3"},    {"结实", "jie1 shi2"},     {"踏实", "ta1 shi2"},
      {"妥当", "tuo3 dang4"},  {"家当", "jia1 dang4"},    {"勾当", "gou4 dang4"},    {"不当", "bu4 dang4"},
      {"相称", "xiang1 chen4"}, {"对称", "dui4 chen4"},   {"匀称", "yun2 chen4"},    {"称职", "chen4 zhi2"},
      {"星宿", "xing1 xiu4"},  {"憎恶", "zeng1 wu4"},     {"秦桧", "qin2 hui4"},     {"地壳", "di4 qiao4"},
      {"衡量", "heng2 liang2"}, {"提防", "di1 fang2"},    {"恶心", "e3 xin1"},       {"槟榔", "bing1 lang2"},
      {"迫击炮", "pai3 ji1 pao4"}, {"肮脏", "ang1 zang1"}, {"松散", "song1 san3"},    {"苏打", "su1 da2"},
      {"一晃", "yi1 huang3"},  {"下调", "xia4 tiao2"},    {"审时度势", "shen3 shi2 duo2 shi4"},
      {"着眼", "zhuo2 yan3"},  {"着想", "zhuo2 xiang3"},
      // A verb with the potential complement 得了, "can": the table reads 得 as "to get".
      {"受得了", "shou4 de5 liao3"}, {"吃得了", "chi1 de5 liao3"}, {"做得了", "zuo4 de5 liao3"},
      {"算得了", "suan4 de5 liao3"}, {"忍受得了", "ren3 shou4 de5 liao3"},
      // The spoken verbs and adjective: to pare, to tie, thin.
      {"削苹果", "xiao1 ping2 guo3"}, {"削铅笔", "xiao1 qian1 bi3"}, {"削皮", "xiao1 pi2"},
      {"削尖", "xiao1 jian1"},  {"系鞋带", "ji4 xie2 dai4"}, {"薄薄的", "bao2 bao2 de5"},
      {"薄薄", "bao2 bao2"},    {"单于", "chan2 yu2"},
      {"薄饼", "bao2 bing3"},   {"薄片", "bao2 pian4"},
      // Chaoyang, the district and the places named after it (朝阳 alone stays the morning sun).
      {"北京朝阳", "bei3 jing1 chao2 yang2"}, {"辽宁朝阳", "liao2 ning2 chao2 yang2"},
      {"朝阳公园", "chao2 yang2 gong1 yuan2"},
      {"朝阳医院", "chao2 yang2 yi1 yuan4"},  {"朝阳群众", "chao2 yang2 qun2 zhong4"},
      {"朝阳路", "chao2 yang2 lu4"},          {"朝阳镇", "chao2 yang2 zhen4"},
      {"朝阳门外", "chao2 yang2 men2 wai4"},  {"朝阳地区", "chao2 yang2 di4 qu1"},
      // Words whose reading the table lacks or gives from another sense: coffee (咖 is ga1 in
      // 咖喱), times in arithmetic (二乘, 三乘: the table's sheng4 is a Buddhist vehicle),
      // to take seriously, weight, facing, a sleep, a tea table, too thin, a crowd's surging,
      // a load of books.
      {"咖啡", "ka1 fei1"},    {"二乘", "er4 cheng2"},   {"三乘", "san1 cheng2"},
      {"当真", "dang4 zhen1"}, {"分量", "fen4 liang4"},  {"冲着", "chong4 zhe5"}, {"一觉", "yi1 jiao4"},    {"一觉醒来", "yi1 jiao4 xing3 lai2"},
      {"茶几", "cha2 ji1"},    {"太薄", "tai4 bao2"},    {"攒动", "cuan2 dong4"},
      {"五车", "wu3 che1"},
      // A trade and banks by their short names, which the table lacks and the characters' usual
      // readings get wrong (the publishing trade, 发行业, is a 发行 business), and the Taihang
      // mountains.
      {"行业", "hang2 ye4"},   {"发行业", "fa1 xing2 ye4"}, {"农行", "nong2 hang2"},
      {"交行", "jiao1 hang2"}, {"招行", "zhao1 hang2"},     {"太行", "tai4 hang2"},
      // Among the most frequent words with a polyphone, those the table lacks or reads by an
      // older standard (说服 shui4, 大乘 sheng4), and which the characters' usual readings get
      // wrong: heads of offices (zhang3), 宁 "rather" (ning4), 舍 "give up" (she3), 只 as a
      // measure word (zhi1), old offices with 都 (du1), 乘 in 大乘 and 上乘 (cheng2), and others.
      {"秘书长", "mi4 shu1 zhang3"}, {"检察长", "jian3 cha2 zhang3"},
      {"保长", "bao3 zhang3"},      {"参谋总长", "can1 mou2 zong3 zhang3"},
      {"大都", "da4 dou1"},         {"大都市", "da4 du1 shi4"},     {"大都会", "da4 du1 hui4"},
      {"元大都", "yuan2 da4 du1"},  {"通邑大都", "tong1 yi4 da4 du1"},   {"应付", "ying4 fu4"},          {"船只", "chuan2 zhi1"},
      {"舰只", "jian4 zhi1"},       {"总长", "zong3 chang2"},       {"宁可", "ning4 ke3"},
      {"宁愿", "ning4 yuan4"},      {"毋宁", "wu2 ning4"},          {"宁为玉碎", "ning4 wei2 yu4 sui4"},
      {"尽数", "jin4 shu4"},        {"较差", "jiao4 cha4"},         {"似地", "shi4 de5"},
      {"都察院", "du1 cha2 yuan4"}, {"都统", "du1 tong3"},          {"都司", "du1 si1"},
      {"燕都", "yan1 du1"},         {"身着", "shen1 zhuo2"},        {"为着", "wei4 zhe5"},
      {"为的是", "wei4 de5 shi4"},  {"说服", "shuo1 fu2"},          {"一模一样", "yi1 mu2 yi1 yang4"},
      {"失调", "shi1 tiao2"},       {"调蓄", "tiao2 xu4"},          {"众将", "zhong4 jiang4"},
      {"精兵强将", "jing1 bing1 qiang2 jiang4"},                    {"应城", "ying4 cheng2"},
      {"供应链", "gong1 ying4 lian4"}, {"干干净净", "gan1 gan1 jing4 jing4"},
      {"干重", "gan1 zhong4"},      {"干面", "gan1 mian4"},         {"着地", "zhao2 di4"},
      {"一着", "yi1 zhao1"},        {"怎么着", "zen3 me5 zhe5"},    {"这么着", "zhe4 me5 zhe5"},
      {"系统地", "xi4 tong3 de5"},  {"般地", "ban1 de5"},           {"冠以", "guan4 yi3"},
      {"冠名", "guan4 ming2"},      {"上乘", "shang4 cheng2"},      {"大乘", "da4 cheng2"},
      {"小乘", "xiao3 cheng2"},     {"校尉", "xiao4 wei4"},         {"会儿", "hui4 r5"},
      {"机载", "ji1 zai4"},         {"载人", "zai4 ren2"},          {"载有", "zai4 you3"},
      {"一曲", "yi1 qu3"},          {"昆曲", "kun1 qu3"},           {"情不自禁", "qing2 bu4 zi4 jin1"},
      {"语种", "yu3 zhong3"},       {"引种", "yin3 zhong4"},        {"铺筑", "pu1 zhu4"},
      {"铺上", "pu1 shang4"},       {"中国证监会", "zhong1 guo2 zheng4 jian1 hui4"},
      {"处以", "chu3 yi3"},         {"点中", "dian3 zhong4"},       {"舍命", "she3 ming4"},
      {"舍弃", "she3 qi4"},         {"舍身", "she3 shen1"},         {"看得出", "kan4 de5 chu1"},
      {"看得见", "kan4 de5 jian4"}, {"责难", "ze2 nan4"},           {"死难", "si3 nan4"},
      {"差役", "chai1 yi4"},        {"朴刀", "po1 dao1"},           {"卷子", "juan4 zi5"},
      {"画卷", "hua4 juan4"},       {"罗布泊", "luo2 bu4 po1"},
      // 累累: again and again, or many (罪行累累); strung together (硕果累累, 伤痕累累).
      {"累累", "lei3 lei3"},        {"硕果累累", "shuo4 guo3 lei2 lei2"},
      {"果实累累", "guo3 shi2 lei2 lei2"}, {"伤痕累累", "shang1 hen2 lei2 lei2"},
      {"累累硕果", "lei2 lei2 shuo4 guo3"}, {"弹痕累累", "dan4 hen2 lei2 lei2"},
      {"累累如珠", "lei2 lei2 ru2 zhu1"},
      {"了事", "liao3 shi4"},       {"凶相毕露", "xiong1 xiang4 bi4 lu4"},
      {"令狐", "ling2 hu2"},
      // A countdown; to cut open, and worth the money (划 as scratching, hua2).
      {"倒计时", "dao4 ji4 shi2"}, {"划破", "hua2 po4"}, {"划算", "hua2 suan4"},
      // Can't fall asleep: the table reads 着 zhao1.
      {"睡不着", "shui4 bu4 zhao2"}, {"睡不着觉", "shui4 bu4 zhao2 jiao4"},
      // Line after line: the table reads the word from 一行, a party.
      {"一行行", "yi1 hang2 hang2"},
      // To swallow dry (the table reads 咽 ye4, to choke), and a dry mouth and throat.
      {"干咽", "gan1 yan4"},    {"口干咽燥", "kou3 gan1 yan1 zao4"},
      // 倒 as pouring, turning the other way and "rather" (dao4), which the table reads as
      // falling (dao3): 倒入锅中, 倒茶, 倒车入库, 这倒是真的.
      {"倒入", "dao4 ru4"},     {"倒进", "dao4 jin4"},
      {"倒出", "dao4 chu1"},    {"倒满", "dao4 man3"},    {"倒上", "dao4 shang4"},
      {"起哄", "qi3 hong4"},    {"倒杯", "dao4 bei1"},    {"倒杯水", "dao4 bei1 shui3"},
      {"倒油", "dao4 you2"},    {"倒垃圾", "dao4 la1 ji1"}, {"划着", "hua2 zhe5"},
      {"独得", "du2 de2"},      {"行得通", "xing2 de5 tong1"}, {"薄荷", "bo4 he5"},
      {"长势", "zhang3 shi4"},
      {"倒水", "dao4 shui3"},   {"倒茶", "dao4 cha2"},    {"倒酒", "dao4 jiu3"},
      {"倒过来", "dao4 guo4 lai2"}, {"倒车", "dao4 che1"}, {"倒序", "dao4 xu4"},
      {"倒吸", "dao4 xi1"},     {"倒是", "dao4 shi4"},    {"倒也", "dao4 ye3"},
      {"颠倒是非", "dian1 dao3 shi4 fei1"},
      // 铺 as laying out (pu1): to make the bed, covered all over.
      {"铺床", "pu1 chuang2"},  {"铺满", "pu1 man3"},
      // Found in reviews of messages from banks, courts and hospitals, and of recipes: to
      // confiscate (mo4), compulsory (qiang2), travel sickness (yun4), the doctor (dai4 fu5,
      // while the old officials keep da4 fu1), dogs counted (zhi1), to adjust up, an infarct
      // (se4), winning a share lottery, a confession, to record (zai3), fried food (zha2), to
      // stick (zhan1), to play an instrument (tan2), the radish, to peel (bao1), dried fish,
      // to download (zai4), to stuff in (sai1).
      {"没收", "mo4 shou1"},    {"罚没", "fa2 mo4"},      {"强制", "qiang2 zhi4"},
      {"晕车", "yun4 che1"},    {"晕船", "yun4 chuan2"},  {"晕机", "yun4 ji1"},
      {"大夫", "dai4 fu5"},     {"犬只", "quan3 zhi1"},   {"调升", "tiao2 sheng1"},
      {"梗塞", "geng3 se4"},    {"中签", "zhong4 qian1"}, {"供述", "gong4 shu4"},
      {"载明", "zai3 ming2"},   {"炸鸡", "zha2 ji1"},     {"炸锅", "zha2 guo1"},
      {"炸串", "zha2 chuan4"},  {"炸虾", "zha2 xia1"},    {"炸排骨", "zha2 pai2 gu3"},
      {"干炸", "gan1 zha2"},    {"复炸", "fu4 zha2"},
      {"炸鸡翅", "zha2 ji1 chi4"}, {"炸油条", "zha2 you2 tiao2"},
      {"粘锅", "zhan1 guo1"},   {"粘住", "zhan1 zhu4"},   {"粘贴", "zhan1 tie1"},
      {"弹钢琴", "tan2 gang1 qin2"}, {"弹吉他", "tan2 ji2 ta1"},
      {"萝卜", "luo2 bo5"},     {"剥皮", "bao1 pi2"},     {"鱼干", "yu2 gan1"},
      {"下载", "xia4 zai4"},    {"好久不见", "hao3 jiu3 bu4 jian4"},
      {"中行", "zhong1 hang2"}, {"国有大行", "guo2 you3 da4 hang2"},
      {"张中行", "zhang1 zhong1 xing2"}, {"吴中行", "wu2 zhong1 xing2"}, {"徐中行", "xu2 zhong1 xing2"},
      {"中签率", "zhong4 qian1 lv4"},
      {"士大夫", "shi4 da4 fu1"}, {"卿大夫", "qing1 da4 fu1"}, {"御史大夫", "yu4 shi3 da4 fu1"},
      {"史大夫", "shi3 da4 fu1"}, {"谏大夫", "jian4 da4 fu1"}, {"三闾大夫", "san1 lv2 da4 fu1"},
      {"上官大夫", "shang4 guan1 da4 fu1"}, {"五羖大夫", "wu3 gu3 da4 fu1"},
      {"横财", "heng4 cai2"},   {"塞进", "sai1 jin4"},    {"弹窗", "tan2 chuang1"},
      {"撒盐", "sa3 yan2"},     {"重试", "chong2 shi4"},  {"重装", "chong2 zhuang1"},
      {"重构", "chong2 gou4"},  {"重置", "chong2 zhi4"},  {"洗发水", "xi3 fa4 shui3"},
      {"护发素", "hu4 fa4 su4"}, {"护发", "hu4 fa4"},    {"洗发", "xi3 fa4"},
      {"发梢", "fa4 shao1"},    {"回弹", "hui2 tan2"},    {"电钻", "dian4 zuan4"},
      {"薄款", "bao2 kuan3"},   {"背着手", "bei4 zhe5 shou3"},    {"塞入", "sai1 ru4"},     {"加塞", "jia1 sai1"},
      {"亡国大夫", "wang2 guo2 da4 fu1"}, {"中散大夫", "zhong1 san3 da4 fu1"},
      {"光禄大夫", "guang1 lu4 da4 fu1"}, {"金紫光禄大夫", "jin1 zi3 guang1 lu4 da4 fu1"},
      {"刑不上大夫", "xing2 bu4 shang4 da4 fu1"}, {"子大夫", "zi3 da4 fu1"},
      // 缝 as "to sew" (feng2) in verb phrases the word list has (the table reads them feng4,
      // the gap)
      {"缝好", "feng2 hao3"},   {"缝上", "feng2 shang4"},  {"缝上去", "feng2 shang4 qu4"},
      {"缝上来", "feng2 shang4 lai2"}, {"缝下", "feng2 xia4"}, {"缝下去", "feng2 xia4 qu4"},
      {"缝下来", "feng2 xia4 lai2"}, {"缝住", "feng2 zhu4"}, {"缝个", "feng2 ge4"},
      {"缝到", "feng2 dao4"},   {"缝反", "feng2 fan3"},    {"缝成", "feng2 cheng2"},
      {"缝死", "feng2 si3"},    {"缝做", "feng2 zuo4"},    {"缝来缝去", "feng2 lai2 feng2 qu4"},
      {"缝衣服", "feng2 yi1 fu2"}, {"先缝", "xian1 feng2"}, {"包缝机", "bao1 feng2 ji1"},
      {"绗缝机", "hang2 feng2 ji1"},
      {"佛罗里达", "fo2 luo2 li3 da2"}, {"佛罗里达州", "fo2 luo2 li3 da2 zhou1"},
      {"佛罗里达海峡", "fo2 luo2 li3 da2 hai3 xia2"}, {"佣金", "yong4 jin1"},
      {"佣金制", "yong4 jin1 zhi4"}, {"微处理器", "wei1 chu3 li3 qi4"}, {"场长", "chang3 zhang3"},
      {"擂主", "lei4 zhu3"},    {"守擂", "shou3 lei4"},    {"攻擂", "gong1 lei4"},
      {"打擂", "da3 lei4"},     {"枝杈", "zhi1 cha4"},     {"丫杈", "ya1 cha4"},
      {"草垛", "cao3 duo4"},    {"草垛子", "cao3 duo4 zi5"}, {"粮垛", "liang2 duo4"},
      {"柴火垛", "chai2 huo3 duo4"}, {"码垛", "ma3 duo4"}, {"撇清", "pie1 qing1"},
      {"大喝一声", "da4 he4 yi1 sheng1"}, {"乐评人", "yue4 ping2 ren2"}, {"产仔", "chan3 zai3"},
      {"阻吓", "zu3 he4"},      {"拗不过", "niu4 bu5 guo4"},
      {"应付账款", "ying1 fu4 zhang4 kuan3"}, {"连载", "lian2 zai3"}, {"拍卖行", "pai1 mai4 hang2"},
      {"丧尸", "sang1 shi1"},   {"模板", "mu2 ban3"},     {"浑身解数", "hun2 shen1 xie4 shu4"},
      {"都护府", "du1 hu4 fu3"}, {"大宛", "da4 yuan1"},   {"剃发令", "ti4 fa4 ling4"},
      {"车载", "che1 zai4"},    {"调校", "tiao2 jiao4"},  {"手刹", "shou3 sha1"},
      {"调休", "tiao2 xiu1"},   {"种粮", "zhong4 liang2"},
      {"还贷", "huan2 dai4"},   {"晴间多云", "qing2 jian4 duo1 yun2"},
      {"阴间多云", "yin1 jian4 duo1 yun2"}, {"嘴里塞", "zui3 li3 sai1"},
      {"行会战", "hang2 hui4 zhan4"}, {"总户数", "zong3 hu4 shu4"},
      {"秘鲁", "bi4 lu3"},      {"泄露", "xie4 lou4"},    {"精馏", "jing1 liu2"},
      {"靓丽", "liang4 li4"},   {"空载", "kong1 zai4"},   {"脚踏实地", "jiao3 ta4 shi2 di4"},
      {"杀菌剂", "sha1 jun1 ji4"}, {"电荷", "dian4 he4"}, {"正电荷", "zheng4 dian4 he4"},
      {"负电荷", "fu4 dian4 he4"}, {"荷载", "he4 zai4"}, {"灯芯", "deng1 xin1"},
      {"笼罩", "long3 zhao4"},  {"脏话", "zang1 hua4"},   {"肖像画家", "xiao4 xiang4 hua4 jia1"},
      {"伤痕累累", "shang1 hen2 lei3 lei3"}, {"角斗士", "jue2 dou4 shi4"},
      // Longer words the table reads otherwise than their parts, in an old or a regional form
      {"信号处理", "xin4 hao4 chu3 li3"}, {"图像处理", "tu2 xiang4 chu3 li3"},
      {"数字图像处理", "shu4 zi4 tu2 xiang4 chu3 li3"}, {"塞尔维亚", "sai4 er3 wei2 ya4"},
      {"塞尔维亚语", "sai4 er3 wei2 ya4 yu3"}, {"塞尔维亚人", "sai4 er3 wei2 ya4 ren2"},
      {"杜塞尔多夫", "du4 sai4 er3 duo1 fu1"}, {"塞纳河", "sai4 na4 he2"},
      {"塞纳河畔", "sai4 na4 he2 pan4"}, {"燕京大学", "yan1 jing1 da4 xue2"},
      {"蒙古人种", "meng3 gu3 ren2 zhong3"}, {"蒙古高原", "meng3 gu3 gao1 yuan2"},
      {"内蒙古高原", "nei4 meng3 gu3 gao1 yuan2"}, {"内蒙古草原", "nei4 meng3 gu3 cao3 yuan2"},
      {"内蒙古地区", "nei4 meng3 gu3 di4 qu1"},
      {"内蒙古人民出版社", "nei4 meng3 gu3 ren2 min2 chu1 ban3 she4"},
      {"调制解调器", "tiao2 zhi4 jie3 tiao2 qi4"}, {"看破红尘", "kan4 po4 hong2 chen2"},
      {"扁形动物", "bian3 xing2 dong4 wu4"}, {"细菌学家", "xi4 jun1 xue2 jia1"},
      {"美容美发店", "mei3 rong2 mei3 fa4 dian4"}, {"五味俱全", "wu3 wei4 ju4 quan2"},
      {"中信实业银行", "zhong1 xin4 shi2 ye4 yin2 hang2"}, {"神学目的论", "shen2 xue2 mu4 di4 lun4"},
      {"华西都市报", "hua2 xi1 du1 shi4 bao4"}, {"抗干扰能力", "kang4 gan1 rao3 neng2 li4"},
      {"反应时间", "fan3 ying4 shi2 jian1"}, {"冠军杯赛", "guan4 jun1 bei1 sai4"},
      {"合作伙伴", "he2 zuo4 huo3 ban4"}, {"正月初二", "zheng1 yue4 chu1 er4"},
      {"正月初五", "zheng1 yue4 chu1 wu3"}, {"正月初七", "zheng1 yue4 chu1 qi1"},
      {"不可限量", "bu4 ke3 xian4 liang4"}, {"和睦相处", "he2 mu4 xiang1 chu3"},
      {"管弦乐曲", "guan3 xian2 yue4 qu3"}, {"亲密无间", "qin1 mi4 wu2 jian4"},
      {"中国戏曲学院", "zhong1 guo2 xi4 qu3 xue2 yuan4"}, {"沧海横流", "cang1 hai3 heng2 liu2"},
      {"空头支票", "kong1 tou2 zhi1 piao4"}, {"化干戈为玉帛", "hua4 gan1 ge1 wei2 yu4 bo2"},
      {"妄自菲薄", "wang4 zi4 fei3 bo2"}, {"柬埔寨王国政府", "jian3 pu3 zhai4 wang2 guo2 zheng4 fu3"},
      {"大黄", "da4 huang2"},   {"自大狂", "zi4 da4 kuang2"}, {"睡一觉", "shui4 yi1 jiao4"},
      {"一觉", "yi1 jiao4"},    {"种草", "zhong4 cao3"},
      {"调峰", "tiao2 feng1"},  {"甩干", "shuai3 gan1"},  {"空位", "kong4 wei4"},
      {"空座", "kong4 zuo4"},   {"角逐", "jue2 zhu2"},    {"乘务长", "cheng2 wu4 zhang3"},
      {"六安", "lu4 an1"},      {"丽水", "li2 shui3"},    {"台州", "tai1 zhou1"},
      {"监利", "jian4 li4"},    {"卖相", "mai4 xiang4"},  {"给排水", "ji3 pai2 shui3"},
      {"济宁", "ji3 ning2"},    {"济源", "ji3 yuan2"},    {"济阳", "ji3 yang2"},
      {"济水", "ji3 shui3"},    {"倾倒垃圾", "qing1 dao4 la1 ji1"},
      {"月度", "yue4 du4"},     {"庄子", "zhuang1 zi3"},  {"朱子", "zhu1 zi3"},
      {"鬼谷子", "gui3 gu3 zi3"}, {"惠子", "hui4 zi3"},   {"孙子兵法", "sun1 zi3 bing1 fa3"},
      {"取舍", "qu3 she3"},     {"舍己为人", "she3 ji3 wei4 ren2"},
      {"发挥所长", "fa1 hui1 suo3 chang2"}, {"各展所长", "ge4 zhan3 suo3 chang2"},
      {"学有所长", "xue2 you3 suo3 chang2"}, {"差旅", "chai1 lv3"}, {"般若", "bo1 re3"},
      {"好吃懒做", "hao4 chi1 lan3 zuo4"}, {"花骨朵", "hua1 gu1 duo3"},
      {"解铃还须系铃人", "jie3 ling2 hai2 xu1 ji4 ling2 ren2"}, {"钉牢", "ding4 lao2"},
      {"系紧", "ji4 jin3"},     {"数来数去", "shu3 lai2 shu3 qu4"},
      // Renovation, make-up, the laboratory and the workshop
      {"铺装", "pu1 zhuang1"},  {"铺贴", "pu1 tie1"},     {"铺地砖", "pu1 di4 zhuan1"},
      {"铺地板", "pu1 di4 ban3"}, {"铺席子", "pu1 xi2 zi5"}, {"铺上去", "pu1 shang4 qu4"},
      {"铺上来", "pu1 shang4 lai2"}, {"铺下", "pu1 xia4"},  {"铺下去", "pu1 xia4 qu4"},
      {"铺下来", "pu1 xia4 lai2"}, {"铺出", "pu1 chu1"},    {"铺出去", "pu1 chu1 qu4"},
      {"铺就", "pu1 jiu4"},     {"铺起", "pu1 qi3"},      {"铺通", "pu1 tong1"},    {"累官", "lei3 guan1"},      {"铺展开", "pu1 zhan3 kai1"},
      {"铺展开来", "pu1 zhan3 kai1 lai2"}, {"铺管工人", "pu1 guan3 gong1 ren2"},
      {"铺采摛文", "pu1 cai3 chi1 wen2"}, {"铺锦叠翠", "pu1 jin3 die2 cui4"}, {"干皮", "gan1 pi2"}, {"喉咙干", "hou2 long2 gan1"},
      {"干性", "gan1 xing4"},   {"冻干", "dong4 gan1"},   {"干湿", "gan1 shi1"},
      {"晕染", "yun4 ran3"},    {"晕开", "yun4 kai1"},    {"晕妆", "yun4 zhuang1"},
      {"发色", "fa4 se4"},      {"发色团", "fa1 se4 tuan2"}, {"发尾", "fa4 wei3"},
      {"发根", "fa4 gen1"},     {"漂发", "piao3 fa4"},    {"钻头", "zuan4 tou2"},
      {"冲击钻", "chong1 ji1 zuan4"}, {"量取", "liang2 qu3"}, {"称量", "cheng1 liang2"},
      {"钻头觅缝", "zuan1 tou2 mi4 feng4"}, {"刨子", "bao4 zi5"},     {"刨平", "bao4 ping2"},   {"工长", "gong1 zhang3"},
      {"应激", "ying4 ji1"},    {"关卡", "guan1 qia3"},   {"藏蓝", "zang4 lan2"},   {"藏蓝色", "zang4 lan2 se4"},
      {"圈养", "juan4 yang3"},  {"转数", "zhuan4 shu4"},  {"倒角", "dao4 jiao3"},
      {"苍劲", "cang1 jing4"},  {"扒鸡", "pa2 ji1"},      {"干干的", "gan1 gan1 de5"},
      // 重重 is layer upon layer before what besets (重重地 is heavily)
      {"重重包围", "chong2 chong2 bao1 wei2"}, {"重重困难", "chong2 chong2 kun4 nan2"},
      {"重重障碍", "chong2 chong2 zhang4 ai4"}, {"重重难关", "chong2 chong2 nan2 guan1"},
      {"重重围困", "chong2 chong2 wei2 kun4"}, {"重重围住", "chong2 chong2 wei2 zhu4"},
      // History
      {"鸭绿江", "ya1 lu4 jiang1"}, {"吐谷浑", "tu3 yu4 hun2"}, {"冒顿单于", "mo4 du2 chan2 yu2"},
      {"将才", "jiang4 cai2"},  {"燕云", "yan1 yun2"},
      // Software and the office: lines of text, doing again, tuning, reprinting
      {"命令行", "ming4 ling4 hang2"}, {"换行", "huan4 hang2"}, {"行尾", "hang2 wei3"},
      {"首行", "shou3 hang2"},  {"整行", "zheng3 hang2"},
      {"同行评审", "tong2 hang2 ping2 shen3"}, {"同行评议", "tong2 hang2 ping2 yi4"},
      {"重名", "chong2 ming2"}, {"重传", "chong2 chuan2"}, {"重排", "chong2 pai2"},
      {"重命名", "chong2 ming4 ming2"}, {"重制", "chong2 zhi4"}, {"重连", "chong2 lian2"},
      {"重绘", "chong2 hui4"},  {"去重", "qu4 chong2"},   {"释去重负", "shi4 qu4 zhong4 fu4"},
      {"查重", "cha2 chong2"},  {"微调", "wei1 tiao2"},   {"调优", "tiao2 you1"},
      {"音调优美", "yin1 diao4 you1 mei3"}, {"转载", "zhuan3 zai3"}, {"倒排", "dao4 pai2"},
      {"钉钉", "ding1 ding1"},  {"钉钉子", "ding4 ding1 zi5"}, {"板上钉钉", "ban3 shang4 ding4 ding1"},
      {"铁板钉钉", "tie3 ban3 ding4 ding1"}, {"背锅", "bei1 guo1"},
      // Music, opera, calligraphy and painting
      {"弹起", "tan2 qi3"},     {"弹出来", "tan2 chu1 lai2"}, {"弹过来", "tan2 guo4 lai2"},
      {"弹过去", "tan2 guo4 qu4"}, {"弹塑性", "tan2 su4 xing4"}, {"弹完", "tan2 wan2"},
      {"弹棉花", "tan2 mian2 hua1"}, {"弹开", "tan2 kai1"}, {"烤干", "kao3 gan1"}, {"沥干", "li4 gan1"},
      // Fiction and the almanac
      {"降龙十八掌", "xiang2 long2 shi2 ba1 zhang3"}, {"散修", "san3 xiu1"}, {"散仙", "san3 xian1"},
      {"了断", "liao3 duan4"},  {"重出江湖", "chong2 chu1 jiang1 hu2"}, {"怒喝", "nu4 he4"},
      {"深藏不露", "shen1 cang2 bu4 lu4"}, {"抛头露面", "pao1 tou2 lu4 mian4"}, {"血泊", "xue4 po1"},
      {"命中注定", "ming4 zhong1 zhu4 ding4"}, {"连累", "lian2 lei3"}, {"拖累", "tuo1 lei3"},
      {"宁缺毋滥", "ning4 que1 wu2 lan4"}, {"宁死不屈", "ning4 si3 bu4 qu1"}, {"宁死不降", "ning4 si3 bu4 xiang2"}, {"称心", "chen4 xin1"},
      {"强扭的瓜不甜", "qiang3 niu3 de5 gua1 bu4 tian2"},
      {"晃眼", "huang3 yan3"},  {"横死", "heng4 si3"},   {"形单影只", "xing2 dan1 ying3 zhi1"},
      // Shops, lab reports and space news
      {"北斗", "bei3 dou3"},    {"囤货", "tun2 huo4"},    {"囤粮", "tun2 liang2"},    {"咖色", "ka1 se4"},
      {"载脂蛋白", "zai4 zhi1 dan4 bai2"}, {"干煸", "gan1 bian1"},
      // Health care, weddings and police reports
      {"供认", "gong4 ren4"},   {"口供", "kou3 gong4"},   {"喜帖", "xi3 tie3"},
      {"哀乐", "ai1 yue4"},     {"喜怒哀乐", "xi3 nu4 ai1 le4"}, {"哀乐中年", "ai1 le4 zhong1 nian2"}, {"散光", "san3 guang1"},
      {"春生夏长", "chun1 sheng1 xia4 zhang3"},
      {"竖行", "shu4 hang2"},   {"五行字", "wu3 hang2 zi4"},   {"字帖", "zi4 tie4"},     {"寒食帖", "han2 shi2 tie4"}, {"曲艺", "qu3 yi4"},
      {"曲种", "qu3 zhong3"},   {"曲终", "qu3 zhong1"},   {"独奏曲", "du2 zou4 qu3"},
      {"古曲", "gu3 qu3"},      {"压轴", "ya1 zhou4"},    {"乐感", "yue4 gan3"},
      {"乐句", "yue4 ju4"},     {"乐段", "yue4 duan4"},   {"长卷", "chang2 juan4"},
      {"长卷发", "chang2 juan3 fa4"}, {"手卷", "shou3 juan4"}, {"斗方", "dou3 fang1"},
      {"没骨法", "mo4 gu3 fa3"}, {"没骨画", "mo4 gu3 hua4"}, {"没骨山水", "mo4 gu3 shan1 shui3"},
      {"为之一振", "wei4 zhi1 yi1 zhen4"}, {"为之动容", "wei4 zhi1 dong4 rong2"},
      {"为之倾倒", "wei4 zhi1 qing1 dao3"}, {"朝花夕拾", "zhao1 hua1 xi1 shi2"},
      {"相如", "xiang4 ru2"},   {"蔺相如", "lin4 xiang4 ru2"}, {"司马相如", "si1 ma3 xiang4 ru2"},
      {"数易其稿", "shuo4 yi4 qi2 gao3"}, {"数见不鲜", "shuo4 jian4 bu4 xian1"},
      {"长物", "zhang4 wu4"},   {"模具", "mu2 ju4"},      {"最薄", "zui4 bao2"},
      {"最薄弱", "zui4 bo2 ruo4"},
      // Medicines: herbs, and 散 as a powder
      {"白术", "bai2 zhu2"},    {"苍术", "cang1 zhu2"},   {"莪术", "e2 zhu2"},
      {"党参", "dang3 shen1"},  {"太子参", "tai4 zi3 shen1"}, {"厚朴", "hou4 po4"},
      {"银翘", "yin2 qiao2"},   {"银翘散", "yin2 qiao2 san3"}, {"蒙脱石散", "meng2 tuo1 shi2 san3"},
      {"藿香正气散", "huo4 xiang1 zheng4 qi4 san3"}, {"六一散", "liu4 yi1 san3"},
      {"逍遥散", "xiao1 yao2 san3"}, {"白术散", "bai2 zhu2 san3"}, {"利咽", "li4 yan1"},
      {"清咽", "qing1 yan1"},   {"恶寒", "wu4 han2"},     {"可的松", "ke3 di4 song1"},
      // 脏 is dirty (zang1) beside the organs (心脏, 内脏 zang4); 赃 is often written 脏
      {"很脏", "hen3 zang1"},   {"变脏", "bian4 zang1"},  {"搞脏", "gao3 zang1"},   {"耐脏", "nai4 zang1"},
      {"脏东西", "zang1 dong1 xi1"}, {"脏乎乎", "zang1 hu1 hu1"}, {"脏兮兮", "zang1 xi1 xi1"},
      {"脏稀稀", "zang1 xi1 xi1"}, {"脏乱", "zang1 luan4"}, {"脏乱差", "zang1 luan4 cha4"},
      {"脏脸", "zang1 lian3"},  {"脏活", "zang1 huo2"},   {"脏土", "zang1 tu3"},    {"脏字", "zang1 zi4"},
      {"脏水", "zang1 shui3"},  {"脏钱", "zang1 qian2"},  {"脏污", "zang1 wu1"},    {"脏物", "zang1 wu4"},
      {"脏得", "zang1 de5"},    {"脏心烂肺", "zang1 xin1 lan4 fei4"}, {"肮肮脏脏", "ang1 ang1 zang1 zang1"},
      {"坐地分脏", "zuo4 di4 fen1 zang1"}, {"贪脏枉法", "tan1 zang1 wang3 fa3"},
      {"捉贼捉脏", "zhuo1 zei2 zhuo1 zang1"}, {"真脏实犯", "zhen1 zang1 shi2 fan4"},
      // Photography, electronics, cycling, gym
      {"过曝", "guo4 bao4"},    {"欠曝", "qian4 bao4"},   {"碟刹", "die2 sha1"},    {"圈刹", "quan1 sha1"},
      {"前刹", "qian2 sha1"},   {"后刹", "hou4 sha1"},    {"量程", "liang4 cheng2"}, {"转山", "zhuan4 shan1"},
      {"用劲", "yong4 jin4"},   {"色相", "se4 xiang4"},   {"校色", "jiao4 se4"},    {"校色仪", "jiao4 se4 yi2"},
      {"开模", "kai1 mu2"},     {"冰镐", "bing1 gao3"},   {"弹震", "tan2 zhen4"},   {"载流量", "zai4 liu2 liang4"},
      {"着地", "zhao2 di4"},
      // Family, games, places, old books
      {"长女", "zhang3 nv3"},   {"长姐", "zhang3 jie3"},  {"长嫂", "zhang3 sao3"},  {"长嫂如母", "zhang3 sao3 ru2 mu3"},
      {"长媳", "zhang3 xi2"},   {"甲长", "jia3 zhang3"},  {"进藏", "jin4 zang4"},   {"入藏", "ru4 zang4"},
      {"出藏", "chu1 zang4"},   {"藏药", "zang4 yao4"},   {"藏经洞", "cang2 jing1 dong4"},
      {"藏经阁", "cang2 jing1 ge2"}, {"供桌", "gong4 zhuo1"}, {"屡试不中", "lv3 shi4 bu4 zhong4"},
      {"和牌", "hu2 pai2"},     {"诈和", "zha4 hu2"},     {"对对和", "dui4 dui4 hu2"}, {"做将", "zuo4 jiang4"},
      {"飞相", "fei1 xiang4"},  {"飞相局", "fei1 xiang4 ju2"}, {"高着", "gao1 zhao1"}, {"着法", "zhao1 fa3"},
      {"损着", "sun3 zhao1"},   {"变着", "bian4 zhao1"},  {"数子法", "shu3 zi3 fa3"},
      {"倒扑", "dao4 pu1"},     {"还棋头", "huan2 qi2 tou2"}, {"日较差", "ri4 jiao4 cha1"},
      {"年较差", "nian2 jiao4 cha1"}, {"卷首", "juan4 shou3"}, {"卷首语", "juan4 shou3 yu3"},
      {"卷末", "juan4 mo4"},    {"洪洞", "hong2 tong2"},  {"会稽", "kuai4 ji1"},    {"会稽山", "kuai4 ji1 shan1"},
      {"天台山", "tian1 tai1 shan1"}, {"天台宗", "tian1 tai1 zong1"}, {"天台县", "tian1 tai1 xian4"},
      {"六合区", "lu4 he2 qu1"}, {"铅山", "yan2 shan1"}, {"乐亭", "lao4 ting2"}, {"犍为", "qian2 wei2"},
      {"浚县", "xun4 xian4"},
      // Gossip, clothes, songs
      {"自曝", "zi4 bao4"},     {"曝出", "bao4 chu1"},    {"被曝", "bei4 bao4"},    {"曝料", "bao4 liao4"},
      {"重来", "chong2 lai2"},  {"勒痕", "lei1 hen2"}, {"调好", "tiao2 hao3"}, {"走调", "zou3 diao4"}, {"移调", "yi2 diao4"},
      // Offices, shops and annual reports
      // 斗 as a measure, a ladle's shape or the Dipper (dou3), beside 斗 as a fight (dou4)
      {"升斗", "sheng1 dou3"}, {"升斗小民", "sheng1 dou3 xiao3 min2"},
      {"五斗米", "wu3 dou3 mi3"}, {"不为五斗米折腰", "bu4 wei4 wu3 dou3 mi3 zhe2 yao1"}, {"五斗柜", "wu3 dou3 gui4"}, {"五斗橱", "wu3 dou3 chu2"}, {"八斗之才", "ba1 dou3 zhi1 cai2"}, {"才高八斗", "cai2 gao1 ba1 dou3"},
      {"冰斗", "bing1 dou3"}, {"刁斗", "diao1 dou3"}, {"南斗", "nan2 dou3"}, {"墨斗", "mo4 dou3"}, {"墨斗鱼", "mo4 dou3 yu2"},
      {"大如斗", "da4 ru2 dou3"}, {"泰斗", "tai4 dou3"}, {"学界泰斗", "xue2 jie4 tai4 dou3"}, {"斗篷", "dou3 peng5"},
      {"斗蓬", "dou3 peng5"}, {"斗笠", "dou3 li4"}, {"斗室", "dou3 shi4"}, {"斗拱", "dou3 gong3"}, {"斗柄", "dou3 bing3"},
      {"斗胆", "dou3 dan3"}, {"斗升", "dou3 sheng1"}, {"斗米", "dou3 mi3"}, {"星斗", "xing1 dou3"}, {"一天星斗", "yi1 tian1 xing1 dou3"},
      {"漏斗", "lou4 dou3"}, {"烟斗", "yan1 dou3"}, {"斗烟丝", "dou3 yan1 si1"}, {"筋斗", "jin1 dou3"}, {"跟斗", "gen1 dou3"},
      {"翻斗", "fan1 dou3"}, {"翻斗车", "fan1 dou3 che1"}, {"抽斗", "chou1 dou3"}, {"挂斗", "gua4 dou3"}, {"挎斗", "kua4 dou3"},
      {"拖斗", "tuo1 dou3"}, {"抓斗", "zhua1 dou3"}, {"斗车", "dou3 che1"}, {"斗大", "dou3 da4"}, {"斗换星移", "dou3 huan4 xing1 yi2"},
      {"参横斗转", "shen1 heng2 dou3 zhuan3"}, {"斗折蛇行", "dou3 zhe2 she2 xing2"},
      // Palace dramas and old novels
      {"嬷嬷", "mo2 mo5"}, {"差事", "chai1 shi5"}, {"挑开", "tiao3 kai1"}, {"挑断", "tiao3 duan4"}, {"挑落", "tiao3 luo4"},
      {"一百单八将", "yi1 bai3 dan1 ba1 jiang4"}, {"梁山泊", "liang2 shan1 po1"}, {"属意", "zhu3 yi4"}, {"博闻强识", "bo2 wen2 qiang2 zhi4"},
      {"阿房宫", "e1 pang2 gong1"}, {"钦天监", "qin1 tian1 jian1"},
      {"卒中", "cu4 zhong4"},   {"脑卒中", "nao3 cu4 zhong4"}, {"啰音", "luo2 yin1"}, {"干湿啰音", "gan1 shi1 luo2 yin1"},
      {"微创", "wei1 chuang1"}, {"无创", "wu2 chuang1"},  {"累及", "lei3 ji2"},     {"止吐", "zhi3 tu4"},
      {"脱相", "tuo1 xiang4"},
      {"见得多了", "jian4 de5 duo1 le5"}, {"噱头", "xue2 tou2"},   {"塞板", "sai1 ban3"},    {"空置", "kong4 zhi4"},   {"空置率", "kong4 zhi4 lv4"}, {"空置房", "kong4 zhi4 fang2"},
      {"血亲", "xue4 qin1"},    {"直系血亲", "zhi2 xi4 xue4 qin1"},
      {"所处", "suo3 chu3"},    {"尽调", "jin4 diao4"},   {"散客", "san3 ke4"},     {"散货", "san3 huo4"},
      {"行货", "hang2 huo4"},   {"铺货", "pu1 huo4"},     {"泡涨", "pao4 zhang4"},  {"逐行", "zhu2 hang2"},
      // Building sites, clinics and driving schools
      {"绑扎", "bang3 za1"},    {"捆扎", "kun3 za1"},     {"弹线", "tan2 xian4"},   {"给水管", "ji3 shui3 guan3"},
      {"给水管道", "ji3 shui3 guan3 dao4"}, {"给水管网", "ji3 shui3 guan3 wang3"}, {"给水泵", "ji3 shui3 beng4"},
      {"给水泵房", "ji3 shui3 beng4 fang2"}, {"堆载", "dui1 zai4"}, {"教车", "jiao1 che1"},
      {"倒库", "dao4 ku4"},     {"种牙", "zhong4 ya2"},   {"眯着眼", "mi1 zhe5 yan3"}, {"闭着眼", "bi4 zhe5 yan3"},
      {"睁着眼", "zheng1 zhe5 yan3"},
      // Wine, tea, classes, and the words of essays and commentary
      {"干红", "gan1 hong2"},   {"干白", "gan1 bai2"},    
      {"散茶", "san3 cha2"},    {"散称", "san3 cheng1"},  {"零散", "ling2 san3"},   {"零零散散", "ling2 ling2 san3 san3"},
      {"留空", "liu2 kong4"},   {"注会", "zhu4 kuai4"},   {"包教包会", "bao1 jiao1 bao1 hui4"},
      {"急难愁盼", "ji2 nan2 chou2 pan4"}, {"黄昏时分", "huang2 hun1 shi2 fen1"}, {"好读书", "hao4 du2 shu1"},
      {"好为人师", "hao4 wei2 ren2 shi1"}, {"露头", "lou4 tou2"}, {"初露头角", "chu1 lu4 tou2 jiao3"},
      {"崭露头角", "zhan3 lu4 tou2 jiao3"}, {"展露头角", "zhan3 lu4 tou2 jiao3"}, {"显露头角", "xian3 lu4 tou2 jiao3"},
      {"露头角", "lu4 tou2 jiao3"}, {"露头脚", "lu4 tou2 jiao3"},
      {"风调雨顺", "feng1 tiao2 yu3 shun4"}, {"前仆后继", "qian2 pu1 hou4 ji4"}, {"倒三角", "dao4 san1 jiao3"},
      {"倒三角形", "dao4 san1 jiao3 xing2"}, {"少不更事", "shao4 bu4 geng1 shi4"},
      {"金蝉脱壳", "jin1 chan2 tuo1 qiao4"}, {"装模作样", "zhuang1 mu2 zuo4 yang4"}, {"熨帖", "yu4 tie1"},
      {"揣度", "chuai3 duo2"},  {"形散神不散", "xing2 san3 shen2 bu4 san3"}, {"刹停", "sha1 ting2"},
      {"急刹", "ji2 sha1"},     {"点刹", "dian3 sha1"}, {"勒腰", "lei1 yao1"}, {"京片子", "jing1 pian4 zi5"},    {"大咖", "da4 ka1"},      {"综艺咖", "zong1 yi4 ka1"},
      {"咖位", "ka1 wei4"},     {"嗑瓜子", "ke4 gua1 zi3"}, {"唠嗑", "lao4 ke1"},   {"乐评", "yue4 ping2"},
      {"貉子", "hao2 zi5"},     {"貉绒", "hao2 rong2"},   {"挺括", "ting3 gua1"},   {"一干二净", "yi1 gan1 er4 jing4"},
      {"倒带", "dao4 dai4"},    {"片子", "pian1 zi5"},    {"呼么喝六", "hu1 yao1 he4 liu4"},
      {"挑么挑六", "tiao1 yao1 tiao1 liu4"},
      // Idioms whose fixed reading is not the characters' usual one
      {"兴高采烈", "xing4 gao1 cai3 lie4"}, {"惟妙惟肖", "wei2 miao4 wei2 xiao4"}, {"维妙维肖", "wei2 miao4 wei2 xiao4"},
      {"一暴十寒", "yi1 pu4 shi2 han2"}, {"舍本逐末", "she3 ben3 zhu2 mo4"}, {"舍近求远", "she3 jin4 qiu2 yuan3"},
      {"为虎作伥", "wei4 hu3 zuo4 chang1"}, {"为人作嫁", "wei4 ren2 zuo4 jia4"}, {"安步当车", "an1 bu4 dang4 che1"},
      {"相机行事", "xiang4 ji1 xing2 shi4"}, {"间不容发", "jian1 bu4 rong2 fa4"}, {"宁为鸡口", "ning4 wei2 ji1 kou3"},
      {"无发无天", "wu2 fa4 wu2 tian1"}, {"长一智", "zhang3 yi1 zhi4"}, {"长知识", "zhang3 zhi1 shi2"},
      {"倒吐", "dao4 tu3"}, {"记性差", "ji4 xing4 cha4"}, {"劈柴", "pi1 chai2"}, {"朝九晚五", "zhao1 jiu3 wan3 wu3"},
      {"强迫症", "qiang3 po4 zheng4"}, {"长肉", "zhang3 rou4"}, {"数羊", "shu3 yang2"},
      // Sleep (jiao4), hair (fa4) and bleach (piao3)
      {"懒觉", "lan3 jiao4"}, {"回笼觉", "hui2 long2 jiao4"}, {"睡大觉", "shui4 da4 jiao4"}, {"补觉", "bu3 jiao4"},
      {"囫囵觉", "hu2 lun2 jiao4"}, {"发夹", "fa4 jia1"}, {"发膜", "fa4 mo2"}, {"发胶", "fa4 jiao1"}, {"发箍", "fa4 gu1"},
      {"盘发", "pan2 fa4"}, {"植发", "zhi2 fa4"}, {"接发", "jie1 fa4"}, {"发缝", "fa4 feng4"}, {"碎发", "sui4 fa4"},
      {"生发液", "sheng1 fa4 ye4"}, {"漂粉", "piao3 fen3"},
      // Astrology's aspects
      {"合相", "he2 xiang4"}, {"三分相", "san1 fen1 xiang4"}, {"四分相", "si4 fen1 xiang4"}, {"对分相", "dui4 fen1 xiang4"},
      {"六分相", "liu4 fen1 xiang4"},
      // Banks, bins and buildings in notices, draws and sport
      {"开户行", "kai1 hu4 hang2"}, {"发卡行", "fa1 ka3 hang2"}, {"收款行", "shou1 kuan3 hang2"},
      {"付款行", "fu4 kuan3 hang2"}, {"他行卡", "ta1 hang2 ka3"}, {"同行转账", "tong2 hang2 zhuan3 zhang4"},
      {"干垃圾", "gan1 la1 ji1"}, {"楼长", "lou2 zhang3"}, {"栋长", "dong4 zhang3"}, {"单元长", "dan1 yuan2 zhang3"},
      {"中出", "zhong4 chu1"}, {"分差", "fen1 cha1"}, {"直塞", "zhi2 sai1"}, {"直塞球", "zhi2 sai1 qiu2"},
      {"挑射", "tiao3 she4"},
      // Standards, patents and test reports
      {"大肠菌群", "da4 chang2 jun1 qun2"}, {"大肠菌", "da4 chang2 jun1"}, {"压板", "ya1 ban3"},
      {"夹紧", "jia1 jin3"}, {"超差", "chao1 cha1"}, {"磨削", "mo2 xiao1"}, {"塞规", "sai1 gui1"},
      {"干样品", "gan1 yang4 pin3"}, {"干基", "gan1 ji1"}, {"应从", "ying1 cong2"},
      // School sums
      {"四舍五入", "si4 she3 wu3 ru4"}, {"削成", "xiao1 cheng2"},
      // Livestreams and shops
      {"拔干", "ba2 gan1"}, {"提拔干部", "ti2 ba2 gan4 bu4"}, {"选拔干部", "xuan3 ba2 gan4 bu4"}, {"调温", "tiao2 wen1"}, {"调湿", "tiao2 shi1"}, {"薄底", "bao2 di3"}, {"薄涂", "bao2 tu2"},
      {"拍一发二", "pai1 yi1 fa1 er4"}, {"拍一发三", "pai1 yi1 fa1 san1"},
      // 一发: a shot, a pull, or "all the more" (一发炮弹, 一发648, 一发不可收拾); only 千钧一发 and
      // 牵一发而动全身 are a hair
      {"一发", "yi1 fa1"}, {"一发不可", "yi1 fa1 bu4 ke3"}, {"一发而不可收", "yi1 fa1 er2 bu4 ke3 shou1"},
      {"千钧一发", "qian1 jun1 yi1 fa4"}, {"一发千钧", "yi1 fa4 qian1 jun1"}, {"牵一发而", "qian1 yi1 fa4 er2"},
      {"牵一发而动全身", "qian1 yi1 fa4 er2 dong4 quan2 shen1"}, {"青山一发", "qing1 shan1 yi1 fa4"},
      // Mines, wells, ships and the grid
      {"巷道", "hang4 dao4"}, {"联络巷", "lian2 luo4 hang4"}, {"回风巷", "hui2 feng1 hang4"}, {"运输巷", "yun4 shu1 hang4"},
      {"钻井", "zuan1 jing3"}, {"钻具", "zuan4 ju4"}, {"钻杆", "zuan4 gan3"}, {"钻铤", "zuan4 ting3"},
      {"压载", "ya1 zai4"}, {"积载", "ji1 zai4"}, {"剥采比", "bo1 cai3 bi3"}, {"调件", "diao4 jian4"},
      {"干散货", "gan1 san3 huo4"}, {"干吨", "gan1 dun1"}, {"还箱", "huan2 xiang1"}, {"散杂货", "san3 za2 huo4"},
      {"给水量", "ji3 shui3 liang4"}, {"单相", "dan1 xiang4"}, {"三相", "san1 xiang4"}, {"两相短路", "liang3 xiang4 duan3 lu4"},
      {"相序", "xiang4 xu4"}, {"缺相", "que1 xiang4"}, {"相间短路", "xiang4 jian1 duan3 lu4"}, {"相线", "xiang4 xian4"},
      {"相电压", "xiang4 dian4 ya1"}, {"相电流", "xiang4 dian4 liu2"},
      // Farms
      {"仔猪", "zi3 zhu1"}, {"仔鸡", "zi3 ji1"}, {"仔鸭", "zi3 ya1"}, {"仔畜", "zi3 chu4"}, {"猪只", "zhu1 zhi1"},
      {"羊只", "yang2 zhi1"}, {"牛只", "niu2 zhi1"}, {"鸡只", "ji1 zhi1"}, {"羊圈", "yang2 juan4"}, {"牛圈", "niu2 juan4"},
      {"马圈", "ma3 juan4"}, {"圈舍", "juan4 she4"}, {"种养", "zhong4 yang3"}, {"种养殖", "zhong4 yang3 zhi2"},
      {"长膘", "zhang3 biao1"}, {"磨面", "mo4 mian4"}, {"倒嚼", "dao3 jiao4"}, {"折耗", "she2 hao4"},
      {"载药量", "zai4 yao4 liang4"}, {"载畜量", "zai4 chu4 liang4"}, {"干香菇", "gan1 xiang1 gu1"},
      {"干木耳", "gan1 mu4 er3"}, {"干辣椒", "gan1 la4 jiao1"}, {"干稻草", "gan1 dao4 cao3"}, {"干土", "gan1 tu3"},
      {"单相接地", "dan1 xiang4 jie1 di4"}, {"单相思", "dan1 xiang1 si1"}, {"电磨", "dian4 mo4"},
      // Classical prose taught at school, in the readings its notes teach
      {"逝者如斯夫", "shi4 zhe3 ru2 si1 fu2"}, {"若夫", "ruo4 fu2"}, {"嗟夫", "jie1 fu2"}, {"悲夫", "bei1 fu2"},
      {"舍生取义", "she3 sheng1 qu3 yi4"}, {"舍生而取义", "she3 sheng1 er2 qu3 yi4"}, {"为长者折枝", "wei4 zhang3 zhe3 zhe2 zhi1"},
      {"不足为外人道", "bu4 zu2 wei4 wai4 ren2 dao4"}, {"为人谋而不忠乎", "wei4 ren2 mou2 er2 bu4 zhong1 hu1"},
      {"天将降大任", "tian1 jiang1 jiang4 da4 ren4"}, {"少长咸集", "shao4 zhang3 xian2 ji2"}, {"无长无少", "wu2 zhang3 wu2 shao4"},
      {"处江湖之远", "chu3 jiang1 hu2 zhi1 yuan3"}, {"黄发垂髫", "huang2 fa4 chui2 tiao2"}, {"便要还家", "bian4 yao1 huan2 jia1"},
      {"二者不可得兼", "er4 zhe3 bu4 ke3 de2 jian1"}, {"空乏其身", "kong1 fa2 qi2 shen1"}, {"期年", "ji1 nian2"},
      {"重岩叠嶂", "chong2 yan2 die2 zhang4"}, {"朝发白帝", "zhao1 fa1 bai2 di4"}, {"才美不外见", "cai2 mei3 bu4 wai4 xian4"},
      {"食马者", "si4 ma3 zhe3"}, {"王侯将相宁有种乎", "wang2 hou2 jiang4 xiang4 ning4 you3 zhong3 hu1"},
      {"句读之不知", "ju4 dou4 zhi1 bu4 zhi1"}, {"不亦说乎", "bu4 yi4 yue4 hu1"}, {"三省吾身", "san1 xing3 wu2 shen1"},
      {"吾日三省吾身", "wu2 ri4 san1 xing3 wu2 shen1"}, {"先生传", "xian1 sheng1 zhuan4"}, {"橐驼传", "tuo2 tuo2 zhuan4"},
      {"伶官传", "ling2 guan1 zhuan4"}, {"阿房", "e1 pang2"}, {"度德量力", "duo2 de2 liang4 li4"}, {"几欲先走", "ji1 yu4 xian1 zou3"},
      {"率妻子邑人", "shuai4 qi1 zi3 yi4 ren2"}, {"所恶有甚于死者", "suo3 wu4 you3 shen4 yu2 si3 zhe3"},
      {"死亦我所恶", "si3 yi4 wo3 suo3 wu4"}, {"诲女知之乎", "hui4 ru3 zhi1 zhi1 hu1"}, {"好之者", "hao4 zhi1 zhe3"},
      {"乐之者", "le4 zhi1 zhe3"}, {"属予作文以记之", "zhu3 yu2 zuo4 wen2 yi3 ji4 zhi1"}, {"射者中", "she4 zhe3 zhong4"},
      {"后者应", "hou4 zhe3 ying4"}, {"尔来二十有一年", "er3 lai2 er4 shi2 you4 yi1 nian2"}, {"以塞忠谏之路", "yi3 se4 zhong1 jian4 zhi1 lu4"},
      {"数罟不入洿池", "cu4 gu3 bu4 ru4 wu1 chi2"},
      // Beijing speech in stories, and the words of school notices
      {"好好儿", "hao3 hao1 r5"}, {"天哪", "tian1 na5"}, {"从小儿", "cong2 xiao3 r5"}, {"打小儿", "da3 xiao3 r5"},
      {"闷得慌", "men1 de5 huang5"}, {"抹布", "ma1 bu4"}, {"抹桌子", "ma1 zhuo1 zi5"}, {"知了", "zhi1 liao3"},
      {"勤奋好学", "qin2 fen4 hao4 xue2"}, {"好学上进", "hao4 xue2 shang4 jin4"}, {"勤学好问", "qin2 xue2 hao4 wen4"},
      {"好学不倦", "hao4 xue2 bu4 juan4"}, {"聪明好学", "cong1 ming2 hao4 xue2"}, {"校本", "xiao4 ben3"},
      {"家校本", "jia1 xiao4 ben3"}, {"校本课程", "xiao4 ben3 ke4 cheng2"}, {"扇扇子", "shan1 shan4 zi5"},
      {"点校本", "dian3 jiao4 ben3"}, {"精校本", "jing1 jiao4 ben3"}, {"戴校本", "dai4 jiao4 ben3"},
      {"洪校本", "hong2 jiao4 ben3"}, {"钱校本", "qian2 jiao4 ben3"}, {"薄被", "bao2 bei4"},
      // Laboratories: phases, plates and methods
      {"有机相", "you3 ji1 xiang4"}, {"液相", "ye4 xiang4"}, {"流动相", "liu2 dong4 xiang4"}, {"固定相", "gu4 ding4 xiang4"},
      {"反相色谱", "fan3 xiang4 se4 pu3"}, {"气相色谱", "qi4 xiang4 se4 pu3"},
      {"相转移", "xiang4 zhuan3 yi2"}, {"两相体系", "liang3 xiang4 ti3 xi4"}, {"重悬", "chong2 xuan2"},
      {"种板", "zhong4 ban3"}, {"铺板", "pu1 ban3"}, {"杆菌", "gan3 jun1"}, {"着丝粒", "zhuo2 si1 li4"},
      {"着丝点", "zhuo2 si1 dian3"}, {"结扎", "jie2 za1"}, {"吡咯烷酮", "bi3 luo4 wan2 tong2"},
      {"棉塞", "mian2 sai1"}, {"橡胶塞", "xiang4 jiao1 sai1"}, {"塞紧", "sai1 jin3"}, {"差示", "cha1 shi4"},
      {"量热", "liang2 re4"}, {"量热法", "liang2 re4 fa3"}, {"吗啉", "ma3 lin2"}, {"苯并芘", "ben3 bing4 bi3"},
      {"没及", "mo4 ji2"}, {"转棒", "zhuan4 bang4"}, {"盛有", "cheng2 you3"}, {"测得", "ce4 de2"},
      // Games and their heroes
      {"一血", "yi1 xue4"}, {"莫邪", "mo4 ye2"}, {"干将莫邪", "gan1 jiang1 mo4 ye2"}, {"刘禅", "liu2 shan4"},
      // Nursery rhymes and picture books
      {"园长", "yuan2 zhang3"}, {"嘀嗒", "di1 da1"}, {"嘀嘀", "di1 di1"}, {"喔喔", "wo1 wo1"}, {"轰隆", "hong1 long1"},
      {"呱呱呱", "gua1 gua1 gua1"}, {"藏羚羊", "zang4 ling2 yang2"}, {"圆溜溜", "yuan2 liu1 liu1"}, {"弹弹珠", "tan2 dan4 zhu1"},
      {"阴阳上去", "yin1 yang2 shang3 qu4"}, {"二二得四", "er4 er4 de2 si4"}, {"轰隆隆", "hong1 long1 long1"},
      {"词数", "ci2 shu4"}, {"蒙对", "meng1 dui4"},
      // Fans, charts and stages
      {"金曲", "jin1 qu3"}, {"金曲奖", "jin1 qu3 jiang3"}, {"出道曲", "chu1 dao4 qu3"}, {"回归曲", "hui2 gui1 qu3"},
      {"安可曲", "an1 ke3 qu3"}, {"曲风", "qu3 feng1"}, {"应援款", "ying4 yuan2 kuan3"},
      {"摘得", "zhai1 de2"}, {"劲爆", "jing4 bao4"}, {"劲歌", "jing4 ge1"}, {"卡壳", "qia3 ke2"}, {"背头", "bei1 tou2"},
      {"糊咖", "hu2 ka1"}, {"京藏", "jing1 zang4"}, {"京藏高速", "jing1 zang4 gao1 su4"}, {"吃相", "chi1 xiang4"},
      {"担担面", "dan4 dan4 mian4"}, {"回龙观", "hui2 long2 guan4"}, {"称肤色", "chen4 fu1 se4"},
      {"茶匙", "cha2 chi2"}, {"汤匙", "tang1 chi2"}, {"划走", "hua2 zou3"}, {"扎马尾", "za1 ma3 wei3"}, {"扎辫子", "za1 bian4 zi5"}, {"扎头发", "za1 tou2 fa4"}, {"作死", "zuo1 si3"},
      // Machine shops, mills and presses
      {"夹具", "jia1 ju4"}, {"调质", "tiao2 zhi4"}, {"干摩", "gan1 mo2"}, {"干摩擦", "gan1 mo2 ca1"},
      {"车削", "che1 xiao1"}, {"刨削", "bao4 xiao1"}, {"粘刀", "zhan1 dao1"}, {"粘屑", "zhan1 xie4"},
      {"铣铁", "xian3 tie3"}, {"三审三校", "san1 shen3 san1 jiao4"},
      // Letters, speeches and obituaries
      {"干重活", "gan4 zhong4 huo2"}, {"个正着", "ge4 zheng4 zhao2"}, {"舍长", "she4 zhang3"}, {"同舍生", "tong2 she4 sheng1"},
      // Screens and campuses
      {"还珠格格", "huan2 zhu1 ge2 ge2"}, {"降重", "jiang4 chong2"}, {"抽中", "chou1 zhong4"}, {"加更", "jia1 geng1"},
      {"分饰两角", "fen1 shi4 liang3 jue2"}, {"一字不差", "yi1 zi4 bu4 cha4"}, {"招供", "zhao1 gong4"},
      // Cars, forums and serials, schools
      {"快处快赔", "kuai4 chu3 kuai4 pei2"}, {"快处", "kuai4 chu3"}, {"载质量", "zai4 zhi4 liang4"},
      {"吧友", "ba1 you3"}, {"吧主", "ba1 zhu3"}, {"吧务", "ba1 wu4"}, {"吧规", "ba1 gui1"}, {"本吧", "ben3 ba1"},
      {"断更", "duan4 geng1"}, {"催更", "cui1 geng1"}, {"中枪", "zhong4 qiang1"},
      {"测试卷", "ce4 shi4 juan4"}, {"长钉", "chang2 ding1"}, {"卷面", "juan4 mian4"}, {"本卷", "ben3 juan4"},
      {"中国少年先锋队", "zhong1 guo2 shao4 nian2 xian1 feng1 dui4"}, {"骨碌", "gu1 lu5"}, {"骨碌碌", "gu1 lu1 lu1"},
      {"毫不介意", "hao2 bu4 jie4 yi4"}, {"毫不在乎", "hao2 bu4 zai4 hu5"}, {"毫不在意", "hao2 bu4 zai4 yi4"},
      {"毫不犹豫", "hao2 bu4 you2 yu4"}, {"毫不相干", "hao2 bu4 xiang1 gan1"}, {"毫不费力", "hao2 bu4 fei4 li4"},
      {"毫不迟疑", "hao2 bu4 chi2 yi2"},
      // Menus and kitchens
      {"干锅", "gan1 guo1"}, {"干炒", "gan1 chao3"}, {"干炸", "gan1 zha2"}, {"干香", "gan1 xiang1"},
      {"干淀粉", "gan1 dian4 fen3"}, {"炒干", "chao3 gan1"}, {"收干", "shou1 gan1"}, {"毛肚", "mao2 du3"},
      {"牛肚", "niu2 du3"}, {"羊肚", "yang2 du3"}, {"千层肚", "qian1 ceng2 du3"}, {"肚丝", "du3 si1"},
      {"皮薄馅大", "pi2 bao2 xian4 da4"}, {"薄脆", "bao2 cui4"}, {"调汁", "tiao2 zhi1"}, {"扒肘子", "pa2 zhou3 zi5"},
      {"扒羊肉", "pa2 yang2 rou4"}, {"应季", "ying4 ji4"},
      {"糖色", "tang2 shai3"}, {"焦糖色", "jiao1 tang2 se4"}, {"凉一凉", "liang4 yi1 liang4"}, {"匙仁", "chi2 ren2"},
      {"熬白菜", "ao1 bai2 cai4"}, {"炮羊肉", "bao1 yang2 rou4"},
      // Lawyers' answers
      {"私了", "si1 liao3"}, {"应诉", "ying4 su4"},
      // Offices and travels
      {"无薪假", "wu2 xin1 jia4"}, {"育儿假", "yu4 er2 jia4"}, {"带薪假", "dai4 xin1 jia4"}, {"护理假", "hu4 li3 jia4"},
      {"探亲假", "tan4 qin1 jia4"}, {"背调", "bei4 diao4"}, {"正月初", "zheng1 yue4 chu1"},
      {"夕发朝至", "xi1 fa1 zhao1 zhi4"}, {"迷你吧", "mi2 ni3 ba1"}, {"转经", "zhuan4 jing1"}, {"转经筒", "zhuan4 jing1 tong3"},
      {"倒淌河", "dao4 tang3 he2"}, {"解州", "xie4 zhou1"}, {"尉犁", "yu4 li2"},
      // Homes and their repairs
      {"干布", "gan1 bu4"}, {"干抹布", "gan1 ma1 bu4"}, {"半干", "ban4 gan1"}, {"量房", "liang2 fang2"},
      // News and people talking
      {"实载", "shi2 zai4"}, {"核载", "he2 zai4"}, {"空编", "kong4 bian1"}, {"魔都", "mo2 du1"}, {"郫都", "pi2 du1"},
      {"投行", "tou2 hang2"}, {"测试卷", "ce4 shi4 juan4"}, {"郫都区", "pi2 du1 qu1"}, {"曲阜", "qu1 fu4"}, {"重铺", "chong2 pu1"}, {"筠连", "jun1 lian2"},
      {"不中用", "bu4 zhong1 yong4"}, {"睡觉觉", "shui4 jiao4 jiao4"}, {"别扭", "bie4 niu5"}, {"重孙子", "chong2 sun1 zi5"},
      {"嚼蜡", "jiao2 la4"}, {"发工资", "fa1 gong1 zi1"}, {"窃得", "qie4 de2"}, {"听得见", "ting1 de5 jian4"}, {"转来转去", "zhuan4 lai2 zhuan4 qu4"},
      {"现和现用", "xian4 huo2 xian4 yong4"}, {"磕着碰着", "ke1 zhao2 peng4 zhao2"}, {"磅礴", "pang2 bo2"},
      {"长牙", "zhang3 ya2"}, {"应和", "ying4 he4"}, {"齐声应和", "qi2 sheng1 ying4 he4"},
      {"随声应和", "sui2 sheng1 ying4 he4"}, {"连声应和", "lian2 sheng1 ying4 he4"}, {"纷纷应和", "fen1 fen1 ying4 he4"},
      // Clinics and pharmacies
      {"干混悬剂", "gan1 hun4 xuan2 ji4"}, {"月经不调", "yue4 jing1 bu4 tiao2"}, {"咽峡炎", "yan1 xia2 yan2"},
      {"炮姜", "pao2 jiang1"}, {"炮附子", "pao2 fu4 zi3"}, {"黄柏", "huang2 bo4"}, {"焦神曲", "jiao1 shen2 qu1"},
      {"六神曲", "liu4 shen2 qu1"}, {"苔薄白", "tai1 bo2 bai2"}, {"苔薄黄", "tai1 bo2 huang2"}, {"苔白腻", "tai1 bai2 ni4"},
      {"苔黄腻", "tai1 huang2 ni4"}, {"脉数", "mai4 shuo4"}, {"脉细数", "mai4 xi4 shuo4"}, {"脉滑数", "mai4 hua2 shuo4"},
      {"脉弦数", "mai4 xian2 shuo4"}, {"脉浮数", "mai4 fu2 shuo4"}, {"呛咳", "qiang1 ke2"}, {"整宿", "zheng3 xiu3"},
      {"咯血", "ka3 xue4"}, {"涨奶", "zhang4 nai3"}, {"豉翘", "chi3 qiao2"}, {"益生菌", "yi4 sheng1 jun1"},
      // Opera, museums, gazetteers and plants
      {"生角", "sheng1 jue2"}, {"净角", "jing4 jue2"}, {"磨坊", "mo4 fang2"}, {"染坊", "ran3 fang2"},
      {"油坊", "you2 fang2"}, {"粉坊", "fen3 fang2"}, {"曲笛", "qu3 di2"}, {"载乐俑", "zai4 yue4 yong3"},
      {"托腔保调", "tuo1 qiang1 bao3 diao4"}, {"大轴", "da4 zhou4"}, {"着生", "zhuo2 sheng1"}, {"间作", "jian4 zuo4"},
      {"赶圩", "gan3 xu1"}, {"十里堡", "shi2 li3 pu4"}, {"盛酒", "cheng2 jiu3"}, {"盛水", "cheng2 shui3"}, {"盛水期", "sheng4 shui3 qi1"}, {"马生角", "ma3 sheng1 jiao3"},
      {"盛肉", "cheng2 rou4"}, {"盛食", "cheng2 shi2"}, {"盛食厉兵", "sheng4 shi2 li4 bing1"},
  };
  for (const auto& [word, reading] : kStandard) {
    const std::string key = EncodeUtf8(Simplify(DecodeUtf8(word), sources));  // 吒 is looked up as 咤
    sources.terraWords[key] = {reading};
    sources.standardWords[key] = reading;
  }
}

void ReadJieba(const std::string& path, Sources& sources) {
  auto in = OpenInput(path);
  std::string line;
  while (std::getline(in, line)) {
    const auto fields = Split(line, ' ');
    if (fields.size() < 2) continue;
    const CodePoints text = DecodeUtf8(fields[0]);
    if (text.empty() || text.size() > 16 || fields[0].size() > 255 || !std::all_of(text.begin(), text.end(), IsHan)) continue;
    const double frequency = std::stod(fields[1]);
    if (frequency <= 0) continue;
    auto& entry = sources.jiebaWords[EncodeUtf8(Simplify(text, sources))];
    if (frequency > entry.frequency) entry = {frequency, TagOf(fields.size() > 2 ? fields[2] : "")};
  }
}

// Words Jieba lacks whose reading is given with the table's corrections: counted as words met
// now and then, so that they are found between commoner characters (转山 and not 转 | 山).
void AddGivenWords(Sources& sources) {
  constexpr double kFrequency = 30;
  for (const char* word : {"转山", "倒带", "甲长", "年较差", "诈和", "倒库", "种牙", "尽调", "卒中", "对对和", "损着", "高着", "出藏",
                           "为人作嫁", "无发无天", "长知识", "倒吐", "补觉", "囫囵觉", "发膜", "发箍", "植发",
                           "发缝", "碎发", "生发液", "漂粉", "数羊", "合相", "三分相", "四分相", "对分相", "六分相",
                           "收款行", "付款行", "他行卡", "同行转账", "干垃圾", "楼长", "栋长", "单元长", "分差",
                           "直塞", "直塞球", "超差", "干样品", "干基", "拔干", "调湿", "薄涂", "拍一发二", "拍一发三",
                           "联络巷", "回风巷", "运输巷", "钻铤", "积载", "剥采比", "调件", "干吨", "还箱", "散杂货",
                           "给水量", "相序", "缺相", "相间短路", "相电压", "相电流", "仔鸭", "猪只", "羊只", "牛只",
                           "鸡只", "种养", "种养殖", "载药量", "载畜量", "干香菇", "干木耳", "干稻草",
                           "逝者如斯夫", "嗟夫", "悲夫", "舍生而取义", "为长者折枝", "为人谋而不忠乎", "天将降大任",
                           "少长咸集", "无长无少", "处江湖之远", "便要还家", "空乏其身", "期年", "朝发白帝",
                           "才美不外见", "食马者", "王侯将相宁有种乎", "句读之不知", "不亦说乎", "三省吾身",
                           "吾日三省吾身", "先生传", "橐驼传", "伶官传", "几欲先走", "率妻子邑人", "所恶有甚于死者",
                           "死亦我所恶", "诲女知之乎", "好之者", "乐之者", "属予作文以记之", "射者中", "后者应",
                           "尔来二十有一年", "以塞忠谏之路", "数罟不入洿池", "天哪", "打小儿", "抹桌子", "知了",
                           "好学不倦", "聪明好学", "家校本", "校本课程", "有机相", "流动相", "固定相",
                           "相转移", "两相体系", "重悬", "种板", "铺板", "着丝粒", "棉塞", "橡胶塞", "塞紧",
                           "差示", "量热", "量热法", "没及", "转棒", "盛有", "一血",
                           "词数", "蒙对", "出道曲", "回归曲", "安可曲", "应援款", "糊咖",
                           "扎马尾", "扎头发", "背头", "作死", "京藏", "京藏高速", "吃相", "称肤色",
                           "干摩", "干摩擦", "粘刀", "粘屑", "三审三校", "干重活", "个正着", "载乐俑", "托腔保调",
                           "大轴", "着生", "赶圩", "盛水", "盛肉", "盛食", "降重", "加更", "同舍生",
                           "快处快赔", "快处", "载质量", "吧友", "吧主", "吧务", "吧规", "本吧", "断更", "催更",
                           "本卷", "中枪",
                           "干锅", "干炒", "干炸", "干香", "干淀粉", "炒干", "收干", "千层肚", "皮薄馅大", "调汁",
                           "扒肘子", "扒羊肉", "应季", "凉一凉", "匙仁", "熬白菜",
                           "炮羊肉", "私了", "干混悬剂", "炮姜", "炮附子", "焦神曲", "六神曲", "苔薄白", "苔薄黄",
                           "苔白腻", "苔黄腻", "脉数", "脉滑数", "脉弦数", "脉浮数", "涨奶", "豉翘",
                           "无薪假", "育儿假", "带薪假", "护理假", "背调", "夕发朝至", "迷你吧", "转经", "解州",
                           "干抹布", "量房", "现和现用", "磕着碰着",
                           "实载", "核载", "空编", "魔都", "郫都", "郫都区", "重铺", "投行",
                           "齐声应和", "随声应和", "连声应和", "纷纷应和"}) {
    auto& entry = sources.jiebaWords[word];
    if (entry.frequency < kFrequency) entry.frequency = kFrequency;
  }
}

// Words that would swallow a character of a commoner word beside them: 部将 (a general's
// officers) takes the 部 of 财政部将发行 (the ministry will issue), words that begin with 地
// take the particle of 慢慢地走了, 渐渐地被遗忘 and 慢慢地拉开, and 生还 (to survive) takes the
// 生 of 医生还没来, and 一分钱一 (of 一分钱一分货) takes the 一 of 一分钱一壶. Without them, 其部将,
// 地被植物 and 他生还了 are read character by character, and the context rules still read them
// right.
void DropMisleadingWords(Sources& sources) {
  for (const char* word : {"部将", "地走了", "地走动", "地被", "地拉", "生还", "一分钱一"}) {
    sources.jiebaWords.erase(word);
    sources.terraWords.erase(word);
  }
}

// ---- characters ------------------------------------------------------------------------------

// A character's readings, the usual one first, and those the sources call rare (a weight
// under 1 % in the reading table, where nothing else knows them).
struct OrderedChar {
  std::vector<std::string> readings;
  std::vector<std::string> rare;
};

// True when the mainland standard knows `syllable` for the character, or knows nothing of it.
bool IsStandard(const CharInfo& info, const std::string& syllable) {
  return info.standard.empty() || Contains(info.standard, syllable);
}

// True when a word may read the character so. The standard's list leaves out some senses an
// older mainland dictionary gives (桔子 ju2 beside jie2, 镐京 hao4): those stand too, unless the
// standard gives the same sound another tone, as it does where the tone was changed (绩 ji1 is
// now ji4, 框 kuang1 kuang4).
bool IsStandardInWords(const CharInfo& info, const std::string& syllable) {
  if (IsStandard(info, syllable)) return true;
  const bool soundKept = std::any_of(info.standard.begin(), info.standard.end(),
                                     [&](const std::string& r) { return Letters(r) == Letters(syllable); });
  return !soundKept && Contains(info.dictionary, syllable);
}

// The usual reading first. Readings of the mainland standard come before those it does not
// know: Taiwan's (企 qi4, 期 qi2), and those the table gives a simplified character as the
// other, rare character of the same shape (关 as a form of 笑, xiao4). A simplified
// character's traditional forms carry its modern uses (听 alone is an old character read
// yin3; 聽 is ting1), so their weights in the reading table come next, then the character's
// own weights, then Unihan's corpus counts (neutral tones there come from speech, where many
// words lose their tone, so they count a tenth), then its customary reading.
OrderedChar OrderedReadings(const CharInfo* self, const std::vector<const CharInfo*>& forms) {
  std::map<std::string, double> formWeight, selfWeight, count;
  std::vector<std::string> all;
  auto add = [&all](const std::string& s) {
    if (!s.empty() && !Contains(all, s)) all.push_back(s);
  };
  std::vector<const CharInfo*> infos = forms;
  if (self != nullptr) infos.insert(infos.begin(), self);
  for (const CharInfo* info : infos) {
    auto& weight = info == self ? selfWeight : formWeight;
    // Where the table gives some readings a share, one it gives none takes an equal part of
    // what those shares leave (法 fa3 beside fa4 3%). With no shares at all, the other sources
    // decide.
    double given = 0;
    int unmarked = 0;
    for (const auto& [s, w] : info->terra) w >= 0 ? given += w : ++unmarked;
    const double rest = unmarked > 0 && given > 0 ? std::max(0.0, 100.0 - given) / unmarked : 0.0;
    for (const auto& [s, w] : info->terra) {
      add(s);
      weight[s] = std::max(weight[s], w >= 0 ? w : rest);
    }
    for (const auto& [s, c] : info->pinlu) {
      add(s);
      count[s] = std::max(count[s], s.back() == '5' ? c / 10 : c);
    }
    add(info->mandarin);
  }
  const std::size_t attested = all.size();  // all[0, attested): given by some other source
  // The standard's readings no other source gives come last: a word may still need them (作坊
  // zuo1), but the character alone keeps a reading in use (忒 te4 rather than tui1).
  if (self != nullptr) {
    for (const auto& s : self->standard) add(s);
  }
  const std::string mandarin = self != nullptr ? self->mandarin : "";
  auto standard = [self](const std::string& s) { return self != nullptr && IsStandard(*self, s); };
  std::stable_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(attested), [&](const std::string& a, const std::string& b) {
    if (standard(a) != standard(b)) return standard(a);
    if (formWeight[a] != formWeight[b]) return formWeight[a] > formWeight[b];
    if (selfWeight[a] != selfWeight[b]) return selfWeight[a] > selfWeight[b];
    if (count[a] != count[b]) return count[a] > count[b];
    return a == mandarin && b != mandarin;
  });
  OrderedChar out{all, {}};
  for (const CharInfo* info : infos) {
    for (const auto& [s, w] : info->terra) {
      if (w >= 0 && w < 1 && formWeight[s] < 1 && selfWeight[s] < 1 && count[s] == 0 && s != mandarin) out.rare.push_back(s);
    }
  }
  return out;
}

// ---- words -----------------------------------------------------------------------------------

struct Word {
  std::string text;
  std::vector<std::uint16_t> pinyin;
  std::uint16_t cost = 0;
  fmt::WordTag tag = fmt::WordTag::kOther;
};

using CharReadings = std::map<char32_t, OrderedChar>;

// Particles and suffixes whose neutral tone a word keeps (桌子 zi5, 我们 men5); any other
// neutral tone in the table becomes the character's full tone with the same sound, as in
// careful reading (知识 shi2, 丈夫 fu1).
bool KeepsNeutralTone(char32_t cp) {
  return std::u32string_view(U"子们的了着么吗呢吧啊呀啦嘛哇儿得地不").find(cp) != std::u32string_view::npos;
}

// Of a word's readings in the table, once each syllable is mended as below, the one nearest its
// characters' usual readings. Where the table lists a word twice and its own reading is the
// other one (角色 jue2, 睡觉 jiao4), CorrectTerraWords gives it outright. Neutral tones are
// settled as above.
std::vector<std::string> ChosenReading(const CodePoints& word, const std::vector<std::string>& entries,
                                       const CharReadings& chars, const Sources& sources) {
  if (auto standard = sources.standardWords.find(EncodeUtf8(word)); standard != sources.standardWords.end()) {
    return Split(standard->second, ' ');
  }
  std::vector<std::string> best;
  int bestScore = -1;
  std::size_t bestRank = 0;
  std::vector<std::vector<std::string>> entrySyllables;
  for (const auto& entry : entries) entrySyllables.push_back(Split(entry, ' '));
  for (auto syllables : entrySyllables) {
    // A neutral tone is the full tone of the same character before it (看看 kan4 kan4), or the
    // one the table also gives the word (部分 bu4 fen5 beside bu4 fen4 is fen4, not 分's
    // usual fen1).
    for (std::size_t k = 0; k < syllables.size(); ++k) {
      if (syllables[k].back() != '5' || KeepsNeutralTone(word[k])) continue;
      if (k > 0 && word[k] == word[k - 1] && syllables[k - 1].back() != '5' &&
          Letters(syllables[k - 1]) == Letters(syllables[k])) {
        syllables[k] = syllables[k - 1];
        continue;
      }
      for (const auto& full : entrySyllables) {
        if (full.size() == syllables.size() && full[k].back() != '5' &&
            Letters(full[k]) == Letters(syllables[k])) {
          syllables[k] = full[k];
          break;
        }
      }
    }
    int score = 0;
    std::size_t rank = 0;  // how far down its characters' readings the entry goes, in all
    for (std::size_t k = 0; k < word.size(); ++k) {
      auto found = chars.find(word[k]);
      if (found == chars.end() || found->second.readings.empty()) continue;
      const auto& readings = found->second.readings;
      const auto& rare = found->second.rare;
      // A reading the sources know only as a rarity is the table's regional reading (知识
      // shi4): the usual reading takes its place.
      if (std::find(readings.begin(), readings.end(), syllables[k]) == readings.end() ||
          std::find(rare.begin(), rare.end(), syllables[k]) != rare.end()) {
        syllables[k] = readings.front();
      }
      // A full tone the mainland standard does not know for the character is the table's
      // Taiwan or old reading (企业 qi4, 成绩 ji1, 肋骨 le4): the standard's tone for the same
      // sound takes its place, or else the character's usual reading.
      if (auto info = sources.chars.find(word[k]); syllables[k].back() != '5' && info != sources.chars.end() &&
                                                   !IsStandardInWords(info->second, syllables[k])) {
        std::string standard = readings.front();
        for (const auto& r : info->second.standard) {
          if (Letters(r) == Letters(syllables[k])) standard = r;
        }
        syllables[k] = standard;
      }
      if (syllables[k].back() == '5' && !KeepsNeutralTone(word[k])) {
        for (const auto& r : readings) {
          if (r.back() != '5' && Letters(r) == Letters(syllables[k])) {
            syllables[k] = r;
            break;
          }
        }
      }
      if (syllables[k] == readings.front()) ++score;
      rank += static_cast<std::size_t>(std::find(readings.begin(), readings.end(), syllables[k]) - readings.begin());
    }
    // Between entries as usual as each other, the one whose readings are the more common
    // (着急 zhao2 beside zhao1); the table's own order is only alphabetical.
    if (score > bestScore || (score == bestScore && rank < bestRank)) {
      bestScore = score;
      bestRank = rank;
      best = std::move(syllables);
    }
  }
  // A suffix's neutral tone wins where the table also lists the word with its full tone
  // (儿子 er2 zi5 beside er2 zi3).
  for (const auto& syllables : entrySyllables) {
    bool lighter = false;
    bool same = syllables.size() == best.size();
    for (std::size_t k = 0; same && k < syllables.size(); ++k) {
      if (syllables[k] == best[k]) continue;
      lighter = KeepsNeutralTone(word[k]) && syllables[k].back() == '5' && Letters(syllables[k]) == Letters(best[k]);
      same = lighter;
    }
    if (same && lighter) best = syllables;
  }
  // 血 is xue4 in words (贫血, 出血, 鲜血); the table's spoken xie3 stays for the character
  // alone and in a few spoken words.
  static const std::set<std::string> kSpokenXie = {"血淋淋", "血糊糊", "血晕"};
  if (kSpokenXie.count(EncodeUtf8(word)) == 0) {
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (word[k] == U'血' && best[k] == "xie3") best[k] = "xue4";
    }
  }
  // 场 is chang3 in the mainland's words (市场, 场合, 剧场, 退场), where the table follows
  // Taiwan's chang2; chang2 stays for the threshing floor, the country fair and the measure of
  // a passing event.
  static const std::set<std::string> kThreshingFloor = {
      "场院", "场圃", "打场", "扬场", "碾场", "轧场", "摊场", "翻场", "麦场", "稻场", "禾场",
      "打谷场", "打麦场", "晒谷场", "赶场", "一场春梦", "春梦一场", "虚惊一场"};
  if (kThreshingFloor.count(EncodeUtf8(word)) == 0) {
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (word[k] == U'场' && best[k] == "chang2") best[k] = "chang3";
    }
  }
  // A word given outright inside a longer one keeps its reading there (蒸馏 in 蒸馏酒).
  for (std::size_t i = 0; i < word.size(); ++i) {
    for (std::size_t length = 2; i + length <= word.size(); ++length) {
      auto standard = sources.standardWords.find(EncodeUtf8(word.substr(i, length)));
      if (standard == sources.standardWords.end()) continue;
      const auto parts = Split(standard->second, ' ');
      std::copy(parts.begin(), parts.end(), best.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return best;
}

std::vector<std::uint16_t> Ids(const std::vector<std::string>& syllables, SyllableTable& table) {
  std::vector<std::uint16_t> ids;
  for (const auto& s : syllables) ids.push_back(table.Id(s));
  return ids;
}

// A table word Jieba lacks still counts as a word, as a rare one.
constexpr double kTableOnlyFrequency = 3;

// Readings of a word the reading table lacks, from the table words inside it where the likeliest
// split into Jieba's words puts them (主观主义 is 主观 + 主义, never 主 + 观主 + 义, whose 观主
// is a temple's head, guan4); the rest is left to the front end's context rules.
std::vector<std::uint16_t> ComposedReading(const CodePoints& word, const Sources& sources, const CharReadings& chars,
                                           SyllableTable& syllables, double total) {
  const std::size_t n = word.size();
  std::vector<double> best(n + 1, std::numeric_limits<double>::infinity());
  std::vector<std::size_t> from(n + 1, 0);
  best[0] = 0;
  for (std::size_t end = 1; end <= n; ++end) {
    for (std::size_t start = 0; start < end; ++start) {
      if ((start == 0 && end == n) || std::isinf(best[start])) continue;
      const std::string part = EncodeUtf8(word.substr(start, end - start));
      double frequency = 0;
      if (auto jieba = sources.jiebaWords.find(part); jieba != sources.jiebaWords.end()) {
        frequency = jieba->second.frequency;
      } else if (end - start > 1 && sources.terraWords.count(part) != 0) {
        frequency = kTableOnlyFrequency;
      } else if (end - start == 1) {
        frequency = 0.5;  // a character Jieba never saw alone
      } else {
        continue;
      }
      const double cost = best[start] + std::log(total / frequency);
      if (cost < best[end]) {
        best[end] = cost;
        from[end] = start;
      }
    }
  }
  std::vector<std::uint16_t> pinyin(n, fmt::kUnknownSyllable);
  for (std::size_t end = n; end > 0; end = from[end]) {
    const std::size_t start = from[end];
    if (end - start < 2) continue;
    const CodePoints part = word.substr(start, end - start);
    auto found = sources.terraWords.find(EncodeUtf8(part));
    if (found == sources.terraWords.end()) continue;
    const auto ids = Ids(ChosenReading(part, found->second, chars, sources), syllables);
    std::copy(ids.begin(), ids.end(), pinyin.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return pinyin;
}

// A word of manner that ends in the particle 地 (轻轻地, 悄悄地, 倔强地, 猛地), which the
// reading table does not know: its stem is doubled, or an adverb or adjective of two
// characters or more, or the word is an adverb of two. A verb's or a noun's stem makes a place
// (发生地, 拍摄地), and so does a word that Jieba calls a noun (低洼地).
bool IsMannerWord(const CodePoints& word, const Sources& sources) {
  if (word.size() < 2 || word.back() != U'地') return false;
  const auto tag = [&](const CodePoints& text) {
    const auto found = sources.jiebaWords.find(EncodeUtf8(text));
    return found == sources.jiebaWords.end() ? fmt::WordTag::kOther : found->second.tag;
  };
  if (word.size() == 2) return tag(word) == fmt::WordTag::kAdverb;
  if (tag(word) == fmt::WordTag::kNoun || tag(word) == fmt::WordTag::kProperNoun) return false;
  const CodePoints stem(word.begin(), word.end() - 1);
  const bool doubled =
      (stem.size() == 2 && stem[0] == stem[1]) || (stem.size() == 3 && stem[1] == stem[2]);
  if (doubled) return true;
  return tag(stem) == fmt::WordTag::kAdverb || tag(stem) == fmt::WordTag::kAdjective;
}

// Whether a word's syllable is still the character's usual reading, or the `usual` one named:
// only then may the rules below settle it (a reading the table gives the word stays).
bool StillReads(std::uint16_t syllable, const char* usual, SyllableTable& syllables) {
  return syllable == fmt::kUnknownSyllable || syllable == syllables.Id(usual);
}

// 儿 after a word's first character is the suffix that rolls the syllable before it (花儿,
// 昨儿个, 没门儿), read r5 as the table reads 今儿 and 一会儿. A child or a son keeps its
// syllable (女儿, 婴儿, 幸运儿, 托儿所, 足月儿, 低体重儿), and so do the words 儿 begins inside a longer
// one (小儿科 is 小儿 and 儿科), names (李瓶儿, 上官婉儿, 双儿) and foreign names (蒙兀儿, 爱弥儿).
bool IsErhuaSuffix(const CodePoints& word, std::size_t k, const Sources& sources) {
  constexpr std::u32string_view kChildBefore = U"女婴孩侄胎孤幼生男少妻患健孙育血宠乞形潮童运产弃犬豚娇骄佳麟托馨能疾浪守养吾我小义乳聋月重";
  constexpr std::u32string_view kWordAfter = U"子童女孙科时歌媳戏化郎";
  // A surname or a sound of a foreign name, then a given name: a name, unless what comes before
  // 儿 is a word of its own (黄莺儿, 熊猫儿, 刘海儿). Jieba calls nearly every word in 儿 and
  // many plain nouns (熊猫, 杨柳) names, so its tags do not tell.
  constexpr std::u32string_view kNameStarts =
      U"王李张刘陈杨黄赵吴周徐孙朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾萧肖田董袁潘于蒋蔡余杜程苏魏吕丁任沈姚卢姜崔钟谭"
      U"陆汪范金石廖贾夏韦方邹孟熊秦邱江尹薛段雷侯龙史陶黎贺顾毛郝龚邵万钱严武戴莫孔向汤岳裘焦殷柳容申上司"
      U"阿玛米爱塔蒙桑克安卡瑞梅艾";
  static const std::set<std::u32string> kKept = {U"平儿", U"双儿", U"过儿", U"喜儿", U"大儿", U"妇儿", U"巨大儿"};
  using polyphone_words::kForeignNameEnds;
  using polyphone_words::kGivenNames;
  // Sounds of foreign names end in 儿 too (帖木儿, 莫卧儿, 笛卡儿, 把都儿).
  if (k == 0 || word[k] != U'儿' || kForeignNameEnds.find(word[k - 1]) != std::u32string_view::npos) return false;
  // (足月儿 is a newborn, 月儿 the moon)
  if (kChildBefore.find(word[k - 1]) != std::u32string_view::npos && word != U"月儿") return false;
  // Inside a word, only where what ends in 儿 is a word of its own (花儿样子, 马儿跑) or 个 and
  // 们 follow (昨儿个, 哥们儿): elsewhere it is a sound of a foreign name (帖木儿朝, 毛儿盖).
  if (k + 1 < word.size() && (kWordAfter.find(word[k + 1]) != std::u32string_view::npos ||
                              (word[k + 1] != U'个' && word[k + 1] != U'们' &&
                               sources.jiebaWords.count(EncodeUtf8(word.substr(0, k + 1))) == 0))) {
    return false;
  }
  // A girl's name (婉儿, 雪儿, 蓉儿, 和蓉儿); (鹿儿岛 is Kagoshima)
  if (kKept.count(word) != 0 || kGivenNames.find(word[k - 1]) != std::u32string_view::npos ||
      word.find(U"鹿儿岛") != CodePoints::npos) {
    return false;
  }
  if (word.size() >= 3 && k + 1 == word.size() && kNameStarts.find(word[0]) != std::u32string_view::npos) {
    const auto stem = sources.jiebaWords.find(EncodeUtf8(word.substr(0, k)));
    return stem != sources.jiebaWords.end();
  }
  return true;
}

void ReadErhua(const CodePoints& word, const Sources& sources, std::vector<std::uint16_t>& pinyin,
               SyllableTable& syllables) {
  for (std::size_t k = 0; k < word.size() && k < pinyin.size(); ++k) {
    if (IsErhuaSuffix(word, k, sources) && StillReads(pinyin[k], "er2", syllables)) {
      pinyin[k] = syllables.Id("r5");
    }
  }
}

// 漂 is usually piao4 only for 漂亮; in the words the table lacks it floats (漂着, 漂走, 水漂,
// 水上漂), piao1. Bleaching (漂白, 漂染) and rinsing (漂洗) the table gives.
void ReadFloating(const CodePoints& word, std::vector<std::uint16_t>& pinyin, SyllableTable& syllables) {
  if (word.find(U"漂亮") != CodePoints::npos) return;
  for (std::size_t k = 0; k < word.size() && k < pinyin.size(); ++k) {
    if (word[k] == U'漂' && StillReads(pinyin[k], "piao4", syllables)) {
      pinyin[k] = syllables.Id("piao1");
    }
  }
}

// 舍 gives up (she3) beside what is given up or who cannot (舍己, 舍生忘死, 依依不舍, 割舍, 难舍难分);
// otherwise it is a house (宿舍, 舍弟, 退避三舍, 神不守舍) or a name's sound (费舍尔, 舍利).
void ReadGivingUp(const CodePoints& word, std::vector<std::uint16_t>& pinyin, SyllableTable& syllables) {
  constexpr std::u32string_view kWhoGivesUp = U"不难割抛吝施取";
  constexpr std::u32string_view kWhatIsGivenUp = U"己已生死身命近本末旧实入出去掉此弃小策舆";
  for (std::size_t k = 0; k < word.size() && k < pinyin.size(); ++k) {
    if (word[k] != U'舍' || !StillReads(pinyin[k], "she4", syllables)) continue;
    const bool gives_up = (k > 0 && kWhoGivesUp.find(word[k - 1]) != std::u32string_view::npos) ||
                          (k + 1 < word.size() && kWhatIsGivenUp.find(word[k + 1]) != std::u32string_view::npos);
    if (gives_up) pinyin[k] = syllables.Id("she3");
  }
}

// 曲 ending a word of music is a tune, qu3 (钢琴曲, 合唱曲, 抒情曲, 三部曲); after a bend it stays
// qu1 (弯曲, 扭曲, 九曲, 衷曲, 心曲).
void ReadTune(const CodePoints& word, std::vector<std::uint16_t>& pinyin, SyllableTable& syllables) {
  constexpr std::u32string_view kMusicBefore = U"琴筝胡他它唱奏歌舞乐塞兴想游间告功始情新晨原全俗怨笛箫鼓号";
  const std::size_t k = word.size() - 1;
  if (word.size() < 2 || pinyin.size() != word.size() || word[k] != U'曲') return;
  if (!StillReads(pinyin[k], "qu1", syllables)) return;
  const bool counted_parts = (word[k - 1] == U'部' || word[k - 1] == U'步') && k >= 2 &&
                             std::u32string_view(U"一二三四五六七八九十几多").find(word[k - 2]) != std::u32string_view::npos;
  const bool film_song = (word[k - 1] == U'头' || word[k - 1] == U'尾') && k >= 2 && word[k - 2] == U'片';  // 片头曲
  if (kMusicBefore.find(word[k - 1]) != std::u32string_view::npos || counted_parts || film_song) {
    pinyin[k] = syllables.Id("qu3");
  }
}

std::vector<Word> BuildWords(const Sources& sources, const CharReadings& chars, SyllableTable& syllables) {
  double total = 0;
  for (const auto& [text, entry] : sources.jiebaWords) total += entry.frequency;
  std::map<std::string, Word> words;
  auto cost = [total](double frequency) {
    return static_cast<std::uint16_t>(std::clamp(std::lround(100.0 * std::log(total / frequency)), 0L, 65535L));
  };
  for (const auto& [text, entry] : sources.jiebaWords) {
    const CodePoints cps = DecodeUtf8(text);
    Word word{text, {}, cost(entry.frequency), entry.tag};
    if (auto found = sources.terraWords.find(text); found != sources.terraWords.end() && cps.size() > 1) {
      word.pinyin = Ids(ChosenReading(cps, found->second, chars, sources), syllables);
    } else if (cps.size() > 1) {
      word.pinyin = ComposedReading(cps, sources, chars, syllables, total);
      if (IsMannerWord(cps, sources) && word.pinyin.back() == fmt::kUnknownSyllable) {
        word.pinyin.back() = syllables.Id("de5");
      }
    } else {
      word.pinyin.assign(1, fmt::kUnknownSyllable);
    }
    ReadErhua(cps, sources, word.pinyin, syllables);
    // (a reading given outright stands as given: 同舍生 are dormitory mates)
    if (cps.size() > 1 && sources.standardWords.count(text) == 0) {
      ReadFloating(cps, word.pinyin, syllables);
      ReadGivingUp(cps, word.pinyin, syllables);
      ReadTune(cps, word.pinyin, syllables);
    }
    words.emplace(text, std::move(word));
  }
  for (const auto& [text, readings] : sources.terraWords) {
    if (words.count(text) != 0) continue;
    Word word{text, Ids(ChosenReading(DecodeUtf8(text), readings, chars, sources), syllables), cost(kTableOnlyFrequency),
              fmt::WordTag::kOther};
    ReadErhua(DecodeUtf8(text), sources, word.pinyin, syllables);
    words.emplace(text, std::move(word));
  }
  std::vector<Word> sorted;
  sorted.reserve(words.size());
  for (auto& [text, word] : words) sorted.push_back(std::move(word));
  return sorted;  // std::map orders by bytes, as the lookup expects
}

// ---- output ----------------------------------------------------------------------------------

class Writer {
 public:
  template <typename T>
  void Put(const T& value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    data_.insert(data_.end(), bytes, bytes + sizeof(T));
  }
  void PutBytes(const std::string& bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
  void Align() {
    while (data_.size() % 4 != 0) data_.push_back(0);
  }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(data_.size()); }
  std::vector<char>& Data() { return data_; }

 private:
  std::vector<char> data_;
};

std::vector<char> Serialize(const Sources& sources) {
  SyllableTable syllables;
  struct CharOut {
    char32_t cp;
    char32_t simplified;
    std::vector<std::uint16_t> readings;
  };
  std::vector<CharOut> chars;
  CharReadings readingsOf;
  std::map<char32_t, bool> known;
  for (const auto& [cp, info] : sources.chars) known[cp] = true;
  for (const auto& [cp, simplified] : sources.simplified) known[cp] = true;
  for (const auto& [cp, unused] : known) {
    if (!IsHan(cp)) continue;
    CharOut out{cp, cp, {}};
    if (auto found = sources.simplified.find(cp); found != sources.simplified.end()) out.simplified = found->second;
    const CharInfo* self = nullptr;
    std::vector<const CharInfo*> forms;
    if (auto found = sources.chars.find(cp); found != sources.chars.end()) self = &found->second;
    if (auto traditional = sources.traditional.find(cp); traditional != sources.traditional.end()) {
      for (char32_t form : traditional->second) {
        if (auto found = sources.chars.find(form); found != sources.chars.end()) forms.push_back(&found->second);
      }
    }
    const auto ordered = OrderedReadings(self, forms);
    for (const auto& s : ordered.readings) out.readings.push_back(syllables.Id(s));
    readingsOf[cp] = ordered;
    chars.push_back(std::move(out));
  }
  const std::vector<Word> words = BuildWords(sources, readingsOf, syllables);

  Writer w;
  fmt::Header header{};
  std::memcpy(header.magic, fmt::kMagic, sizeof header.magic);
  w.Put(header);
  auto& sections = header.sections;

  w.Align();
  const auto& names = syllables.Names();
  sections[fmt::kSyllables] = {w.Size(), static_cast<std::uint32_t>(names.size())};
  std::uint32_t textOffset = 0;
  for (const auto& name : names) {
    w.Put(textOffset);
    textOffset += static_cast<std::uint32_t>(name.size());
  }
  w.Put(textOffset);
  for (const auto& name : names) w.PutBytes(name);

  w.Align();
  sections[fmt::kCharacters] = {w.Size(), static_cast<std::uint32_t>(chars.size())};
  std::uint32_t readingIndex = 0;
  for (const auto& c : chars) {
    w.Put(fmt::CharRecord{c.cp, c.simplified, readingIndex, static_cast<std::uint32_t>(c.readings.size())});
    readingIndex += static_cast<std::uint32_t>(c.readings.size());
  }
  w.Align();
  sections[fmt::kReadings] = {w.Size(), readingIndex};
  for (const auto& c : chars) {
    for (auto id : c.readings) w.Put(id);
  }

  w.Align();
  sections[fmt::kWords] = {w.Size(), static_cast<std::uint32_t>(words.size())};
  std::uint32_t wordText = 0;
  std::uint32_t wordPinyin = 0;
  for (const auto& word : words) {
    w.Put(fmt::WordRecord{wordText, wordPinyin, static_cast<std::uint8_t>(word.text.size()), word.tag, word.cost});
    wordText += static_cast<std::uint32_t>(word.text.size());
    wordPinyin += static_cast<std::uint32_t>(word.pinyin.size());
  }
  w.Align();
  sections[fmt::kWordText] = {w.Size(), wordText};
  for (const auto& word : words) w.PutBytes(word.text);
  w.Align();
  sections[fmt::kWordPinyin] = {w.Size(), wordPinyin};
  for (const auto& word : words) {
    for (auto id : word.pinyin) w.Put(id);
  }
  w.Align();
  header.byteSize = w.Size();
  std::memcpy(w.Data().data(), &header, sizeof header);
  return std::move(w.Data());
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> paths;
  for (int i = 1; i + 1 < argc; i += 2) paths[argv[i]] = argv[i + 1];
  for (const char* required : {"--terra", "--jieba", "--unihan-readings", "--unihan-variants", "-o"}) {
    if (paths.count(required) == 0) {
      std::cerr << "usage: make_lexicon --terra FILE --jieba FILE --unihan-readings FILE "
                   "--unihan-variants FILE -o OUTPUT\n";
      return 2;
    }
  }
  try {
    Sources sources;
    ReadVariants(paths["--unihan-variants"], sources);
    ReadUnihanReadings(paths["--unihan-readings"], sources);
    ReadTerra(paths["--terra"], sources);
    CorrectTerraWords(sources);
    ReadJieba(paths["--jieba"], sources);
    DropMisleadingWords(sources);
    AddGivenWords(sources);
    const std::vector<char> data = Serialize(sources);
    const std::string output = paths["-o"];
    const std::string temporary = output + ".part";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(data.data(), static_cast<std::streamsize>(data.size()));
      if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) throw std::runtime_error("cannot rename to " + output);
  } catch (const std::exception& error) {
    std::cerr << "make_lexicon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
