// Save runs through the headless rig: the file each name and filter entry get, the MP3 against
// the WAV of the same text, the progress on SaveButton, and cancels and failures that leave
// nothing behind.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/WindowDefinition.h"
#include "clip/ClipFormat.h"
#include "tests/engine/ScratchDirectory.h"
#include "engine/EngineFiles.h"
#include "files/SaveRecording.h"
#include "reading/SaveRunEnd.h"
#include "reading/SynthWorker.h"
#include "tests/support/ReaderRig.h"

namespace velarn {
namespace {

namespace fs = std::filesystem;
using ScratchDir = velarn::testing::ScratchDirectory;
using velarn::testing::ReadFile;

// 1.5 s of a tone for each chunk, its pitch from the chunk's first byte.
ByteString ToneFor(const Text& text) {
  ByteString audio;
  const double step = 0.02 + 0.001 * static_cast<unsigned char>(text[0]);
  for (int i = 0; i < 24000; ++i) {
    const auto sample = static_cast<std::int16_t>(6000.0 * std::sin(step * i));
    audio += static_cast<char>(sample & 0xFF);
    audio += static_cast<char>((sample >> 8) & 0xFF);
  }
  return audio;
}

// Seconds of audio an MP3 decodes to, by Debian's mpg123.
double DecodedSeconds(const std::string& mp3) {
  const std::string command = "mpg123 -q -s '" + mp3 + "' | wc -c";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  long long bytes = -1;
  if (std::fscanf(pipe, "%lld", &bytes) != 1) bytes = -1;
  pclose(pipe);
  return static_cast<double>(bytes) / 32000.0;
}

class SaveToFileTest : public ::testing::Test {
 protected:
  SaveToFileTest() {
    // A private temporary directory of the test's own, to see that nothing is left in it.
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    rig.state.SetListener([this] {
      const Text caption = rig.state.Read([](const SharedFields& f) { return f.save_caption; });
      std::lock_guard lock(mutex);
      if (captions.empty() || captions.back() != caption) captions.push_back(caption);
    });
  }
  ~SaveToFileTest() override { unsetenv("TMPDIR"); }

  // A whole save run on the worker, with the dialog answered `path` and `filter_entry`.
  void Save(const Text& text, std::optional<std::string> path, std::size_t filter_entry = 0) {
    rig.SetText(text);
    rig.dialogs.Answer(std::move(path), filter_entry);
    rig.state.Update([](SharedFields& f) {
      f.play_enabled = false;
      f.save_request = SaveRequest::kSaving;
      f.synthesis_request = SynthesisRequest::kRequested;
    });
    SynthWorker worker(rig.context);
    ASSERT_TRUE(test::Eventually([&] {
      return rig.state.Read([](const SharedFields& f) {
        return f.save_request == SaveRequest::kNone && f.play_enabled && f.synthesis_request == SynthesisRequest::kDone;
      });
    }));
  }

  // Nothing but the (empty) private directory in the temporary root.
  bool TemporaryFilesGone() const {
    for (const auto& entry : fs::recursive_directory_iterator(tmp.Path())) {
      if (!entry.is_directory()) return false;
    }
    return true;
  }

  ScratchDir tmp, out;
  test::ReaderRig rig;
  std::mutex mutex;
  std::vector<Text> captions;
};

Text SeveralChunks() {
  Text text;
  for (char c = 'a'; c < 'a' + 6; ++c) text += Text(90, c) + " ";  // a space ends each run of letters
  return text + "tail";
}

TEST_F(SaveToFileTest, TheMp3DecodesToTheWavsDurationAndTheWavIsTheClipOfAllTheAudio) {
  rig.engine.script().audio_for = ToneFor;
  rig.engine.script().pieces = 3;
  const Text text = SeveralChunks();
  Save(text, out / "speech.mp3");
  Save(text, out / "speech.wav");
  ByteString audio;
  for (char c = 'a'; c < 'a' + 6; ++c) audio += ToneFor(Text(90, c) + " ");
  audio += ToneFor("tail");
  EXPECT_EQ(ReadFile(out / "speech.wav"), MakeClip(audio));
  const ByteString mp3 = ReadFile(out / "speech.mp3");
  ASSERT_EQ(mp3.substr(0, 3), "ID3");
  const double wav_seconds = static_cast<double>(audio.size()) / kClipByteRate;
  EXPECT_NEAR(DecodedSeconds(out / "speech.mp3"), wav_seconds, 0.02 * wav_seconds);
  EXPECT_LT(mp3.size(), audio.size() / 5);
  EXPECT_TRUE(rig.dialogs.Messages().empty());
  EXPECT_TRUE(TemporaryFilesGone());

  const auto dialogs = rig.dialogs.FileDialogs();
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs[0].kind, FileDialogKind::kSave);
  EXPECT_EQ(dialogs[0].filter,
            "\xD2\xF4\xC6\xB5\xCE\xC4\xBC\xFE\xA3\xA8*.mp3\xA3\xA9|*.mp3|"
            "WAV \xD2\xF4\xC6\xB5\xA3\xA8*.wav\xA3\xA9|*.wav");
  EXPECT_EQ(dialogs[0].default_extension, ".mp3");
}

TEST_F(SaveToFileTest, ANameWithoutAKnownExtensionGetsTheSelectedEntrysFormat) {
  Save("abc", out / "speech.audio", 1);
  EXPECT_EQ(ReadFile(out / "speech.audio"), MakeClip(rig.engine.script().audio_for("abc")));
  Save("abc", out / "other.audio", 0);
  EXPECT_EQ(ReadFile(out / "other.audio").substr(0, 3), "ID3");
  // The extension wins over the entry.
  Save("abc", out / "speech.WAV", 0);
  EXPECT_EQ(ReadFile(out / "speech.WAV").substr(0, 4), "RIFF");
}

TEST_F(SaveToFileTest, SaveButtonShowsTheProgressThenItsCaption) {
  Text text;
  for (int i = 0; i < 20; ++i) text += (Text(90, static_cast<char>('a' + i)) + " ");
  Save(text, out / "speech.mp3");
  std::lock_guard lock(mutex);
  const Text saving = Text(window::kSavingCaption) + " ";
  EXPECT_NE(std::find(captions.begin(), captions.end(), saving + "5%"), captions.end());
  EXPECT_NE(std::find(captions.begin(), captions.end(), saving + "50%"), captions.end());
  EXPECT_EQ(captions.back(), window::kSaveCaption);
}

TEST_F(SaveToFileTest, CancelAndFailuresLeaveNothingBehindAndFailuresAreReported) {
  {  // cancelled: nothing written, also not into the name chosen before
    { std::ofstream(out / "notes.txt") << "keep me"; }
    Save(SeveralChunks(), std::nullopt);
    EXPECT_TRUE(rig.dialogs.Messages().empty());
    EXPECT_EQ(ReadFile(out / "notes.txt"), "keep me");
  }
  {  // the chosen folder does not exist
    Save(SeveralChunks(), out / "no/such/folder/speech.mp3");
    const std::vector<Text> messages = rig.dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Text(kAudioWriteFailedMessage) + out / "no/such/folder/speech.mp3");
  }
  EXPECT_EQ(out.Names(), std::vector<std::string>{"notes.txt"});
  EXPECT_TRUE(TemporaryFilesGone());
  EXPECT_EQ(rig.state.Read([](const SharedFields& f) { return f.save_caption; }), window::kSaveCaption);
}

TEST_F(SaveToFileTest, AFullDiskEndsTheRunWithoutADialogAndLeavesNothing) {
  rig.engine.script().audio_for = ToneFor;
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  small.rlim_cur = 20000;
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  // More audio than the encoder's queue holds, so that the run meets the failure however far
  // the encoder is behind.
  constexpr int kChunks = 200;
  static_assert(kChunks * 48000 > 2 * SaveRecording::kMaxPending);
  Text text;
  for (int i = 0; i < kChunks; ++i) text += Text(90, static_cast<char>('a' + i % 26)) + " ";
  Save(text, out / "speech.mp3");
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_LT(rig.engine.PutCount(), static_cast<std::size_t>(kChunks));  // the run stopped converting
  EXPECT_TRUE(rig.dialogs.FileDialogs().empty());
  const std::vector<Text> messages = rig.dialogs.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].substr(0, kAudioWriteFailedMessage.size()), kAudioWriteFailedMessage);
  EXPECT_TRUE(out.Names().empty());
  EXPECT_TRUE(TemporaryFilesGone());
}

TEST_F(SaveToFileTest, AWavTooLongIsReportedWhileTheMp3CanStillBeSaved) {
  // SaveAudioFile on a recording whose WAV limit is tiny, as 4 GiB would be for a long text.
  setenv("TMPDIR", tmp.Path().c_str(), 1);
  const std::string directory = EngineDirectory().value();
  for (const char* name : {"long.wav", "long.mp3"}) {
    SaveRecording recording(directory, "title", 1000);
    recording.Append(ToneFor("a"));
    rig.dialogs.Answer(out / name);
    const bool written = SaveAudioFile(rig.context, recording);
    EXPECT_EQ(written, std::string_view(name).ends_with(".mp3")) << name;
  }
  const std::vector<Text> messages = rig.dialogs.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kAudioTooLongMessage);
  EXPECT_EQ(out.Names(), std::vector<std::string>{"long.mp3"});
  EXPECT_TRUE(TemporaryFilesGone());
}

// Appending faster than any encoder runs fills the queue, so that the appending thread writes
// pieces too, beside the encoder thread: every piece must still land once and in order.
TEST_F(SaveToFileTest, PiecesLandInOrderWhicheverThreadWritesThem) {
  const std::string directory = EngineDirectory().value();
  SaveRecording recording(directory, "title");
  ByteString expected;
  for (int i = 0; expected.size() < 3 * SaveRecording::kMaxPending; ++i) {
    ByteString piece(32000 + 2 * (i % 5), '\0');
    for (std::size_t k = 0; k < piece.size(); k += 2) piece[k] = static_cast<char>(i);  // sample i
    ASSERT_TRUE(recording.Append(piece));
    expected += piece;
  }
  recording.Finish();
  const ByteString wav = ReadFile(recording.Writer(AudioFormat::kWav).TemporaryPath());
  ASSERT_EQ(wav.size(), 44 + expected.size());
  EXPECT_TRUE(wav.compare(44, ByteString::npos, expected) == 0);
  EXPECT_GT(DecodedSeconds(recording.Writer(AudioFormat::kMp3).TemporaryPath()), expected.size() / 32000.0 * 0.98);
}

TEST(SaveTitleTest, TheTextsFirstCharactersWithWhiteSpaceFolded) {
  EXPECT_EQ(SaveTitle("  \xC4\xE3\xBA\xC3\r\n\tworld  "), "\xE4\xBD\xA0\xE5\xA5\xBD world");  // 你好
  EXPECT_EQ(SaveTitle(""), "");
  EXPECT_EQ(SaveTitle(Text(100, 'x')), std::string(kSaveTitleCharacters, 'x'));
  // Characters, not bytes: 30 Chinese characters are 60 GBK bytes.
  Text chinese;
  for (int i = 0; i < 40; ++i) chinese += "\xC4\xE3";
  EXPECT_EQ(SaveTitle(chinese).size(), kSaveTitleCharacters * 3);
  // No title ends in a space, none is cut inside a character.
  EXPECT_EQ(SaveTitle(Text(29, 'x') + " y"), std::string(29, 'x'));
  EXPECT_EQ(SaveTitle("ab\xC4"), "ab\xEF\xBF\xBD");
}

}  // namespace
}  // namespace velarn
