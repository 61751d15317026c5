/*
 * Reads the compact dictionary in place, loading each record by offset instead of copying the
 * data. The constructor checks the header, every section's bounds, the syllable offsets, the
 * reading ids and the character records once, so later lookups can rely on them. A character is
 * found by binary search on its code point, and its readings go through reading ids to slices of
 * syllable text. Words are matched by narrowing a sorted range one character of prefix at a time.
 * Word records are checked only when read, and a bad one reads as empty text.
 */
#include "speechengine/frontend/Lexicon.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "speechengine/frontend/Utf8.h"

namespace velarn::frontend {

namespace fmt = format;

namespace {

// WordsAt stops growing its prefix at this many characters, so longer words are never matched.
constexpr std::size_t kMaxWordLength = 16;

// Bytes per counted element, for the constructor's bounds check. For syllables only the count + 1
// offsets are checked here, not the text after them.
std::size_t ElementSize(fmt::Section section) {
  switch (section) {
    case fmt::kSyllables: return 4;  // offsets; the text after them is checked on its own
    case fmt::kCharacters: return sizeof(fmt::CharRecord);
    case fmt::kReadings: return 2;
    case fmt::kWords: return sizeof(fmt::WordRecord);
    case fmt::kWordText: return 1;
    case fmt::kWordPinyin: return 2;
    case fmt::kSectionCount: break;
  }
  return 1;
}

[[noreturn]] void Damaged(const char* what) {
  throw std::runtime_error(std::string("damaged front-end dictionary: ") + what);
}

}  // namespace

// memcpy needs no alignment of data_ and avoids reading the bytes through a cast pointer.
template <typename T>
T Lexicon::Load(std::size_t offset) const {
  T value;
  std::memcpy(&value, data_ + offset, sizeof(T));
  return value;
}

Lexicon::Lexicon(const unsigned char* data, std::size_t size) : data_(data), size_(size) {
  if (data == nullptr || size < sizeof(fmt::Header)) Damaged("too short");
  const auto header = Load<fmt::Header>(0);
  if (std::memcmp(header.magic, fmt::kMagic, sizeof header.magic) != 0) Damaged("wrong magic");
  if (header.byteSize != size) Damaged("wrong size");
  for (std::uint32_t s = 0; s < fmt::kSectionCount; ++s) {
    const auto section = header.sections[s];
    // The syllable section holds count + 1 offsets; the last one marks the end of the text.
    const std::size_t elements = section.count + (s == fmt::kSyllables ? 1 : 0);
    // Dividing instead of multiplying keeps the check from overflowing. For example, with size
    // 100, offset 40 and 16-byte records, at most (100 - 40) / 16 = 3 records fit.
    if (section.offset % 4 != 0 || section.offset > size ||
        elements > (size - section.offset) / ElementSize(static_cast<fmt::Section>(s))) {
      Damaged("section out of bounds");
    }
    sections_[s] = section;
  }
  // Syllable text: offsets ascending and inside the data.
  const auto& syllables = sections_[fmt::kSyllables];
  const std::size_t textStart = syllables.offset + 4 * (std::size_t{syllables.count} + 1);
  const auto textEnd = Load<std::uint32_t>(syllables.offset + 4 * std::size_t{syllables.count});
  // The check above already fitted count + 1 offsets, so textStart is at most size and this
  // subtraction cannot wrap.
  if (textEnd > size - textStart) Damaged("syllable text out of bounds");
  // Ascending offsets, with the last one inside the data, keep every syllable's slice inside the
  // text. Syllable then needs no check beyond the id.
  for (std::uint32_t i = 0; i < syllables.count; ++i) {
    if (Load<std::uint32_t>(syllables.offset + 4 * i) > Load<std::uint32_t>(syllables.offset + 4 * (i + 1))) {
      Damaged("syllable offsets");
    }
  }
  for (std::uint32_t i = 0; i < sections_[fmt::kReadings].count; ++i) {
    if (ReadingId(i) >= syllables.count) Damaged("reading id");
  }
  for (std::size_t i = 0; i < sections_[fmt::kCharacters].count; ++i) {
    const auto c = CharAt(i);
    // Written as a subtraction so that firstReading + readingCount cannot overflow 32 bits.
    if (c.firstReading > sections_[fmt::kReadings].count ||
        c.readingCount > sections_[fmt::kReadings].count - c.firstReading) {
      Damaged("character readings");
    }
    // FindChar's binary search needs strictly ascending code points; this check also rejects
    // duplicates.
    if (i > 0 && CharAt(i - 1).codePoint >= c.codePoint) Damaged("character order");
  }
  // Words are many: they are checked where they are read (WordText, WordSyllable), so loading
  // stays a matter of milliseconds. A word out of bounds reads as no word.
  wordCount_ = sections_[fmt::kWords].count;
}

fmt::CharRecord Lexicon::CharAt(std::size_t index) const {
  return Load<fmt::CharRecord>(sections_[fmt::kCharacters].offset + index * sizeof(fmt::CharRecord));
}

fmt::WordRecord Lexicon::WordAt(std::size_t index) const {
  return Load<fmt::WordRecord>(sections_[fmt::kWords].offset + index * sizeof(fmt::WordRecord));
}

std::string_view Lexicon::WordText(const fmt::WordRecord& word) const {
  const auto& text = sections_[fmt::kWordText];
  // A record outside the word text yields an empty view. In WordsAt that view sorts before any
  // prefix, which is never empty.
  if (word.textOffset > text.count || word.textBytes > text.count - word.textOffset) return {};
  return {reinterpret_cast<const char*>(data_) + text.offset + word.textOffset, word.textBytes};
}

std::uint16_t Lexicon::ReadingId(std::uint32_t index) const {
  return Load<std::uint16_t>(sections_[fmt::kReadings].offset + 2 * std::size_t{index});
}

std::string_view Lexicon::Syllable(std::uint16_t id) const {
  const auto& syllables = sections_[fmt::kSyllables];
  if (id >= syllables.count) return {};
  const std::size_t textStart = syllables.offset + 4 * (std::size_t{syllables.count} + 1);
  const auto begin = Load<std::uint32_t>(syllables.offset + 4 * std::size_t{id});
  const auto end = Load<std::uint32_t>(syllables.offset + 4 * (std::size_t{id} + 1));
  return {reinterpret_cast<const char*>(data_) + textStart + begin, end - begin};
}

// Fills the caller's record as it searches. On a match the returned pointer points at that same
// record, so it lives only as long as the caller's variable.
const fmt::CharRecord* Lexicon::FindChar(char32_t cp, fmt::CharRecord& record) const {
  std::size_t lo = 0;
  std::size_t hi = sections_[fmt::kCharacters].count;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    record = CharAt(mid);
    if (record.codePoint == cp) return &record;
    if (record.codePoint < cp) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return nullptr;
}

char32_t Lexicon::Simplified(char32_t cp) const {
  fmt::CharRecord record;
  return FindChar(cp, record) != nullptr ? record.simplified : cp;
}

Lexicon::CharView Lexicon::Readings(char32_t cp) const {
  fmt::CharRecord record;
  if (FindChar(cp, record) == nullptr) return {};
  // A character with no readings of its own takes those of its simplified form. FindChar
  // overwrites record with the simplified character's record, whose slice is then returned.
  if (record.readingCount == 0 && record.simplified != cp && FindChar(record.simplified, record) == nullptr) return {};
  return {record.firstReading, record.readingCount};
}

std::string_view Lexicon::UsualReading(char32_t cp) const {
  const auto view = Readings(cp);
  // The first id of each character's slice is its usual reading.
  return view.readingCount == 0 ? std::string_view{} : Syllable(ReadingId(view.firstReading));
}

bool Lexicon::HasReading(char32_t cp, std::string_view syllable) const {
  const auto view = Readings(cp);
  for (std::uint32_t i = 0; i < view.readingCount; ++i) {
    if (Syllable(ReadingId(view.firstReading + i)) == syllable) return true;
  }
  return false;
}

// Each round appends one character to the prefix and narrows [lo, hi) to the words starting with
// it. Each search stays inside the previous range, and the loop ends as soon as the range is
// empty.
void Lexicon::WordsAt(std::u32string_view simplified, std::vector<WordMatch>& matches) const {
  matches.clear();
  std::size_t lo = 0;
  std::size_t hi = wordCount_;
  std::string prefix;
  for (std::size_t length = 1; length <= std::min(simplified.size(), kMaxWordLength) && lo < hi; ++length) {
    AppendUtf8(prefix, simplified[length - 1]);
    std::size_t first = lo;
    std::size_t count = hi - lo;
    while (count > 0) {  // first word >= prefix
      const std::size_t step = count / 2;
      if (WordText(WordAt(first + step)) < prefix) {
        first += step + 1;
        count -= step + 1;
      } else {
        count = step;
      }
    }
    std::size_t last = first;
    count = hi - first;
    while (count > 0) {  // first word that does not start with prefix
      const std::size_t step = count / 2;
      // Only the word's first prefix.size() bytes are compared. Words that start with the prefix
      // compare equal, so the search moves past all of them.
      if (WordText(WordAt(last + step)).substr(0, prefix.size()) <= prefix) {
        last += step + 1;
        count -= step + 1;
      } else {
        count = step;
      }
    }
    lo = first;
    hi = last;
    if (lo < hi) {
      // In byte order the prefix itself comes first among the words that start with it, so only lo
      // is checked. For example, in the range 中国, 中国人 the exact word 中国 is at lo.
      const auto word = WordAt(lo);
      if (WordText(word) == prefix) matches.push_back({length, word.cost, word.pinyinOffset, word.tag});
    }
  }
}

// An index past the word or past the pinyin section yields an empty view.
std::string_view Lexicon::WordSyllable(const WordMatch& word, std::size_t k) const {
  if (k >= word.length || word.pinyinIndex > sections_[fmt::kWordPinyin].count ||
      k >= sections_[fmt::kWordPinyin].count - word.pinyinIndex) {
    return {};
  }
  const auto id = Load<std::uint16_t>(sections_[fmt::kWordPinyin].offset + 2 * (std::size_t{word.pinyinIndex} + k));
  // kUnknownSyllable marks a reading the dictionary leaves to the context rules, so it reads as an
  // empty view.
  return id == fmt::kUnknownSyllable ? std::string_view{} : Syllable(id);
}

}  // namespace velarn::frontend
