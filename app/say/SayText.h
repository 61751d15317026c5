// velarn-say's text modes: each input line becomes one output line.
#pragma once

#include <string>
#include <string_view>

#include "app/say/SayOptions.h"

namespace velarn::say {

// --normalize, --pinyin or --spoken over every line of `text` ("\n" or "\r\n" ends a line).
std::string TextModeOutput(std::string_view text, SayMode mode);

}  // namespace velarn::say
