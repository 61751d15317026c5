// The engine with its front end, in process: what espeak-ng is asked to say (voice and text
// of every call, seen through the engine's speech trace) for Chinese, mixed and English
// texts, GBK input, and the cache across front end versions.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "speechengine/Engine.h"
#include "speechengine/msc.h"
#include "speechengine/tests/EngineTestSupport.h"

namespace velarn::speechengine {
namespace {

namespace fs = std::filesystem;

struct SpokenCall {
  std::string voice;
  std::string text;
  friend bool operator==(const SpokenCall&, const SpokenCall&) = default;
  friend void PrintTo(const SpokenCall& c, std::ostream* os) { *os << c.voice << ": " << c.text; }
};

// One engine for the whole program (espeak-ng runs once per process), with its cache in a
// scratch directory.
class FrontendEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new testing::ScratchDirectory();  // NOLINT: lives as long as the suite
    previous_ = fs::current_path();
    fs::current_path(scratch_->path());
    engine_ = new Engine(VELARN_ENGINE_BUILD_DIR);
    ASSERT_EQ(engine_->Init(testing::kConfig), MSC_SUCCESS);
    engine_->SetSpeechTrace([](const std::string& voice, const std::string& text) {
      const std::lock_guard lock(trace_mutex_);
      calls_.push_back({voice, text});
    });
  }
  static void TearDownTestSuite() {
    delete engine_;
    fs::current_path(previous_);
    delete scratch_;
  }
  void SetUp() override { Calls(); }  // forget the calls of earlier tests

  // The calls to espeak-ng since the last look.
  static std::vector<SpokenCall> Calls() {
    const std::lock_guard lock(trace_mutex_);
    return std::exchange(calls_, {});
  }

  // Puts `text` in a session of `params` and collects all its audio, as one clip.
  static std::string Speak(const std::string& params, const std::string& text) {
    std::int32_t error = -1;
    const char* id = engine_->SessionBegin(params, error);
    EXPECT_EQ(error, MSC_SUCCESS);
    if (id == nullptr) return {};
    const std::string session = id;
    EXPECT_EQ(engine_->TextPut(session, text), MSC_SUCCESS);
    std::string audio;
    for (int call = 0; call < 1000; ++call) {
      const AudioPiece piece = engine_->AudioGet(session);
      EXPECT_EQ(piece.error, MSC_SUCCESS);
      if (piece.data != nullptr) audio.append(static_cast<const char*>(piece.data), piece.length);
      if (piece.status == MSC_TTS_STATUS_COMPLETE) break;
    }
    engine_->SessionEnd(session);
    return audio;
  }
  static std::string Utf8Params(const std::string& voice) {
    return testing::Params(voice, "50", ",tte=UTF8");
  }

  static inline testing::ScratchDirectory* scratch_ = nullptr;
  static inline fs::path previous_;
  static inline Engine* engine_ = nullptr;
  static inline std::mutex trace_mutex_;
  static inline std::vector<SpokenCall> calls_;
};

TEST_F(FrontendEngineTest, APolyphoneReachesTheMandarinVoiceAsItsWordReading) {
  const std::string audio = Speak(Utf8Params("x_yiping"), "银行");
  EXPECT_GT(audio.size(), 3200u);
  EXPECT_EQ(Calls(), (std::vector<SpokenCall>{{"cmn-latn-pinyin+f2", "yin2 hang2"}}));
}

TEST_F(FrontendEngineTest, GbkInputThroughGb2312IsReadLikeUtf8) {
  // 银行 in GBK, as the program puts it with tte=GB2312.
  const std::string gbk = Speak(testing::Params("x_xiaoyuan"), "\xD2\xF8\xD0\xD0");
  EXPECT_EQ(Calls(), (std::vector<SpokenCall>{{"cmn-latn-pinyin+f5", "yin2 hang2"}}));
  // The same text in UTF-8 is the same entry of the cache.
  EXPECT_EQ(Speak(Utf8Params("x_xiaoyuan"), "银行"), gbk);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(FrontendEngineTest, NumbersAreReadAfterNormalisation) {
  Speak(Utf8Params("x_yiping"), "3.5");
  EXPECT_EQ(Calls(), (std::vector<SpokenCall>{{"cmn-latn-pinyin+f2", "san1 dian3 wu3"}}));
}

// Latin words go to the English voice of the session's character, in order, in one clip.
TEST_F(FrontendEngineTest, MixedTextSwitchesVoicesWithinOneClip) {
  const struct {
    const char* vcn;
    const char* mandarin;
    const char* english;
  } voices[] = {{"x_yiping", "cmn-latn-pinyin+f2", "en+f2"},
                {"x_xiaoyuan", "cmn-latn-pinyin+f5", "en+f5"},
                {"x_binge", "cmn-latn-pinyin+m3", "en+m3"},
                {"x_nannan", "cmn-latn-pinyin+zac", "en+zac"}};
  for (const auto& voice : voices) {
    SCOPED_TRACE(voice.vcn);
    const std::string mixed = Speak(Utf8Params(voice.vcn), "银行用Windows写code");
    const std::vector<SpokenCall> calls = Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], (SpokenCall{voice.mandarin, "yin2 hang2 yong4"}));
    EXPECT_EQ(calls[1], (SpokenCall{voice.english, "Windows"}));
    EXPECT_EQ(calls[2].voice, voice.mandarin);
    EXPECT_EQ(calls[3], (SpokenCall{voice.english, "code"}));
    // All four spans are in the one clip: longer than the Chinese alone.
    const std::string chinese = Speak(Utf8Params(voice.vcn), "银行用写");
    Calls();
    EXPECT_GT(mixed.size(), chinese.size() + 16000u);
  }
}

TEST_F(FrontendEngineTest, EnglishTextIsReadInEnglishAndCapitalsAreSpelled) {
  Speak(Utf8Params("x_binge"), "The CEO bought a GPU.");
  EXPECT_EQ(Calls(), (std::vector<SpokenCall>{{"en+m3", "The CEO bought a GPU."}}));
}

TEST_F(FrontendEngineTest, TheCacheNeverServesAudioOfAnOlderFrontEnd) {
  const std::string text = "重新开始";
  const SessionParams params = *ParseSessionParams(Utf8Params("x_yiping")).params;
  const auto cache = AudioCache::Open(fs::current_path() / MSC_ENGINE_CACHE_DIR);
  ASSERT_NE(cache, nullptr);
  const std::string stale(32000, '\x11');
  cache->Store(CacheKey(params, text, frontend::kFrontendVersion - 1), stale);

  const std::string fresh = Speak(Utf8Params("x_yiping"), text);
  EXPECT_NE(fresh, stale);
  EXPECT_EQ(Calls().size(), 1u);  // synthesised anew

  // What the current front end made is served from the cache, without espeak-ng.
  EXPECT_EQ(Speak(Utf8Params("x_yiping"), text), fresh);
  EXPECT_TRUE(Calls().empty());
  const std::string planted(32000, '\x22');
  cache->Store(CacheKey(params, text), planted);
  EXPECT_EQ(Speak(Utf8Params("x_yiping"), text), planted);
}

}  // namespace
}  // namespace velarn::speechengine
