/*
 * Parses and checks the configuration text of QTTSInit and the parameter text of a session, turns
 * submitted text bytes into UTF-8, and cuts long UTF-8 text into pieces. Both parsers split their
 * text with SplitPairs and then read the pairs in order. A later value of a key therefore replaces
 * an earlier one, and unknown keys are ignored. Sanitized text is valid UTF-8, which is what
 * CharacterLength's step over continuation bytes relies on.
 */
#include "speechengine/Parsing.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/Text.h"

namespace velarn::speechengine {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Strips only spaces and tabs; pair keys are trimmed with it, values never are.
std::string_view TrimSpaces(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Comma-separated key=value pairs. `lenient`: a piece without "=" continues the value before
// it (a speed text may hold a comma); otherwise it makes the whole string malformed.
std::optional<std::vector<Pair>> SplitPairs(std::string_view text, bool lenient) {
  std::vector<Pair> pairs;
  const char* value_start = nullptr;
  std::size_t pos = 0;
  // `<=` makes the text after the last comma a piece of its own, even when empty: an empty text or
  // a trailing comma gives an empty piece, malformed unless lenient mode appends it to the value
  // before.
  while (pos <= text.size()) {
    const std::size_t comma = std::min(text.find(',', pos), text.size());
    const std::string_view piece = text.substr(pos, comma - pos);
    const std::size_t eq = piece.find('=');
    if (eq != std::string_view::npos && !TrimSpaces(piece.substr(0, eq)).empty()) {
      value_start = piece.data() + eq + 1;
      pairs.emplace_back(TrimSpaces(piece.substr(0, eq)),
                         std::string_view(value_start, piece.size() - eq - 1));
    } else if (lenient && !pairs.empty()) {
      // Worked: lenient "vcn=x_yiping,speed=1,5" gives pieces "vcn=x_yiping", "speed=1" and "5";
      // "5" has no "=", so the speed value is widened from its start to "1,5". A non-empty `pairs`
      // guarantees `value_start` was set.
      pairs.back().second = std::string_view(
          value_start, static_cast<std::size_t>(piece.data() + piece.size() - value_start));
    } else {
      return std::nullopt;
    }
    pos = comma + 1;
  }
  return pairs;
}

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal integer in [low, high], digits only.
std::optional<std::int64_t> ReadBounded(std::string_view s, std::int64_t low, std::int64_t high) {
  // Digits only, so no sign or spaces; the 12-digit cap keeps from_chars within int64, and leading
  // zeros pass ("08080" reads as 8080).
  if (!IsDigits(s) || s.size() > 12) return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(s.data(), s.data() + s.size(), value);
  if (value < low || value > high) return std::nullopt;
  return value;
}

bool IsPlainFileName(std::string_view name) {
  // The two-byte view is needed to include the NUL; rejects empty, ".", ".." and any name holding
  // "/" or NUL.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

void AppendReplacement(std::string& out) { out += "\xEF\xBF\xBD"; }

// Length of the valid UTF-8 sequence at the start of `s`, 0 when it is not one.
std::size_t ValidSequenceLength(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF return 0: continuation bytes, and leads that could
  // only start overlong or out-of-range sequences.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Narrowing the second byte's range rejects overlong forms: E0 80 80 fails because 0x80 is
    // below 0xA0.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; SanitizeUtf8 then replaces each of its
  // bytes separately.
  if (s.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// True when a cut right after this character reads naturally.
bool IsBreakCharacter(std::string_view ch) {
  static constexpr std::string_view kBreaks[] = {
      " ",
      "\t",
      "\n",
      "\r",
      ",",
      ".",
      "!",
      "?",
      ";",
      ":",
      "\xE3\x80\x81",  // 、
      "\xE3\x80\x82",  // 。
      "\xEF\xBC\x8C",  // ，
      "\xEF\xBC\x81",  // ！
      "\xEF\xBC\x9F",  // ？
      "\xEF\xBC\x9B",  // ；
      "\xEF\xBC\x9A",  // ：
      "\xE3\x80\x80",  // ideographic space
  };
  return std::find(std::begin(kBreaks), std::end(kBreaks), ch) != std::end(kBreaks);
}

std::size_t CharacterLength(std::string_view utf8, std::size_t pos) {
  // Counts the byte at `pos` and the continuation bytes after it, without checking the lead byte;
  // `pos` must be inside the text.
  std::size_t end = pos + 1;
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  return end - pos;
}

}  // namespace

bool IsServerUrl(std::string_view url) {
  const std::size_t colon = url.find(':');
  // Worked: "tts.local:8080/v1" passes with host "tts.local", port 8080 in 1 to 65535, and path
  // "/v1". It fails with no slash after the colon, an empty host, or a host starting with "-" or
  // ".".
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string_view host = url.substr(0, colon);
  const bool host_ok = std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-';
  });
  if (!host_ok || host.front() == '-' || host.front() == '.') return false;
  const std::size_t slash = url.find('/', colon);
  if (slash == std::string_view::npos) return false;
  if (!ReadBounded(url.substr(colon + 1, slash - colon - 1), 1, 65535)) return false;
  const std::string_view path = url.substr(slash);
  // The path keeps its leading slash, so "/" alone passes; spaces, control bytes and DEL are
  // refused, bytes above 0x7F are not.
  return std::all_of(path.begin(), path.end(),
                     [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; });
}

ConfigResult ParseEngineConfig(std::string_view text) {
  const auto pairs = SplitPairs(text, false);
  if (!pairs) return {std::nullopt, "malformed key=value pair"};
  EngineConfig config;
  bool have_appid = false;
  bool have_codec = false;
  for (const auto& [key, value] : *pairs) {
    if (key == "server_url") {
      if (!IsServerUrl(value)) return {std::nullopt, "server_url is not host:port/path"};
      config.server_url = value;
    } else if (key == "appid") {
      if (value.empty()) return {std::nullopt, "appid is empty"};
      config.appid = value;
      have_appid = true;
    } else if (key == "timeout") {
      const auto ms = ReadBounded(value, 1, 3'600'000);
      if (!ms) return {std::nullopt, "timeout is not a number of milliseconds"};
      config.timeout_ms = static_cast<std::int32_t>(*ms);
    } else if (key == "coding_libs") {
      if (!IsPlainFileName(value)) return {std::nullopt, "coding_libs is not a file name"};
      config.coding_libs = value;
      have_codec = true;
    } else if (key == "max_text_size") {
      const auto size = ReadBounded(value, 1, 1 << 24);
      if (!size) return {std::nullopt, "max_text_size is not a positive size"};
      config.max_text_size = static_cast<std::size_t>(*size);
    }
  }
  // appid and coding_libs are required; server_url, timeout and max_text_size keep EngineConfig's
  // defaults when absent.
  if (!have_appid) return {std::nullopt, "appid is missing"};
  if (!have_codec) return {std::nullopt, "coding_libs is missing"};
  return {std::move(config), {}};
}

int ReadLevel(std::string_view text) {
  const Text folded = FoldFullWidth(text);
  std::size_t i = 0;
  while (i < folded.size() && (folded[i] == ' ' || (folded[i] >= '\t' && folded[i] <= '\r'))) ++i;
  if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) ++i;
  if (i >= folded.size() || folded[i] < '0' || folded[i] > '9') return 50;
  // Otherwise ReadInteger's value is clamped, so a number read below 0 becomes 0 and one above 100
  // becomes 100.
  return static_cast<int>(std::clamp<std::int64_t>(ReadInteger(text), 0, 100));
}

ParamsResult ParseSessionParams(std::string_view text) {
  const auto pairs = SplitPairs(text, true);
  if (!pairs) return {std::nullopt, "malformed key=value pair"};
  SessionParams params;
  bool have_voice = false;
  for (const auto& [key, value] : *pairs) {
    if (key == "vcn") {
      static constexpr std::pair<std::string_view, Voice> kVoices[] = {
          {"x_yiping", Voice::kYiping},
          {"x_xiaoyuan", Voice::kXiaoyuan},
          {"x_binge", Voice::kBinge},
          {"x_nannan", Voice::kNannan},
      };
      const std::string_view name = value;
      const auto* found = std::find_if(std::begin(kVoices), std::end(kVoices),
                                       [&](const auto& entry) { return entry.first == name; });
      // Each vcn pair decides again: an unknown name after a known one leaves the session without
      // a voice, and the parse fails.
      have_voice = found != std::end(kVoices);
      if (have_voice) params.voice = found->second;
    } else if (key == "speed") {
      params.speed = ReadLevel(value);
    } else if (key == "pitch") {
      params.pitch = ReadLevel(value);
    } else if (key == "volume") {
      params.volume = ReadLevel(value);
    } else if (key == "aue") {
      // aue, auf and tte accept only listed values, compared without regard to ASCII case; any
      // other value fails the whole parse.
      if (!EqualsNoCase(value, "raw")) return {std::nullopt, "aue must be raw"};
    } else if (key == "auf") {
      if (EqualsNoCase(value, "audio/L16;rate=16000")) {
        params.sample_rate = 16000;
      } else if (EqualsNoCase(value, "audio/L16;rate=8000")) {
        params.sample_rate = 8000;
      } else {
        return {std::nullopt, "auf must be audio/L16;rate=16000 or audio/L16;rate=8000"};
      }
    } else if (key == "tte") {
      if (EqualsNoCase(value, "GB2312") || EqualsNoCase(value, "GBK")) {
        params.encoding = TextEncoding::kGbk;
      } else if (EqualsNoCase(value, "UTF8") || EqualsNoCase(value, "UTF-8")) {
        params.encoding = TextEncoding::kUtf8;
      } else {
        return {std::nullopt, "tte must be GB2312, GBK or UTF8"};
      }
    }
  }
  if (!have_voice) return {std::nullopt, "vcn must be x_yiping, x_xiaoyuan, x_binge or x_nannan"};
  return {params, {}};
}

std::string SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    // Example: "a\xFFb" becomes "a", U+FFFD, "b"; an invalid byte costs one replacement, and
    // scanning resumes at the next byte.
    const std::size_t length = ValidSequenceLength(bytes.substr(i));
    if (length == 0) {
      AppendReplacement(out);
      ++i;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  std::string utf8 = encoding == TextEncoding::kUtf8 ? SanitizeUtf8(bytes) : GbkToUtf8(bytes);
  // NUL bytes from either decoder become spaces, so the text holds no NUL that would end it early
  // as a C string.
  std::replace(utf8.begin(), utf8.end(), '\0', ' ');
  return utf8;
}

std::vector<std::string> SplitPieces(std::string_view utf8, std::size_t max_bytes) {
  // At least 4 bytes, so any valid UTF-8 character fits in a piece.
  max_bytes = std::max<std::size_t>(max_bytes, 4);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < utf8.size()) {
    if (utf8.size() - start <= max_bytes) {
      pieces.emplace_back(utf8.substr(start));
      break;
    }
    std::size_t end = start;    // the last character boundary that fits
    std::size_t preferred = 0;  // the last boundary after a break character, in the second half
    for (std::size_t pos = start; pos < utf8.size();) {
      const std::size_t length = CharacterLength(utf8, pos);
      if (pos + length - start > max_bytes) break;
      pos += length;
      end = pos;
      // A break counts only once half the limit is filled, so a cut at a break leaves at least
      // half the limit in the piece; the break character stays at the piece's end.
      if (pos - start >= max_bytes / 2 && IsBreakCharacter(utf8.substr(pos - length, length))) {
        preferred = pos;
      }
    }
    // Worked: with max_bytes 10, "abcdef ghijkl" has its space ending at 7, past 5, so the pieces
    // are "abcdef " and "ghijkl". Without a break, the cut falls at the last boundary that fits,
    // 10.
    if (preferred != 0) end = preferred;
    // Only for bytes that are not UTF-8: a "character" longer than the limit still moves on.
    if (end == start) end = start + CharacterLength(utf8, start);
    pieces.emplace_back(utf8.substr(start, end - start));
    start = end;
  }
  return pieces;
}

}  // namespace velarn::speechengine
