// UTF-8 of outside text: decoding that never fails, encoding of code points.
#pragma once

#include <string>
#include <string_view>

namespace velarn::frontend {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each invalid byte or truncated, overlong or surrogate sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace velarn::frontend
