// The WAV walker of PlayClip, the player's clip wait and HighlightChunk.
#include <gtest/gtest.h>

#include "reading/PlaybackWorker.h"
#include "clip/WavImage.h"
#include "clip/ClipFormat.h"
#include "tests/support/ReaderRig.h"

namespace velarn {
namespace {

// Writes `v` as four bytes, low byte first, as RIFF sizes are stored; 1036 becomes 0x0C 0x04 0x00
// 0x00.
ByteString Le32(std::uint32_t v) {
  ByteString out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}

// The declared size is passed apart from the body so a case can make them disagree, as "abc"
// declared as 1000 bytes does below.
ByteString Chunk(std::string_view id, std::string_view body, std::uint32_t size) {
  return ByteString(id) + Le32(size) + ByteString(body);
}

// The RIFF size is given by hand too, so a case can end the walk early or claim more than the
// image holds.
ByteString Riff(const ByteString& chunks, std::uint32_t riff_size) {
  return "RIFF" + Le32(riff_size) + "WAVE" + chunks;
}

// Bytes 12 to 35 of a clip with no data: 24 bytes, an 8-byte chunk header and a 16-byte body,
// placed right after the 12-byte "RIFF"/size/"WAVE" header.
const ByteString kFmt = MakeClip("").substr(12, 24);  // "fmt " chunk of the clip format

TEST(WavImageTest, WalksChunks) {
  struct Case {
    const char* name;
    ByteString image;
    std::optional<std::size_t> samples;  // nothing: not playable
  };
  // The 3-byte body is followed by one pad byte, so the walker must step 4 bytes, not 3, to reach
  // the fmt chunk behind it.
  const ByteString list = Chunk("LIST", "abc", 3) + ByteString(1, '\0');  // odd size, padded
  // Each RIFF size counts "WAVE" plus the chunks; for "padded chunk first" that is 4 + 12 (8 + 3 +
  // 1 pad) + 24 + 10 (8 + 2). In "riff size ends the walk", 4 + 24 stops just before the data
  // chunk, so no data is found.
  const Case cases[] = {
      {"clip", MakeClip("abcd"), 4},
      {"empty data", MakeClip(""), std::nullopt},
      {"too short", MakeClip("abcd").substr(0, 35), std::nullopt},
      {"no RIFF", "RIFX" + MakeClip("abcd").substr(4), std::nullopt},
      {"no WAVE", MakeClip("abcd").replace(8, 4, "AVI "), std::nullopt},
      {"no fmt", Riff(Chunk("data", "abcd", 4) + Chunk("junk", "xxxxxxxxxxxxxxxxxxxxxxxx", 24), 60),
       std::nullopt},
      {"no data", Riff(kFmt + Chunk("junk", "abcd", 4), 48), std::nullopt},
      {"padded chunk first", Riff(list + kFmt + Chunk("data", "ab", 2), 4 + 12 + 24 + 10), 2},
      {"data before fmt", Riff(Chunk("data", "ab", 2) + kFmt, 4 + 10 + 24), 2},
      {"data claims more than held", Riff(kFmt + Chunk("data", "abc", 1000), 1036), 3},
      {"riff size ends the walk", Riff(kFmt + Chunk("data", "ab", 2), 4 + 24), std::nullopt},
      {"short fmt", Riff(Chunk("fmt ", "12345678", 8) + Chunk("data", "ab", 2), 4 + 16 + 10),
       std::nullopt},
      {"chunk size past the end", Riff(Chunk("junk", "", 0xFFFFFFF0u) + kFmt, 0xFFFFFFFFu),
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<WavImage> image = ParseWavImage(c.image);
    ASSERT_EQ(image.has_value(), c.samples.has_value());
    if (!image) continue;
    // Every playable case takes its fmt from the clip format, so all of them read back as tag 1,
    // mono, 16000 Hz, 16 bits.
    EXPECT_EQ(image->samples.size(), *c.samples);
    EXPECT_EQ(image->format_tag, 1);
    EXPECT_EQ(image->channels, 1);
    EXPECT_EQ(image->sample_rate, 16000u);
    EXPECT_EQ(image->bits_per_sample, 16);
  }
}

TEST(ClipWaitTest, WholeSecondsPlusHalfRaisedToThePlayingTime) {
  // The size counts data bytes at 32000 bytes a second (16000 Hz, 16-bit mono). Whole seconds plus
  // 500 ms, raised to the playing time if that is longer: 20000 bytes is 0.625 s, which beats 0 +
  // 500; 118400 is 3.7 s, which beats 3500; 32001 gives 1 whole second, so 1500.
  const std::pair<std::size_t, std::int32_t> cases[] = {
      {0, 500}, {16000, 500}, {20000, 625}, {64000, 2500}, {118400, 3700}, {320000, 10500}, {32001, 1500}};
  for (const auto& [size, wait] : cases) {
    EXPECT_EQ(ClipWaitMilliseconds(MakeClip(ByteString(size, '\0'))), wait) << size;
  }
  EXPECT_EQ(ClipWaitMilliseconds(""), 500);  // the empty clip of a resume before any take
}

TEST(HighlightChunkTest, SelectsTheFirstOccurrenceAtACharacterBoundary) {
  test::ReaderRig rig;
  // "\xB0\xA1" is one character: the "\xA1\xB0" inside the first two is no match.
  rig.SetText("\xB0\xA1\xB0\xA1\xB0 x \xA1\xB0 x");
  HighlightChunk(rig.state, "\xA1\xB0");
  rig.state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.text_box_selection, (Selection{8, 2}));
    EXPECT_EQ(f.focus_requests, 1u);
  });
  HighlightChunk(rig.state, "x");
  EXPECT_EQ(rig.state.Read([](const SharedFields& f) { return f.text_box_selection; }),
            (Selection{6, 1}));
  HighlightChunk(rig.state, "gone");  // not in the text: selection and focus left alone
  rig.state.Read([](const SharedFields& f) {
    EXPECT_EQ(f.text_box_selection, (Selection{6, 1}));
    // Only the two matches asked for focus; the miss added no request.
    EXPECT_EQ(f.focus_requests, 2u);
  });
}

}  // namespace
}  // namespace velarn
