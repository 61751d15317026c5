// velarn-say: its command line, its text modes, and the program run as a user runs it
// (exit codes, warnings, WAV and MP3 files from the real engine, no partial file on failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/say/SayOptions.h"
#include "app/say/SayText.h"
#include "clip/ClipFormat.h"
#include "speechengine/TextFrontend.h"

namespace velarn::say {
namespace {

namespace fs = std::filesystem;

// One command line and whether ParseSayOptions should accept it.
struct OptionCase {
  std::vector<std::string> arguments;
  bool accepted;
};

class SayOptionsTest : public testing::TestWithParam<OptionCase> {};

// Acceptance and the error are tied: an accepted line has options and no error, and a refused one
// has no options and a non-empty reason.
TEST_P(SayOptionsTest, AcceptsOrRefusesWithAReason) {
  const auto parsed = ParseSayOptions(GetParam().arguments);
  EXPECT_EQ(parsed.options.has_value(), GetParam().accepted);
  EXPECT_EQ(parsed.error.empty(), GetParam().accepted) << parsed.error;
}

// Speed 0 is accepted, but 101 and "5x" are not. "--pinyin" alone reads standard input. "--" turns
// "-x" into text. Text without "-o" is refused, as is a text mode combined with another text mode
// or with "--voice".
INSTANTIATE_TEST_SUITE_P(CommandLines, SayOptionsTest, testing::Values(
    OptionCase{{"-o", "a.wav", "你好"}, true}, OptionCase{{"--voice", "binge", "--speed", "0", "-o", "a.wav"}, true},
    OptionCase{{"--pinyin"}, true}, OptionCase{{"--spoken", "--", "-x"}, true}, OptionCase{{"--help"}, true},
    OptionCase{{"--bogus", "-o", "a.wav"}, false}, OptionCase{{"--voice", "alice", "-o", "a.wav"}, false},
    OptionCase{{"--speed", "101", "-o", "a.wav"}, false}, OptionCase{{"--speed", "5x", "-o", "a.wav"}, false},
    OptionCase{{"-o"}, false}, OptionCase{{"你好"}, false}, OptionCase{{"--pinyin", "--spoken"}, false},
    OptionCase{{"--pinyin", "--voice", "binge"}, false}));

TEST(SayOptionsTest, TextArgumentsAndSettings) {
  // Several text arguments are joined with one space, and "-o" alone selects the WAV mode.
  const auto parsed = ParseSayOptions({"--voice", "nannan", "--speed", "80", "-o", "x.wav", "你好", "world"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->mode, SayMode::kWav);
  EXPECT_EQ(parsed.options->voice, "nannan");
  EXPECT_EQ(parsed.options->speed, 80);
  EXPECT_EQ(parsed.options->output, "x.wav");
  EXPECT_EQ(parsed.options->text, "你好 world");
  // With no text argument, text stays empty, which means the text comes from standard input.
  EXPECT_FALSE(ParseSayOptions({"--pinyin"}).options->text.has_value());  // standard input
}

TEST(SayTextTest, EachLineBecomesOneLine) {
  // "\r\n" ends a line like "\n", an empty line stays empty, and every output line ends in "\n".
  // Empty input gives empty output.
  EXPECT_EQ(TextModeOutput("我们去银行。\r\n用Windows写code！\n\n一个", SayMode::kPinyin),
            "wo3 men5 qu4 yin2 hang2\nyong4 [en:Windows] xie3 [en:code]\n\nyi1 ge4\n");
  EXPECT_EQ(TextModeOutput("一个不对", SayMode::kSpoken), "yi2 ge4 bu2 dui4\n");
  EXPECT_EQ(TextModeOutput("3.5公里", SayMode::kPinyin), "san1 dian3 wu3 gong1 li3\n");
  EXPECT_EQ(TextModeOutput("3.5公里\n银行", SayMode::kNormalize), "三点五公里\n银行\n");
  EXPECT_EQ(TextModeOutput("", SayMode::kPinyin), "");
}

TEST(SayTextTest, InvalidUtf8BecomesReplacementCharacters) {
  bool replaced = false;
  // Valid text passes unchanged and leaves the flag false. An invalid byte becomes the three bytes
  // of U+FFFD and sets the flag.
  EXPECT_EQ(frontend::WithValidUtf8("好", replaced), "好");
  EXPECT_FALSE(replaced);
  EXPECT_EQ(frontend::WithValidUtf8("a\xFF" "b", replaced), "a\xEF\xBF\xBD" "b");
  EXPECT_TRUE(replaced);
}

// ---- the program itself -------------------------------------------------------------------

struct SayRun {
  // Stays -1 when the program did not exit normally, for example when a signal ended it.
  int exitCode = -1;
  std::string out;
  std::string err;
};

class SayProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    // The directory is named after the process id so that concurrent runs do not share it. It is
    // emptied first in case an earlier run left it behind.
    dir_ = fs::temp_directory_path() / ("velarn-say-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    // "tmp" becomes the program's TMPDIR, so the engine's private directory is created under this
    // test's directory and removed with it.
    fs::create_directories(dir_ / "tmp");
    fs::permissions(dir_ / "tmp", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs velarn-say with `arguments` and `input` on standard input, its private engine
  // directory under this test's own TMPDIR.
  SayRun Say(const std::vector<std::string>& arguments, const std::string& input = "") {
    const fs::path in = dir_ / "in", out = dir_ / "out", err = dir_ / "err";
    std::ofstream(in, std::ios::binary) << input;
    // The command cds into the test directory so that a relative "-o" lands there. Each argument
    // is wrapped in single quotes, so arguments here must contain none.
    std::string command = "cd '" + dir_.string() + "' && TMPDIR='" + (dir_ / "tmp").string() + "' '" VELARN_SAY_PATH "'";
    for (const auto& a : arguments) command += " '" + a + "'";
    command += " <'" + in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    // std::system returns a wait status, not the exit code, so the WIFEXITED and WEXITSTATUS below
    // decode it.
    const int status = std::system(command.c_str());
    SayRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
  }
  static std::string Slurp(const fs::path& path) {
    // A missing file reads as an empty string, because the iterators of a stream that failed to
    // open compare equal at once.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Entries(const fs::path& path) {
    // Only direct entries are listed, by name, with no recursion.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

TEST_F(SayProgramTest, RefusedCommandLinesExitWithCode2AndOneLine) {
  // Each refusal must exit with code 2, write exactly one line to standard error with the
  // program's prefix, and create no output file.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--bogus"}, {"--voice", "alice", "-o", "x.wav"}, {"--speed", "fast", "-o", "x.wav"}}) {
    const SayRun run = Say(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind("velarn-say: ", 0), 0u) << run.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "x.wav"));
}

TEST_F(SayProgramTest, ReadsStandardInputLineByLine) {
  const SayRun run = Say({"--pinyin"}, "银行\n一个\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "yin2 hang2\nyi1 ge4\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(SayProgramTest, InvalidUtf8IsReadWithAWarning) {
  // The bad byte is replaced and reported, but the rest of the line is still read, so the exit
  // code stays 0.
  const SayRun run = Say({"--spoken"}, "\xFF一个");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "yi2 ge4\n");
  EXPECT_NE(run.err.find("warning"), std::string::npos);
}

TEST_F(SayProgramTest, WritesA16kMonoWavThroughTheEngine) {
  const SayRun run = Say({"--voice", "xiaoyuan", "-o", "speech.wav", "我们去银行。Hello."});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string wav = Slurp(dir_ / "speech.wav");
  // 16000 bytes is half a second at 32000 bytes a second. The header must match ClipHeader exactly
  // for the data size it holds.
  ASSERT_GT(wav.size(), 44u + 16000u);  // more than half a second of speech
  EXPECT_EQ(wav.substr(0, 44).substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(0, 44), ClipHeader(static_cast<std::uint32_t>(wav.size() - 44)));
  // Nothing is left in the caller's directory but the file asked for (no engine cache).
  EXPECT_EQ(Entries(dir_).size(), 5u);  // tmp, in, out, err, speech.wav
}

TEST_F(SayProgramTest, ANameEndingInMp3GetsMpegAudioOfTheSameLength) {
  const std::string text = "我们去银行。Hello.";
  ASSERT_EQ(Say({"-o", "speech.wav", text}).exitCode, 0);
  // The extension is matched without regard to case.
  const SayRun run = Say({"-o", "speech.MP3", text});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string mp3 = Slurp(dir_ / "speech.MP3");
  EXPECT_EQ(mp3.substr(0, 3), "ID3");
  const double wav_seconds = static_cast<double>(fs::file_size(dir_ / "speech.wav") - 44) / kClipByteRate;
  const std::string decoded = (dir_ / "decoded.raw").string();
  // mpg123 -s writes the decoded samples raw to standard output. Their length is divided by the
  // clip byte rate, as for the WAV file.
  const std::string command = "mpg123 -q -s " + (dir_ / "speech.MP3").string() + " > " + decoded;
  ASSERT_EQ(std::system(command.c_str()), 0);
  const double mp3_seconds = static_cast<double>(fs::file_size(decoded)) / kClipByteRate;
  // The allowed gap is 2% plus 50 ms; a 3 s WAV may differ by 0.11 s.
  EXPECT_NEAR(mp3_seconds, wav_seconds, 0.02 * wav_seconds + 0.05);
}

TEST_F(SayProgramTest, UnwritableOutputFailsAndLeavesNothing) {
  fs::create_directories(dir_ / "taken.wav");  // a directory where the file should go
  // One target has no parent directory and one is a directory. Both must exit with 1 and "cannot
  // write" without creating the parent, filling the directory, or leaving a ".part" file behind.
  for (const std::string target : {"missing/x.wav", "taken.wav"}) {
    const SayRun run = Say({"-o", target, "你好"});
    EXPECT_EQ(run.exitCode, 1) << target;
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_TRUE(fs::is_empty(dir_ / "taken.wav"));
  for (const auto& name : Entries(dir_)) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
}

}  // namespace
}  // namespace velarn::say
