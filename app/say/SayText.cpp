#include "app/say/SayText.h"

#include "speechengine/frontend/Frontend.h"
#include "speechengine/frontend/Normalize.h"
#include "speechengine/frontend/Utf8.h"

namespace velarn::say {

std::string ValidUtf8(std::string_view text, bool& replaced) {
  const std::u32string decoded = frontend::DecodeUtf8(text);
  std::string out = frontend::EncodeUtf8(decoded);
  replaced = out != text;
  return out;
}

std::string ReadingLine(std::string_view line, bool spoken) {
  std::string out;
  for (const auto& reading : frontend::ReadFrontend(line)) {
    std::string token;
    switch (reading.kind) {
      case frontend::Reading::Kind::Han: token = spoken ? reading.spoken : reading.pinyin; break;
      case frontend::Reading::Kind::Latin: token = "[en:" + reading.text + "]"; break;
      case frontend::Reading::Kind::Pause: break;
    }
    if (token.empty()) continue;
    if (!out.empty()) out += ' ';
    out += token;
  }
  return out;
}

std::string TextModeOutput(std::string_view text, SayMode mode) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += mode == SayMode::kNormalize ? frontend::NormalizeText(line) : ReadingLine(line, mode == SayMode::kSpoken);
    out += '\n';
    start = next;
  }
  return out;
}

}  // namespace velarn::say
