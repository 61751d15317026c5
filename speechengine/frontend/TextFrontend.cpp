/*
 * Turns UTF-8 text into one-line strings: the input with bad bytes replaced, the normalised text,
 * or the readings joined by single spaces, with Latin runs tagged as [en:…].
 */
#include "speechengine/TextFrontend.h"

#include "speechengine/frontend/Frontend.h"
#include "speechengine/frontend/Normalize.h"
#include "speechengine/frontend/Utf8.h"

namespace velarn::frontend {

std::string WithValidUtf8(std::string_view text, bool& replaced) {
  std::string out = EncodeUtf8(DecodeUtf8(text));
  // Any repair during decoding changes the bytes, so this comparison reports whether one happened.
  replaced = out != text;
  return out;
}

std::string NormalizedLine(std::string_view utf8) { return NormalizeText(utf8); }

std::string ReadingLine(std::string_view utf8, bool spoken) {
  std::string out;
  for (const auto& reading : ReadFrontend(utf8)) {
    std::string token;
    switch (reading.kind) {
      case Reading::Kind::Han: token = spoken ? reading.spoken : reading.pinyin; break;
      case Reading::Kind::Latin: token = "[en:" + reading.text + "]"; break;
      case Reading::Kind::Pause: break;
    }
    // Pauses and empty readings are skipped, so no double space appears.
    if (token.empty()) continue;
    if (!out.empty()) out += ' ';
    out += token;
  }
  return out;
}

}  // namespace velarn::frontend
