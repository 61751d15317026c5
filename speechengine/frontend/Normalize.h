// Text normalisation of the Chinese front end: what a Chinese reader says for the digits,
// symbols and units of a text, decided by their context (2个 两个 but 2号 二号, 2024年
// 二零二四年 but 2024元 两千零二十四元, 3:45 a time but 78:96 a score).
#pragma once

#include <string>
#include <string_view>

namespace velarn::frontend {

// Digits, symbols and units become the Chinese words a reader says; everything else is
// returned unchanged. Full-width ASCII counts as ASCII (full-width letters and digits come out
// as ASCII). UTF-8 in, UTF-8 out; invalid UTF-8 bytes become U+FFFD, one for each byte. The
// output is at most 8 times as long as the input.
std::string NormalizeText(std::string_view utf8);

}  // namespace velarn::frontend
