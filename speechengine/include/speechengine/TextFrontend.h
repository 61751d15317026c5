// The engine component's text front end as a program may show it (velarn-say): the stages a
// text goes through before the voices read it. In the velarn_frontend library.
#pragma once

#include <string>
#include <string_view>

namespace velarn::frontend {

// The text with every invalid UTF-8 byte replaced by U+FFFD; `replaced` tells whether any was.
std::string WithValidUtf8(std::string_view text, bool& replaced);

// The first stage: digits, symbols and units written out as a Chinese reader says them.
std::string NormalizedLine(std::string_view utf8);

// The whole front end: each Han character's dictionary reading (or, spoken, its reading after
// tone sandhi: what the voice is sent), each Latin-script run as [en:the run], punctuation
// dropped; separated by spaces.
std::string ReadingLine(std::string_view utf8, bool spoken);

}  // namespace velarn::frontend
