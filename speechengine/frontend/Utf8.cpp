/*
 * Converts between UTF-8 bytes and code points. Decoding turns every bad byte into U+FFFD and
 * carries on from the next byte. Encoding turns out-of-range or surrogate values into U+FFFD. So
 * decoding and then encoding always yields valid UTF-8.
 */
#include "speechengine/frontend/Utf8.h"

namespace velarn::frontend {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, minimum = 0x10000;
    }
    // The mask keeps the lead byte's payload bits: 0x7F >> 2 is 0x1F for a two-byte lead, 0x0F for
    // three bytes and 0x07 for four.
    char32_t cp = length == 0 ? 0 : lead & (0x7F >> length);
    std::size_t taken = 1;
    while (taken < length && i + taken < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
      ++taken;
    }
    // Leads C0, C1 and F5 and above leave length at 0. The minimum rejects overlong forms such as
    // E0 80 80.
    const bool valid = length != 0 && taken == length && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    out.push_back(valid ? cp : kReplacementCharacter);
    // On failure only the lead byte is consumed, so each stray continuation byte after it becomes
    // its own U+FFFD.
    i += valid ? length : 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size() * 3);
  for (char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

}  // namespace velarn::frontend
