// velarn-say's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velarn::say {

enum class SayMode { kWav, kNormalize, kPinyin, kSpoken };

struct SayOptions {
  SayMode mode = SayMode::kWav;
  std::string voice = "yiping";
  int speed = 50;
  std::string output;              // the audio file, WAV or MP3 by its name (kWav)
  std::optional<std::string> text; // the TEXT arguments joined by spaces; none: standard input
  bool help = false;
};

// The options, or the one-line reason they are refused (then exit code 2).
struct ParsedOptions {
  std::optional<SayOptions> options;
  std::string error;
};

ParsedOptions ParseSayOptions(const std::vector<std::string>& arguments);

extern const char* const kSayUsage;

}  // namespace velarn::say
