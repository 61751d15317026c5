/*
 * Runs each line through the front end on its own and ends every output line with '\n'. A final
 * newline adds no empty line: "a\r\nb\n" gives "a" and "b". Empty lines in between are kept, and
 * empty text gives empty output.
 */
#include "app/say/SayText.h"

#include "speechengine/TextFrontend.h"

namespace velarn::say {

std::string TextModeOutput(std::string_view text, SayMode mode) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += mode == SayMode::kNormalize ? frontend::NormalizedLine(line)
                                       : frontend::ReadingLine(line, mode == SayMode::kSpoken);
    out += '\n';
    start = next;
  }
  return out;
}

}  // namespace velarn::say
