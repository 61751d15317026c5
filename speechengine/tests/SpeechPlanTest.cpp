// How the front end's readings become what espeak-ng is asked to say: spans per language,
// pauses as punctuation, capitals spelled in English.
#include <gtest/gtest.h>

#include "speechengine/SpeechPlan.h"

namespace velarn::speechengine {
namespace {

using frontend::Reading;
using Language = SpeechSpan::Language;

// Tests how front-end readings become speech spans. PlanSpeech groups readings into Mandarin and
// English spans through a named table of cases. SplitSpans cuts long spans and keeps their
// language. EnglishSsml wraps short all-capital words for spelling and escapes markup. The helpers
// below build Readings and SpeechSpans tersely, so each case reads as input beside expected
// output.
Reading Han(const char* text, const char* spoken) {
  // The same pinyin fills both of the reading's spoken fields, as after sandhi when nothing
  // changes.
  return {Reading::Kind::Han, text, spoken, spoken};
}
// Latin and Pause readings carry only their written text; their spoken fields stay empty.
Reading Latin(const char* text) { return {Reading::Kind::Latin, text, "", ""}; }
Reading Pause(const char* text) { return {Reading::Kind::Pause, text, "", ""}; }

SpeechSpan Mandarin(const char* text) { return {Language::kMandarin, text}; }
SpeechSpan English(const char* text) { return {Language::kEnglish, text}; }

// `name` serves both as the printed value on failure and as the test-name suffix, so every name
// must be unique and made of letters and digits only.
struct PlanCase {
  const char* name;
  std::vector<Reading> readings;
  std::vector<SpeechSpan> spans;
  friend void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }
};

class PlanSpeechTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanSpeechTest, GroupsReadingsIntoSpansPerLanguage) {
  EXPECT_EQ(PlanSpeech(GetParam().readings), GetParam().spans);
}

// The cases pin the grouping rules: pauses turn into punctuation, a run of punctuation alone acts
// as a pause, leading pauses are dropped, and empty pinyin falls back to the written character.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanSpeechTest,
    testing::Values(
        PlanCase{"Empty", {}, {}},
        PlanCase{"PinyinAfterSandhi", {Han("银", "yin2"), Han("行", "hang2")},
                 {Mandarin("yin2 hang2")}},
        PlanCase{"PausesBecomePunctuation",
                 {Han("好", "hao3"), Pause("，"), Han("吗", "ma5"), Pause("？")},
                 {Mandarin("hao3, ma5?")}},
        PlanCase{"EnglishBetweenChinese",
                 {Han("用", "yong4"), Latin("Windows"), Han("写", "xie3"), Latin("code")},
                 {Mandarin("yong4"), English("Windows"), Mandarin("xie3"), English("code")}},
        PlanCase{"AllEnglish", {Latin("Hello, world."), Pause(" "), Latin("Bye")},
                 {English("Hello, world. Bye")}},
        PlanCase{"PunctuationOnlyRunIsAPause",
                 {Han("好", "hao3"), Latin(" - "), Han("的", "de5")}, {Mandarin("hao3, de5")}},
        PlanCase{"LeadingPausesAndNothingToSay", {Pause("。"), Latin("  "), Pause("！")}, {}},
        PlanCase{"UnknownCharacterGoesAsWritten", {Han("㐀", ""), Han("好", "hao3")},
                 {Mandarin("㐀 hao3")}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// One hundred "hao3" joined by spaces make 499 bytes, so a cap of 64 forces at least eight
// Mandarin pieces ahead of the untouched English one.
TEST(SplitSpansTest, CutsLongSpansAndKeepsTheirLanguage) {
  std::string pinyin;
  for (int i = 0; i < 100; ++i) pinyin += "hao3 ";
  pinyin.pop_back();
  const auto pieces = SplitSpans({Mandarin(pinyin.c_str()), English("short")}, 64);
  ASSERT_GE(pieces.size(), 3u);
  std::string joined;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].language, Language::kMandarin);
    EXPECT_LE(pieces[i].text.size(), 64u);
    joined += pieces[i].text;
  }
  EXPECT_EQ(joined, pinyin);  // nothing lost: the cuts fall at the spaces
  EXPECT_EQ(pieces.back(), English("short"));
}

// Escaping `<`, `>` and `&` keeps the input text from being read as SSML, so the only tags are the
// say-as ones added for capitals.
TEST(EnglishSsmlTest, SpellsShortCapitalsAndEscapesMarkup) {
  const struct {
    const char* text;
    const char* ssml;
  } cases[] = {
      {"code", "code"},
      {"the CEO", "the <say-as interpret-as=\"characters\">CEO</say-as>"},
      {"GPU, USB", "<say-as interpret-as=\"characters\">GPU</say-as>, "
                   "<say-as interpret-as=\"characters\">USB</say-as>"},
      {"NASA", "<say-as interpret-as=\"characters\">NASA</say-as>"},
      {"I am", "I am"},                // one letter is a word
      {"WINDOWS", "WINDOWS"},          // six letters are read as a word
      {"iOS", "iOS"},                  // not all capitals
      {"MP3", "MP3"},                  // glued to a digit
      {"a<b & c>d", "a&lt;b &amp; c&gt;d"},
  };
  // The streamed input names the failing case in the message.
  for (const auto& c : cases) EXPECT_EQ(EnglishSsml(c.text), c.ssml) << c.text;
}

}  // namespace
}  // namespace velarn::speechengine
