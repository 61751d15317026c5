// Splits a normalised text into Han runs, Latin-script runs and pauses, and reads each Han run
// and each word of tone-marked pinyin.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "speechengine/frontend/Lexicon.h"
#include "speechengine/frontend/Pinyin.h"
#include "speechengine/frontend/Polyphones.h"
#include "speechengine/frontend/Reading.h"
#include "speechengine/frontend/Sandhi.h"
#include "speechengine/frontend/Segmenter.h"
#include "speechengine/frontend/Utf8.h"

namespace velarn::frontend {

namespace {

bool IsHan(char32_t cp) {
  return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF) ||
         cp == 0x3007;
}

bool IsDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }

bool IsAsciiAlnum(char32_t cp) { return IsDigit(cp) || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'); }

// Full-width letters and digits read as their ASCII forms.
char32_t FoldFullWidth(char32_t cp) {
  const bool fullWidthAlnum = (cp >= 0xFF10 && cp <= 0xFF19) || (cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A);
  return fullWidthAlnum ? cp - 0xFEE0 : cp;
}

// Letters and digits of a Latin-script run: ASCII, Latin-1 and Latin Extended letters,
// Greek and Cyrillic (the English voice says something sensible for all of them).
bool IsLatinWordCharacter(char32_t cp) {
  cp = FoldFullWidth(cp);
  return IsAsciiAlnum(cp) || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || (cp >= 0x370 && cp <= 0x4FF);
}

// Spaces and ASCII punctuation stay inside a run when more of it follows.
bool JoinsLatinRun(char32_t cp) { return cp >= 0x20 && cp < 0x7F; }

class TextReader {
 public:
  TextReader(const Lexicon& lexicon, std::u32string text) : lexicon_(lexicon), text_(std::move(text)) {}

  std::vector<Reading> Read() {
    std::size_t i = 0;
    while (i < text_.size()) {
      if (IsReadableHan(text_[i])) {
        i = ReadHanRun(i);
      } else if (IsLatinWordCharacter(text_[i])) {
        i = ReadLatinRun(i);
      } else {
        i = ReadPause(i);
      }
    }
    return std::move(out_);
  }

 private:
  bool IsReadableHan(char32_t cp) const { return IsHan(cp) && !lexicon_.UsualReading(lexicon_.Simplified(cp)).empty(); }

  std::size_t ReadHanRun(std::size_t begin) {
    std::size_t end = begin;
    std::u32string simplified;
    while (end < text_.size() && IsReadableHan(text_[end])) simplified.push_back(lexicon_.Simplified(text_[end++]));
    const auto segments = SegmentHan(lexicon_, simplified);
    auto readings = DictionaryReadings(lexicon_, simplified, segments, LatinBefore(begin));
    ReadEnclosedCharacter(begin, end, simplified, readings);
    ReadAskingInterjection(end, simplified, readings);
    // (PD-1抑制剂, THP-1细胞: a name's number after its dash)
    const bool afterLetter = begin > 0 && (IsLetterAt(begin - 1) || (begin > 1 && text_[begin - 1] == U'-' && IsLetterAt(begin - 2)));
    auto spoken = SpokenReadings(simplified, segments, readings, afterLetter);
    if (simplified[0] == U'一' && OneIsANumberHere(begin, simplified)) spoken[0] = readings[0];
    KeepFirstPhase(begin, simplified, readings, spoken);
    for (std::size_t k = 0; k < simplified.size(); ++k) {
      std::string character;
      AppendUtf8(character, text_[begin + k]);
      out_.push_back({Reading::Kind::Han, std::move(character), readings[k], spoken[k]});
    }
    return end;
  }

  bool IsLetterAt(std::size_t k) const { return IsLatinWordCharacter(text_[k]) && !IsDigit(FoldFullWidth(text_[k])); }

  // A character standing alone in quotes or brackets: “得”用在补语前, “地”放在状语后 name the
  // particles in a note on grammar; =12（只） is the unit of a count.
  // 嗯？, 哦？真的吗: a cry alone before a question mark asks, rising (嗯，好的 agrees, falling; in
  // 他只回了一个嗯？ and 好冷哦？ the cry is quoted or a particle)
  void ReadAskingInterjection(std::size_t end, std::u32string_view simplified, std::vector<std::string>& readings) const {
    if (simplified.size() != 1) return;
    std::size_t next = end;
    while (next < text_.size() && text_[next] == U' ') ++next;
    if (next >= text_.size() || (text_[next] != U'？' && text_[next] != U'?')) return;
    if (simplified.back() == U'嗯') readings.back() = "ng2";
    if (simplified.back() == U'哦') readings.back() = "o2";
  }

  void ReadEnclosedCharacter(std::size_t begin, std::size_t end, std::u32string_view simplified,
                             std::vector<std::string>& readings) const {
    if (simplified.size() != 1) return;
    if ((simplified[0] == U'得' || simplified[0] == U'地') && IsEnclosed(begin, end, U"“「『‘\"'", U"”」』’\"'")) {
      readings[0] = "de5";
    }
    if (simplified[0] == U'只' && IsEnclosed(begin, end, U"（(", U"）)")) readings[0] = "zhi1";
  }

  // Whether the 一 opening the run at `begin` is a number said as such by what stands before the
  // run: G1期, F1代, iPad一代 name a phase or a generation (SUV一代比一代, iPhone一代不如一代 and
  // 一代又一代 count, and so does GPS一类的); G1次 is a train; 3、2、1上车 ends a countdown (二、一律
  // heads a rule).
  bool OneIsANumberHere(std::size_t begin, std::u32string_view simplified) const {
    if (simplified.size() > 1 && std::u32string_view(U"期代型号").find(simplified[1]) != std::u32string_view::npos &&
        begin > 0 && IsLetterAt(begin - 1)) {
      const bool singleLetter = begin < 2 || !IsLetterAt(begin - 2);
      const bool compared = simplified.size() > 2 && std::u32string_view(U"比不又接").find(simplified[2]) != std::u32string_view::npos;
      if (singleLetter || !compared) return true;
    }
    // G1次, D1次列车: a train by its number, after a train's single letter (iPad一次 counts)
    if (simplified.size() > 1 && simplified[1] == U'次' && begin > 0 &&
        std::u32string_view(U"GDCZTKYLS").find(text_[begin - 1]) != std::u32string_view::npos &&
        (begin < 2 || !IsLetterAt(begin - 2))) {
      return true;
    }
    // Lv.1升到Lv.10, V1升至V2: a level by its number, raised
    if (simplified.size() > 2 && simplified[1] == U'升' && (simplified[2] == U'到' || simplified[2] == U'至') &&
        begin > 0 && (IsLetterAt(begin - 1) || (begin > 1 && text_[begin - 1] == U'.' && IsLetterAt(begin - 2)))) {
      return true;
    }
    return begin >= 4 && std::u32string_view(text_).substr(begin - 4, 4) == U"三、二、";
  }

  // 一期交房了，二期还在建设: the first phase, named as such beside the second later in the
  // sentence (每一期, 这一期 count, and so does 一期 with no 二期 after it); 一面、二面均为线上面试,
  // 一面过了才有终面: the first round of interviews, beside a later one.
  void KeepFirstPhase(std::size_t begin, std::u32string_view simplified, const std::vector<std::string>& readings,
                      std::vector<std::string>& spoken) const {
    for (std::size_t k = 0; k + 1 < simplified.size(); ++k) {
      if (simplified[k] != U'一' || (simplified[k + 1] != U'期' && simplified[k + 1] != U'面')) continue;
      if (k > 0 && std::u32string_view(U"每这那哪上下本同新第十").find(simplified[k - 1]) != std::u32string_view::npos) continue;
      const std::u32string_view rest = std::u32string_view(text_).substr(begin + k + 2);
      const std::u32string_view sentence = rest.substr(0, rest.find_first_of(U"。！？!?\n"));
      if (simplified[k + 1] == U'期') {
        if (sentence.find(U"二期") != std::u32string_view::npos) spoken[k] = readings[k];
        continue;
      }
      // (挂着一面镜子 counts, whatever follows)
      const bool roundEnds = k + 2 == simplified.size() ||
                             std::u32string_view(U"和与及过挂没通是后结就的").find(simplified[k + 2]) != std::u32string_view::npos;
      if (roundEnds && (sentence.find(U"二面") != std::u32string_view::npos || sentence.find(U"终面") != std::u32string_view::npos)) {
        spoken[k] = readings[k];
      }
    }
  }

  // True when the text [begin, end) stands alone between one of `opening` and one of `closing`.
  bool IsEnclosed(std::size_t begin, std::size_t end, std::u32string_view opening, std::u32string_view closing) const {
    return begin > 0 && end < text_.size() && opening.find(text_[begin - 1]) != std::u32string_view::npos &&
           closing.find(text_[end]) != std::u32string_view::npos;
  }

  // The Latin word right before `begin`, with a sharp or a flat after it (C#, Bb).
  std::u32string_view LatinBefore(std::size_t begin) const {
    std::size_t start = begin;
    while (start > 0 && (IsLatinWordCharacter(text_[start - 1]) || text_[start - 1] == U'#' || text_[start - 1] == U'♯' ||
                         text_[start - 1] == U'♭')) {
      --start;
    }
    return std::u32string_view(text_).substr(start, begin - start);
  }

  std::size_t ReadLatinRun(std::size_t begin) {
    std::size_t last = begin;
    for (std::size_t j = begin; j < text_.size() && (IsLatinWordCharacter(text_[j]) || JoinsLatinRun(text_[j])); ++j) {
      if (IsLatinWordCharacter(text_[j])) last = j;
    }
    std::u32string run;
    for (std::size_t j = begin; j <= last; ++j) run.push_back(FoldFullWidth(text_[j]));
    ReadLatinWords(run);
    return last + 1;
  }

  // The words of a Latin-script run: those of tone-marked pinyin go to the Mandarin voice,
  // the rest to the English one. A word without tone marks is pinyin only where every word
  // of the run is (nǐ hǎo ma), so that English words that happen to spell a syllable (a, he,
  // long) stay English beside a pinyin name.
  void ReadLatinWords(std::u32string_view run) {
    struct Word {
      std::size_t start, end;
      std::optional<std::vector<PinyinSyllable>> syllables;
    };
    std::vector<Word> words;
    for (std::size_t j = 0; j < run.size();) {
      if (!IsLatinWordCharacter(run[j])) {
        ++j;
        continue;
      }
      const std::size_t start = j;
      while (j < run.size() && IsLatinWordCharacter(run[j])) ++j;
      words.push_back({start, j, PinyinSyllables(run.substr(start, j - start))});
    }
    const bool anyMark = std::any_of(words.begin(), words.end(), [&](const Word& w) {
      return w.syllables && HasToneMark(run.substr(w.start, w.end - w.start));
    });
    const bool allPinyin = anyMark && std::all_of(words.begin(), words.end(), [](const Word& w) { return w.syllables.has_value(); });
    auto isPinyin = [&](const Word& w) {
      return w.syllables && (allPinyin || HasToneMark(run.substr(w.start, w.end - w.start)));
    };
    std::size_t k = 0;
    while (k < words.size()) {
      if (!isPinyin(words[k])) {
        std::size_t m = k;
        while (m + 1 < words.size() && !isPinyin(words[m + 1])) ++m;
        out_.push_back({Reading::Kind::Latin, EncodeUtf8(run.substr(words[k].start, words[m].end - words[k].start)), {}, {}});
        k = m + 1;
        continue;
      }
      for (const PinyinSyllable& syllable : *words[k].syllables) {
        out_.push_back({Reading::Kind::Han, EncodeUtf8(syllable.written), syllable.reading, syllable.reading});
      }
      // A comma or a full stop between pinyin words is a pause (Wǒ jiào Mǎkè, wǒ shì …).
      if (k + 1 < words.size() && isPinyin(words[k + 1])) {
        const std::u32string_view between = run.substr(words[k].end, words[k + 1].start - words[k].end);
        if (between.find_first_not_of(U" '-") != std::u32string_view::npos) {
          out_.push_back({Reading::Kind::Pause, EncodeUtf8(between), {}, {}});
        }
      }
      ++k;
    }
  }

  std::size_t ReadPause(std::size_t begin) {
    std::size_t end = begin;
    while (end < text_.size() && !IsReadableHan(text_[end]) && !IsLatinWordCharacter(text_[end])) ++end;
    out_.push_back({Reading::Kind::Pause, EncodeUtf8(std::u32string_view(text_).substr(begin, end - begin)), {}, {}});
    return end;
  }

  const Lexicon& lexicon_;
  std::u32string text_;
  std::vector<Reading> out_;
};

}  // namespace

std::vector<Reading> ReadText(const Lexicon& lexicon, std::string_view normalizedUtf8) {
  return TextReader(lexicon, DecodeUtf8(normalizedUtf8)).Read();
}

}  // namespace velarn::frontend
