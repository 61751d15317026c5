// The WAV file velarn-say writes: created under a temporary name before any synthesis (so an
// unwritable place is reported at once) and renamed into place only when complete, so no
// partial file is ever left behind.
#pragma once

#include <string>
#include <string_view>

namespace velarn::say {

class WavOutput {
 public:
  WavOutput() = default;
  WavOutput(const WavOutput&) = delete;
  WavOutput& operator=(const WavOutput&) = delete;
  ~WavOutput();  // removes the temporary file unless committed

  // Creates the temporary file beside `path`; false with `error` set when that fails.
  bool Open(const std::string& path, std::string& error);
  // Appends 16-bit mono PCM as it is made, so a long text never sits in memory whole.
  bool Append(std::string_view pcm, std::string& error);
  // Writes the header for `sampleRate` and renames the file to the path.
  bool Commit(int sampleRate, std::string& error);

 private:
  bool Failed(std::string& error, int code);

  std::string path_;
  std::string temporary_;
  int fd_ = -1;
  std::size_t dataBytes_ = 0;
};

// The 44-byte header of a 16-bit mono PCM WAV file with `dataBytes` of samples.
std::string WavHeader(std::size_t dataBytes, int sampleRate);

}  // namespace velarn::say
