// Chinese readings of digit strings, the normaliser's vocabulary.
#pragma once

#include <string>
#include <string_view>

namespace velarn::frontend {

// The longest digit string read as one number (up to 万亿); longer ones are read digit by digit.
inline constexpr std::size_t kMaxCardinalDigits = 16;

// Every digit on its own: "2024" 二零二四. `digits` holds ASCII digits only.
std::string DigitByDigit(std::string_view digits);

// The number a digit string stands for, with 零 for the gaps: "10050" 一万零五十, "15" 十五.
// `counted`: a measure word follows, so a leading 2 is 两 ("2" 两, "200" 两百). A leading 2
// of 千, 万 or 亿 is 两 anyway (2000 两千). Leading zeros are ignored; more than
// kMaxCardinalDigits significant digits are read digit by digit.
std::string Cardinal(std::string_view digits, bool counted = false);

// A decimal number: "3" + "14" 三点一四.
std::string Decimal(std::string_view integer_digits, std::string_view fraction_digits);

}  // namespace velarn::frontend
