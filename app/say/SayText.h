// velarn-say's text modes: each input line becomes one output line.
#pragma once

#include <string>
#include <string_view>

#include "app/say/SayOptions.h"

namespace velarn::say {

// The text with every invalid UTF-8 byte replaced by U+FFFD; `replaced` tells whether any was.
std::string ValidUtf8(std::string_view text, bool& replaced);

// One line's readings: each Han character's pinyin (or, spoken, after sandhi), each
// Latin-script run as [en:the run], punctuation dropped; separated by spaces.
std::string ReadingLine(std::string_view line, bool spoken);

// --normalize, --pinyin or --spoken over every line of `text` ("\n" or "\r\n" ends a line).
std::string TextModeOutput(std::string_view text, SayMode mode);

}  // namespace velarn::say
