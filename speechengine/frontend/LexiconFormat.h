// The compact dictionary's byte layout, written by the generator at build time and read in
// place (no parsing, no copies) by the Lexicon. All numbers are little-endian.
//
//   Header, then five sections at 4-byte aligned offsets:
//   syllables   u32 offsets[count + 1] into the syllable text, then the text ("hang2", ...)
//   characters  CharRecord[count], sorted by code point
//   readings    u16 syllable ids; each character's slice starts with its usual reading
//   words       WordRecord[count], sorted by the bytes of their (simplified) UTF-8 text
//   word text   UTF-8 bytes of all words
//   word pinyin u16 syllable id per character of each word, kUnknownSyllable where the
//               dictionary leaves the reading to the context rules
#pragma once

#include <cstdint>

namespace velarn::frontend::format {

inline constexpr char kMagic[4] = {'V', 'L', 'X', '1'};
inline constexpr std::uint16_t kUnknownSyllable = 0xFFFF;

enum Section : std::uint32_t {
  kSyllables, kCharacters, kReadings, kWords, kWordText, kWordPinyin, kSectionCount
};

struct SectionRecord {
  std::uint32_t offset;  // from the start of the data
  std::uint32_t count;   // elements (syllables, records, u16 ids or bytes)
};

struct Header {
  char magic[4];
  std::uint32_t byteSize;  // of the whole data, header included
  SectionRecord sections[kSectionCount];
};

struct CharRecord {
  std::uint32_t codePoint;
  std::uint32_t simplified;     // the simplified form, or the code point itself
  std::uint32_t firstReading;   // index into the readings section
  std::uint32_t readingCount;   // 0 when the character has no known reading
};

// The word classes the context rules ask about (from Jieba's part-of-speech tags).
enum class WordTag : std::uint8_t {
  kOther, kNoun, kPersonName, kProperNoun, kVerb, kAdjective, kAdverb, kNumeral, kMeasure,
  kPronoun, kPreposition, kConjunction, kParticle, kIdiom
};

struct WordRecord {
  std::uint32_t textOffset;     // into the word text section
  std::uint32_t pinyinOffset;   // into the word pinyin section
  std::uint8_t textBytes;
  WordTag tag;
  std::uint16_t cost;           // 100 × ln(total frequency / word frequency)
};

static_assert(sizeof(Header) == 8 + 8 * kSectionCount);
static_assert(sizeof(CharRecord) == 16);
static_assert(sizeof(WordRecord) == 12);

}  // namespace velarn::frontend::format
