// The compact dictionary (LexiconFormat.h) read in place: characters with their readings and
// words with their segmentation cost and readings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "speechengine/frontend/LexiconFormat.h"
#include "speechengine/frontend/Reading.h"

namespace velarn::frontend {

// A dictionary word that starts a text.
struct WordMatch {
  std::size_t length;         // in characters
  std::uint16_t cost;         // lower is more frequent
  std::uint32_t pinyinIndex;  // of its first character's reading, for Lexicon::WordSyllable
  format::WordTag tag;
};

class Lexicon {
 public:
  // Views bytes that outlive the Lexicon (the built-in data lives as long as the library).
  // Throws std::runtime_error when the layout is damaged: every offset is checked here, so no
  // lookup can read outside the data.
  Lexicon(const unsigned char* data, std::size_t size);

  // The simplified form of a character (the character itself when it has none).
  char32_t Simplified(char32_t cp) const;
  // The usual reading of a character, "" when none is known.
  std::string_view UsualReading(char32_t cp) const;
  bool HasReading(char32_t cp, std::string_view syllable) const;

  // Every dictionary word that is a prefix of the (simplified) text, shortest first.
  void WordsAt(std::u32string_view simplified, std::vector<WordMatch>& matches) const;
  // The k-th character's reading of a word; "" where the dictionary leaves it to the context.
  std::string_view WordSyllable(const WordMatch& word, std::size_t k) const;

  std::size_t WordCount() const { return wordCount_; }
  std::size_t ByteSize() const { return size_; }

 private:
  struct CharView {
    std::uint32_t firstReading = 0;
    std::uint32_t readingCount = 0;
  };
  template <typename T>
  T Load(std::size_t offset) const;
  format::CharRecord CharAt(std::size_t index) const;
  format::WordRecord WordAt(std::size_t index) const;
  std::string_view WordText(const format::WordRecord& word) const;
  std::string_view Syllable(std::uint16_t id) const;
  const format::CharRecord* FindChar(char32_t cp, format::CharRecord& record) const;
  CharView Readings(char32_t cp) const;
  std::uint16_t ReadingId(std::uint32_t index) const;

  const unsigned char* data_;
  std::size_t size_;
  format::SectionRecord sections_[format::kSectionCount];
  std::size_t wordCount_ = 0;
};

}  // namespace velarn::frontend
