#include "speechengine/SpeechPlan.h"

#include <algorithm>

#include "speechengine/Parsing.h"

namespace velarn::speechengine {
namespace {

using frontend::Reading;
using Language = SpeechSpan::Language;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiAlnum(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

// Something to say: a Latin run of spaces and punctuation only is a pause.
bool HasWords(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    return IsAsciiAlnum(c) || static_cast<unsigned char>(c) >= 0x80;
  });
}

// The punctuation a voice pauses at for a pause of the text: a full stop, question or
// exclamation mark ends a sentence, anything else is a comma.
std::string_view PauseMark(std::string_view text) {
  for (const std::string_view end : {"。", ".", "！", "!", "？", "?", "…"}) {
    if (text.find(end) != std::string_view::npos) {
      if (end == "？" || end == "?") return "?";
      if (end == "！" || end == "!") return "!";
      return ".";
    }
  }
  return ",";
}

void AppendWord(std::string& text, std::string_view word) {
  if (!text.empty() && text.back() != ' ') text += ' ';
  text += word;
}

}  // namespace

std::vector<SpeechSpan> PlanSpeech(const std::vector<Reading>& readings) {
  std::vector<SpeechSpan> spans;
  const auto span_of = [&](Language language) -> std::string& {
    if (spans.empty() || spans.back().language != language) spans.push_back({language, {}});
    return spans.back().text;
  };
  for (const Reading& reading : readings) {
    switch (reading.kind) {
      case Reading::Kind::Han:
        // A character the dictionary does not know goes to the voice as it is.
        AppendWord(span_of(Language::kMandarin), reading.spoken.empty() ? reading.text : reading.spoken);
        break;
      case Reading::Kind::Latin:
        if (HasWords(reading.text)) {
          std::string& text = span_of(Language::kEnglish);
          if (!text.empty() && text.back() != ' ' && reading.text.front() != ' ') text += ' ';
          text += reading.text;
          break;
        }
        [[fallthrough]];  // spaces and punctuation alone: a pause
      case Reading::Kind::Pause:
        if (!spans.empty() && HasWords(spans.back().text)) {
          std::string& text = spans.back().text;
          while (!text.empty() && text.back() == ' ') text.pop_back();
          // English text may end in its own punctuation already.
          if (std::string_view(",.?!;:").find(text.back()) == std::string_view::npos) {
            text += PauseMark(reading.text);
          }
          text += ' ';
        }
        break;
    }
  }
  for (SpeechSpan& span : spans) {
    while (!span.text.empty() && span.text.back() == ' ') span.text.pop_back();
  }
  std::erase_if(spans, [](const SpeechSpan& span) { return !HasWords(span.text); });
  return spans;
}

std::vector<SpeechSpan> SplitSpans(const std::vector<SpeechSpan>& spans, std::size_t max_bytes) {
  std::vector<SpeechSpan> pieces;
  for (const SpeechSpan& span : spans) {
    for (std::string& piece : SplitPieces(span.text, max_bytes)) {
      pieces.push_back({span.language, std::move(piece)});
    }
  }
  return pieces;
}

std::string EnglishSsml(std::string_view text) {
  std::string ssml;
  ssml.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    // A word in capitals of two to five letters, not glued to other letters or digits.
    std::size_t end = i;
    while (end < text.size() && IsAsciiUpper(text[end])) ++end;
    const bool starts_word = i == 0 || !IsAsciiAlnum(text[i - 1]);
    const bool ends_word = end == text.size() || !IsAsciiAlnum(text[end]);
    if (end - i >= 2 && end - i <= 5 && starts_word && ends_word) {
      ssml += "<say-as interpret-as=\"characters\">";
      ssml.append(text.substr(i, end - i));
      ssml += "</say-as>";
      i = end;
      continue;
    }
    if (end == i) end = i + 1;
    for (; i < end; ++i) {
      switch (text[i]) {
        case '&': ssml += "&amp;"; break;
        case '<': ssml += "&lt;"; break;
        case '>': ssml += "&gt;"; break;
        default: ssml += text[i]; break;
      }
    }
  }
  return ssml;
}

}  // namespace velarn::speechengine
