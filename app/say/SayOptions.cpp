/*
 * Turns velarn-say's argument list into SayOptions or a one-line refusal, and holds the usage
 * text. ParseSayOptions walks the arguments once: option values consume the following argument,
 * and everything else is collected as TEXT words. Only after the walk does it check that exactly
 * one of -o, --normalize, --pinyin and --spoken was given, and that --voice and --speed come only
 * with -o. Help skips those later checks, but not refusals met during the walk.
 */
#include "app/say/SayOptions.h"

#include <algorithm>
#include <charconv>

namespace velarn::say {

const char* const kSayUsage =
    "usage: velarn-say [--voice yiping|xiaoyuan|binge|nannan] [--speed 0..100] -o FILE [TEXT...]\n"
    "       velarn-say --normalize|--pinyin|--spoken [TEXT...]\n"
    "Reads TEXT (or standard input, UTF-8) with the Velarn speech engine.\n"
    "  -o FILE       write the speech as a 16 kHz mono file: MP3 for a name ending in .mp3, else WAV\n"
    "  --normalize   each line with numbers, dates and units written out in Chinese\n"
    "  --pinyin      each line as dictionary readings (tone 1-5, 5 neutral, ü as v), before sandhi\n"
    "  --spoken      each line as the syllables sent to the voice, after tone sandhi\n";

namespace {

constexpr const char* kVoices[] = {"yiping", "xiaoyuan", "binge", "nannan"};

// Accepts only the whole string as a decimal number within 0..100. "50" reads 50, while "+5", "
// 5", "5x", "101" and an empty string are all refused, since from_chars takes no sign or space and
// the end must reach the string's end.
std::optional<int> ParseSpeed(const std::string& text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 100) return std::nullopt;
  return value;
}

}  // namespace

ParsedOptions ParseSayOptions(const std::vector<std::string>& arguments) {
  SayOptions options;
  std::vector<std::string> words;
  int modes = 0;
  bool outputGiven = false;
  bool voiceOrSpeed = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Takes the following argument as this option's value and moves i past it, so "--voice -o"
    // takes "-o" as the voice name; false when the option is the last argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) return false;
      out = arguments[++i];
      return true;
    };
    if (arg == "--") {
      // Everything after "--" becomes TEXT words as given, even words that start with "-".
      words.insert(words.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
      break;
    }
    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--voice") {
      if (!value(options.voice)) return {std::nullopt, "--voice needs a voice (yiping, xiaoyuan, binge or nannan)"};
      if (std::none_of(std::begin(kVoices), std::end(kVoices), [&](const char* v) { return options.voice == v; })) {
        return {std::nullopt, "unknown voice '" + options.voice + "' (yiping, xiaoyuan, binge or nannan)"};
      }
      voiceOrSpeed = true;
    } else if (arg == "--speed") {
      std::string text;
      const auto speed = value(text) ? ParseSpeed(text) : std::nullopt;
      if (!speed) return {std::nullopt, "--speed needs a whole number from 0 to 100"};
      options.speed = *speed;
      voiceOrSpeed = true;
    } else if (arg == "-o") {
      if (!value(options.output) || options.output.empty()) return {std::nullopt, "-o needs a file name"};
      outputGiven = true;
      ++modes;
    } else if (arg == "--normalize" || arg == "--pinyin" || arg == "--spoken") {
      options.mode = arg == "--normalize" ? SayMode::kNormalize : arg == "--pinyin" ? SayMode::kPinyin : SayMode::kSpoken;
      ++modes;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return {std::nullopt, "unknown option '" + arg + "'"};
    } else {
      words.push_back(arg);
    }
  }
  if (options.help) return {options, {}};
  if (modes == 0) return {std::nullopt, "say what to make: -o FILE, --normalize, --pinyin or --spoken"};
  if (modes > 1) return {std::nullopt, "-o, --normalize, --pinyin and --spoken exclude one another"};
  if (outputGiven) options.mode = SayMode::kWav;
  if (voiceOrSpeed && options.mode != SayMode::kWav) return {std::nullopt, "--voice and --speed go with -o only"};
  if (!words.empty()) {
    std::string text;
    // Words join with one space: "你好" and "world" give "你好 world"; with no words, text stays unset
    // and main reads standard input.
    for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
    options.text = std::move(text);
  }
  return {options, {}};
}

}  // namespace velarn::say
