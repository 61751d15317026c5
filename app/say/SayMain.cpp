// velarn-say: reads Chinese (and English) text aloud into a WAV or MP3 file with the Velarn
// speech engine, or shows what the engine's front end makes of it. Exit codes: 0 done, 1 failed,
// 2 refused command line.
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/say/SayEngine.h"
#include "app/say/SayOptions.h"
#include "app/say/SayText.h"
#include "base/Text.h"
#include "files/AudioFileWriter.h"
#include "reading/SaveRunEnd.h"
#include "speechengine/TextFrontend.h"

namespace {

using namespace velarn::say;

int Fail(const std::string& message, int code) {
  std::cerr << "velarn-say: " << message << "\n";
  return code;
}

std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::vector<char> cwd(PATH_MAX + 1);
  if (::getcwd(cwd.data(), cwd.size()) == nullptr) return path;
  return std::string(cwd.data()) + "/" + path;
}

// "velarn-say: 12.5 s of speech" on standard error, once a second, for long texts; the
// whole length at the end.
class Progress {
 public:
  explicit Progress(bool shown) : shown_(shown) {}
  void Update(std::size_t bytes) {
    bytes_ = bytes;
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::seconds(1)) return;
    last_ = now;
    Print();
    written_ = true;
  }
  ~Progress() {
    if (!written_) return;
    Print();
    std::fputc('\n', stderr);
  }

 private:
  void Print() const {
    std::fprintf(stderr, "\rvelarn-say: %.1f s of speech", static_cast<double>(bytes_) / (2.0 * kSaySampleRate));
  }

  bool shown_;
  bool written_ = false;
  std::size_t bytes_ = 0;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Why the file at `path` could not be written, for one line on standard error.
std::string WriteError(const std::string& path, const velarn::AudioFileWriter& output) {
  if (output.GetStatus() == velarn::AudioFileWriter::Status::kTooLong)
    return "cannot write " + path + ": the speech is too long for a WAV file";
  return "cannot write " + path + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
}

constexpr std::size_t kLongText = 2000;  // bytes: about ten seconds of speech and more

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseSayOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) return Fail(parsed.error + " (velarn-say --help)", 2);
  const SayOptions& options = *parsed.options;
  if (options.help) {
    std::cout << kSayUsage;
    return 0;
  }
  std::string error;
  std::string raw = options.text ? *options.text
                                 : std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  if (!options.text && std::cin.bad()) return Fail("cannot read standard input", 1);
  bool replaced = false;
  const std::string text = velarn::frontend::WithValidUtf8(raw, replaced);
  if (replaced) std::cerr << "velarn-say: warning: the input is not valid UTF-8; invalid bytes read as U+FFFD\n";

  if (options.mode != SayMode::kWav) {
    std::cout << TextModeOutput(text, options.mode);
    std::cout.flush();
    return std::cout ? 0 : Fail("cannot write standard output", 1);
  }
  if (text.size() > UINT_MAX) return Fail("the text is too long", 1);
  // The name says the format (.mp3 or .wav, WAV for any other). The file is written beside its
  // place under a temporary name, so an unwritable place is found before any synthesis and no
  // part of a file is ever left under the name.
  const std::string path = AbsolutePath(options.output);
  std::error_code is_directory_error;
  if (std::filesystem::is_directory(path, is_directory_error))
    return Fail("cannot write " + path + ": " + std::strerror(EISDIR), 1);
  errno = 0;
  velarn::AudioFileWriter output(velarn::FormatForName(path, velarn::AudioFormat::kWav),
                                 std::filesystem::path(path).parent_path().string(),
                                 velarn::SaveTitle(velarn::Utf8ToGbk(text)));
  if (!output.Usable()) return Fail(WriteError(path, output), 1);
  SayEngine engine;
  if (!engine.Start(error)) return Fail(error, 1);
  {
    Progress progress(text.size() >= kLongText);
    std::size_t bytes = 0;
    const auto sink = [&](std::string_view pcm) {
      bytes += pcm.size();
      progress.Update(bytes);
      if (!output.Append(pcm)) error = WriteError(path, output);
      return output.Usable();
    };
    if (!engine.Speak(text, options, sink, error)) return Fail(error, 1);
  }
  errno = 0;
  if (!output.Finish() || !output.CommitTo(path)) return Fail(WriteError(path, output), 1);
  return 0;
}
