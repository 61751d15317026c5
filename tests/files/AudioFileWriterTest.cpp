// The audio file writer on its own: what each format holds, the move into place, and every way
// it can fail without leaving anything behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/AudioFileWriter.h"
#include "files/Mp3Encoder.h"
#include "clip/ClipFormat.h"
#include "tests/engine/ScratchDirectory.h"

namespace velarn {
namespace {

namespace fs = std::filesystem;
using ScratchDir = velarn::testing::ScratchDirectory;
using velarn::testing::ReadFile;

// Pieces of `total` bytes of a rising tone, split at odd places as an engine may deliver them.
std::vector<std::string> TonePieces(std::size_t total) {
  std::string pcm;
  for (std::size_t i = 0; pcm.size() < total; ++i) {
    const auto sample = static_cast<std::int16_t>(8000.0 * std::sin(0.05 * static_cast<double>(i * (1 + i / 4000))));
    pcm += static_cast<char>(sample & 0xFF);
    pcm += static_cast<char>((sample >> 8) & 0xFF);
  }
  pcm.resize(total);
  std::vector<std::string> pieces;
  for (std::size_t at = 0, size = 1; at < pcm.size(); at += size, size = size * 3 + 7) {
    pieces.push_back(pcm.substr(at, size));
  }
  return pieces;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

TEST(AudioFileWriterTest, WavIsTheClipOfAllTheAudioMovedIntoPlace) {
  ScratchDir temp, out;
  AudioFileWriter writer(AudioFormat::kWav, temp.Path());
  std::string all;
  for (const std::string& piece : TonePieces(100001)) {
    ASSERT_TRUE(writer.Append(piece));
    all += piece;
  }
  EXPECT_EQ(temp.Names().size(), 1u);  // written as it comes, not kept in memory
  ASSERT_TRUE(writer.Finish());
  ASSERT_TRUE(writer.CommitTo(out / "speech.wav"));
  EXPECT_EQ(ReadFile(out / "speech.wav"), MakeClip(all));
  EXPECT_TRUE(temp.Names().empty());
  EXPECT_EQ(out.Names(), std::vector<std::string>{"speech.wav"});
  struct stat info {};
  ASSERT_EQ(stat((out / "speech.wav").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, NewFileMode());
}

TEST(AudioFileWriterTest, Mp3StartsWithTheTitleTagThenMpegFramesWithTheirInfoFrame) {
  ScratchDir temp, out;
  AudioFileWriter writer(AudioFormat::kMp3, temp.Path(), "\xE4\xBD\xA0\xE5\xA5\xBD ab");  // 你好 ab
  for (const std::string& piece : TonePieces(64000)) ASSERT_TRUE(writer.Append(piece));
  ASSERT_TRUE(writer.Finish());
  ASSERT_TRUE(writer.CommitTo(out / "speech.mp3"));
  const std::string file = ReadFile(out / "speech.mp3");
  const std::string tag = Id3v2TitleTag("\xE4\xBD\xA0\xE5\xA5\xBD ab");
  ASSERT_GT(file.size(), tag.size() + 4);
  EXPECT_EQ(file.substr(0, tag.size()), tag);
  // An MPEG-2 Layer III frame sync (16 kHz is MPEG-2), and LAME's information frame first,
  // written at the end in place of its placeholder.
  EXPECT_EQ(static_cast<unsigned char>(file[tag.size()]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(file[tag.size() + 1]) & 0xFE, 0xF2);
  const std::string info = file.substr(tag.size(), 288);
  EXPECT_NE(info.find("Xing"), std::string::npos);
  EXPECT_NE(info.find("LAME"), std::string::npos);
  // About 32 kbit/s for two seconds: a few percent of the WAV's 64 kB.
  EXPECT_LT(file.size(), 12000u);
  EXPECT_TRUE(temp.Names().empty());
}

TEST(AudioFileWriterTest, TitleTagIsId3v23WithAUtf16Title) {
  // 你 (U+4F60), an invalid byte, and U+1F600 as a surrogate pair.
  const std::string tag = Id3v2TitleTag("\xE4\xBD\xA0\xFF\xF0\x9F\x98\x80");
  const std::string body("\x01\xFF\xFE\x60\x4F\xFD\xFF\x3D\xD8\x00\xDE", 11);
  std::string expected("ID3\x03\x00\x00\x00\x00\x00\x15TIT2\x00\x00\x00\x0B\x00\x00", 20);
  EXPECT_EQ(tag, expected + body);
  EXPECT_EQ(Id3v2TitleTag(""), "");
}

TEST(AudioFileWriterTest, FormatFollowsTheExtensionElseTheSelectedOne) {
  struct Case {
    const char* name;
    AudioFormat otherwise;
    AudioFormat expected;
  };
  const Case cases[] = {
      {"/a/speech.mp3", AudioFormat::kWav, AudioFormat::kMp3},
      {"/a/speech.MP3", AudioFormat::kWav, AudioFormat::kMp3},
      {"/a/speech.wav", AudioFormat::kMp3, AudioFormat::kWav},
      {"/a/speech.WaV", AudioFormat::kMp3, AudioFormat::kWav},
      {"/a/speech.ogg", AudioFormat::kWav, AudioFormat::kWav},
      {"/a/speech", AudioFormat::kMp3, AudioFormat::kMp3},
      {"/a/mp3", AudioFormat::kWav, AudioFormat::kWav},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatForName(c.name, c.otherwise), c.expected) << c.name;
}

TEST(AudioFileWriterTest, FailuresLeaveNothingBehind) {
  ScratchDir temp, out;
  {  // a folder that does not exist
    AudioFileWriter writer(AudioFormat::kMp3, temp.Path());
    ASSERT_TRUE(writer.Append(std::string(3200, '\1')));
    ASSERT_TRUE(writer.Finish());
    EXPECT_FALSE(writer.CommitTo(out / "missing/speech.mp3"));
    EXPECT_EQ(writer.GetStatus(), AudioFileWriter::Status::kFailed);
  }
  {  // more than a WAV can describe: given up at once, its disk space freed
    AudioFileWriter writer(AudioFormat::kWav, temp.Path(), {}, 100);
    EXPECT_TRUE(writer.Append(std::string(100, '\1')));
    EXPECT_FALSE(writer.Append(std::string(1, '\1')));
    EXPECT_EQ(writer.GetStatus(), AudioFileWriter::Status::kTooLong);
    EXPECT_TRUE(temp.Names().empty());
    EXPECT_FALSE(writer.CommitTo(out / "long.wav"));
  }
  {  // no temporary directory
    AudioFileWriter writer(AudioFormat::kWav, "");
    EXPECT_EQ(writer.GetStatus(), AudioFileWriter::Status::kFailed);
    EXPECT_FALSE(writer.Append("ab"));
  }
  {  // given up: an abandoned save
    AudioFileWriter writer(AudioFormat::kMp3, temp.Path());
    writer.Append(std::string(3200, '\1'));
    EXPECT_EQ(temp.Names().size(), 1u);
  }
  EXPECT_TRUE(temp.Names().empty());
  EXPECT_TRUE(out.Names().empty());

  // The disk fills up while the audio comes: an earlier file of the chosen name stays as it was.
  { std::ofstream(out / "full.wav") << "earlier"; }
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  small.rlim_cur = 4096;
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  bool appended = true;
  {
    AudioFileWriter writer(AudioFormat::kWav, temp.Path());
    setrlimit(RLIMIT_FSIZE, &small);
    for (int i = 0; i < 4 && appended; ++i) appended = writer.Append(std::string(2000, '\1'));
    setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_EQ(writer.GetStatus(), AudioFileWriter::Status::kFailed);
    EXPECT_FALSE(writer.Finish());
    EXPECT_FALSE(writer.CommitTo(out / "full.wav"));
  }
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(appended);
  EXPECT_EQ(ReadFile(out / "full.wav"), "earlier");
  EXPECT_TRUE(temp.Names().empty());
}

TEST(AudioFileWriterTest, AnotherFileSystemGetsOneCopyThenTheName) {
  struct statfs shm {}, tmp {};
  if (statfs("/dev/shm", &shm) != 0 || statfs("/tmp", &tmp) != 0 || shm.f_type == tmp.f_type) {
    GTEST_SKIP() << "needs /dev/shm and /tmp on different file systems";
  }
  ScratchDir temp("/dev/shm"), out;
  { std::ofstream(out / "speech.wav") << "earlier"; }
  AudioFileWriter writer(AudioFormat::kWav, temp.Path());
  ASSERT_TRUE(writer.Append("abcd"));
  ASSERT_TRUE(writer.Finish());
  ASSERT_TRUE(writer.CommitTo(out / "speech.wav"));
  EXPECT_EQ(ReadFile(out / "speech.wav"), MakeClip("abcd"));
  EXPECT_EQ(out.Names(), std::vector<std::string>{"speech.wav"});  // no copy left beside it
  EXPECT_TRUE(temp.Names().empty());
}

}  // namespace
}  // namespace velarn
