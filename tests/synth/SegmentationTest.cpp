// Segmentation driven through SynthesisRun: the chunks the engine is given.
#include <gtest/gtest.h>

#include <numeric>

#include "reading/HanCharacter.h"
#include "reading/SynthWorker.h"
#include "tests/support/ReaderRig.h"

namespace velarn {
namespace {

const Text kHan = "\xC4\xE3";        // 你
const Text kComma = "\xA3\xAC";      // ，
const Text kFullStop = "\xA1\xA3";   // 。
const Text kBang = "\xA3\xA1";       // ！
const Text kIdeoSpace = "\xA1\xA1";  // the ideographic space
const Text kFeet = "\xD3\xA2\xB3\xDF";  // 英尺

Text Repeat(const Text& piece, int times) {
  Text text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct SegmentationCase {
  const char* name;
  Text text;
  std::vector<std::size_t> chunk_sizes;
  friend void PrintTo(const SegmentationCase& c, std::ostream* os) { *os << c.name; }
};

class SegmentationTest : public testing::TestWithParam<SegmentationCase> {};

TEST_P(SegmentationTest, GivesTheEngineTheseChunks) {
  const SegmentationCase& c = GetParam();
  test::ReaderRig rig;
  rig.SetText(c.text);
  rig.StartReading();
  SynthesisRun(rig.context);

  const std::vector<Text> puts = rig.engine.Puts();
  std::vector<std::size_t> sizes;
  for (const Text& put : puts) sizes.push_back(put.size());
  EXPECT_EQ(sizes, c.chunk_sizes);
  // Nothing lost, nothing repeated, and every chunk queued with its text.
  EXPECT_EQ(std::accumulate(puts.begin(), puts.end(), Text()), c.text);
  rig.state.Read([&](const SharedFields& f) {
    ASSERT_EQ(f.clip_queue.size(), puts.size());
    for (std::size_t i = 0; i < puts.size(); ++i) EXPECT_EQ(f.clip_queue[i].text, puts[i]);
    EXPECT_EQ(f.synthesis_request, SynthesisRequest::kDone);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, SegmentationTest,
    testing::Values(
        SegmentationCase{"Abc", "abc", {3}},
        SegmentationCase{"Ascii91", Text(91, 'x'), {91}},
        SegmentationCase{"Ascii90", Text(90, 'a'), {90}},
        SegmentationCase{"Han50ThenComma", Repeat(kHan, 50) + kComma + "abc", {102, 3}},
        SegmentationCase{"Han45ThenLetterThenHan", Repeat(kHan, 45) + "a" + Repeat(kHan, 5),
                         {91, 10}},
        SegmentationCase{"Han100ThenFullStop", Repeat(kHan, 100) + kFullStop, {202}},
        SegmentationCase{"Bytes89ThenComma", Text(89, 'a') + kComma + "xyz", {91, 3}},
        SegmentationCase{"LeadByteLast", Text(90, 'a') + "\xB0", {91}},
        SegmentationCase{"LeadByteLastShort", "ab\xB0", {3}},
        // The space is a single byte under the threshold, the ideograph never ends a chunk, the
        // full-width "!" does; the ideographic space is not Han either.
        SegmentationCase{"SpaceAndFullWidth",
                         Repeat(kHan, 44) + " " + kHan + kBang + "ok" + Repeat(kHan, 44) +
                             kIdeoSpace + "z",
                         {93, 92, 1}},
        // A single byte past 90 that ends a run of letters and digits ends the chunk; the
        // space and the comma after a run end it at once.
        SegmentationCase{"Han45ThenSpace", Repeat(kHan, 45) + " ab", {91, 2}},
        SegmentationCase{"DigitThenCommaThenText", Repeat(kHan, 45) + "1, ab", {91, 4}}),
    [](const testing::TestParamInfo<SegmentationCase>& info) { return info.param.name; });

// A run of ASCII letters and digits reaching the 91st byte goes on to its end (a "." "," or
// ":" between digits belongs to it), or to 290 bytes at most.
INSTANTIATE_TEST_SUITE_P(
    RunsAtTheCut, SegmentationTest,
    testing::Values(
        SegmentationCase{"Number", Repeat(kHan, 45) + "35" + kFeet, {92, 4}},
        SegmentationCase{"Decimal", Repeat(kHan, 45) + "3.5" + kFeet, {93, 4}},
        SegmentationCase{"Thousands", Repeat(kHan, 44) + "x12,000" + kHan, {95, 2}},
        SegmentationCase{"Time", Repeat(kHan, 45) + "3:45" + kHan, {94, 2}},
        SegmentationCase{"Year", Repeat(kHan, 44) + "a2015" + kHan, {93, 2}},
        SegmentationCase{"LatinWord", Repeat(kHan, 45) + "Windows" + kHan, {97, 2}},
        SegmentationCase{"MixedRun", Repeat(kHan, 45) + "GPT4o" + kHan, {95, 2}},
        SegmentationCase{"DecimalThenFullStop", Repeat(kHan, 45) + "3.5." + kHan, {93, 3}},
        SegmentationCase{"SeparatorNotBetweenDigits", Repeat(kHan, 45) + "a.b", {91, 2}},
        SegmentationCase{"Ascii200OneRun", Text(200, 'a'), {200}},
        SegmentationCase{"RunPast290", Text(300, '7'), {290, 10}},
        SegmentationCase{"Han150ThenRun", Repeat(kHan, 150) + Text(20, 'z'), {301, 19}},
        // English prose: the first cut waits for the word that reaches 91 bytes to end, the
        // second falls on a space.
        SegmentationCase{"EnglishProse", Repeat("word ", 40), {94, 91, 15}}),
    [](const testing::TestParamInfo<SegmentationCase>& info) { return info.param.name; });

TEST(SynthesisRunTest, EmptyTextSendsNothingAndEnds) {
  test::ReaderRig rig;
  rig.SetText("");
  rig.StartReading();
  SynthesisRun(rig.context);
  EXPECT_TRUE(rig.engine.Puts().empty());
  EXPECT_EQ(rig.state.Synthesis(), SynthesisRequest::kDone);
  EXPECT_EQ(rig.engine.Begins().size(), 1u);  // the session still restarts first
}

TEST(HanCharacterTest, TestsTheCodePointRange) {
  struct Case {
    Text piece;
    bool han;
  };
  const Case cases[] = {
      {"\xD2\xBB", true},           // 一 U+4E00, first of the range
      {"\xFD\x9B", true},           // 龥 U+9FA5, last of the range
      {"\x81\x40", true},           // 丂 U+4E02, in the GBK extension rows
      {"\xD2\xBB\xC4\xE3", true},   // two ideographs
      {kComma, false},              // full-width punctuation
      {kFullStop, false},
      {"\xA3\xC1", false},          // full-width A
      {kIdeoSpace, false},
      {"\xA9\x96", false},          // 〇 U+3007: outside the range
      {"\xA9\x55", false},          // ︰ U+FE30
      {"\xB0", false},              // a lone lead byte
      {"\xB0 ", false},             // fewer than two bytes besides spaces
      {" \xD2\xBB", false},         // a space is no ideograph
      {"ab", false},
      {"\x81\x30", false},          // not a two-byte GBK character
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsHanCharacter(c.piece), c.han) << testing::PrintToString(c.piece);
}

}  // namespace
}  // namespace velarn
