// frontend_bench: the Chinese front end's cost against synthesis. Prints the dictionary's
// load time and resident memory, the front end's time for 100,000 characters of mixed text,
// and espeak-ng's time to speak a sample of the result, scaled to the same text.
#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "speechengine/frontend/Frontend.h"
#include "speechengine/frontend/Lexicon.h"

namespace {

namespace fe = velarn::frontend;
using Clock = std::chrono::steady_clock;

// Reads VmRSS from /proc/self/status, in kilobytes after the 6-character prefix. It returns -1
// when the line is not found, for example without procfs.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Mixed text of our own: prose with polyphones, numbers, dates, units and English words.
std::string MixedText(std::size_t characters) {
  // The pieces are cycled until there are at least `characters` code points, then cut to exactly
  // that count, so the last piece may end mid-sentence.
  const std::u32string pieces[] = {
      U"我们在银行门口等了一会儿，他说长大以后要当音乐老师。", U"2024年12月12日，气温-5°C，风速12km/h。",
      U"这台电脑有16GB内存，用Windows 11写code很方便。",       U"不对，一个人不能一起做完所有的工作。",
      U"價格是¥13.5元，打八折以后便宜了20%。",                 U"CEO在会上说，GPU的需求还会增长。",
  };
  std::u32string text;
  for (std::size_t i = 0; text.size() < characters; ++i) text += pieces[i % std::size(pieces)];
  text.resize(characters);
  // Encodes each code point as UTF-8 by hand: below 0x80 one byte, below 0x800 two, otherwise
  // three. For example, U+4F60 gives E4 BD A0.
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

int DiscardAudio(short*, int, espeak_EVENT*) { return 0; }

}  // namespace

int main() {
  // This is the baseline taken before the lexicon is first requested, and both memory figures are
  // differences from it.
  const long rssBefore = ResidentKilobytes();
  auto start = Clock::now();
  const auto& lexicon = fe::BuiltInLexicon();
  const double loadSeconds = Seconds(start);
  const long rssLoaded = ResidentKilobytes();
  std::printf("dictionary: %zu words, %.1f MB, loaded in %.1f ms, resident memory +%.1f MB\n", lexicon.WordCount(),
              lexicon.ByteSize() / 1e6, loadSeconds * 1e3, (rssLoaded - rssBefore) / 1024.0);

  constexpr std::size_t kCharacters = 100000;
  const std::string text = MixedText(kCharacters);
  start = Clock::now();
  const auto readings = fe::ReadFrontend(text);
  const double frontSeconds = Seconds(start);
  std::printf("front end: %zu characters in %.1f ms (%zu readings), resident memory now +%.1f MB\n", kCharacters,
              frontSeconds * 1e3, readings.size(), (ResidentKilobytes() - rssBefore) / 1024.0);

  // espeak-ng speaking a sample of the front end's output, scaled to the whole text.
  std::string sample;
  // The sample takes the first 5,000 Han readings in their spoken form, plus every other reading
  // met before that limit as its text.
  std::size_t sampleHan = 0;
  for (const auto& r : readings) {
    if (sampleHan >= 5000) break;
    if (r.kind == fe::Reading::Kind::Han) {
      sample += r.spoken + " ";
      ++sampleHan;
    } else {
      sample += r.text + " ";
    }
  }
  // If espeak-ng or its voice cannot start, the front end figures have already been printed and
  // the program still exits 0.
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) < 0 ||
      espeak_SetVoiceByName("cmn-latn-pinyin") != EE_OK) {
    std::printf("espeak-ng did not start: no synthesis figure\n");
    return 0;
  }
  espeak_SetSynthCallback(DiscardAudio);
  start = Clock::now();
  espeak_Synth(sample.c_str(), sample.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  // Timing ends only after espeak_Synchronize returns, so the measured time covers all audio
  // delivered to the discarding callback.
  espeak_Synchronize();
  const double sampleSeconds = Seconds(start);
  std::size_t hanTotal = 0;
  // Adds the comparison's bool as 0 or 1, counting Han readings in the whole text.
  for (const auto& r : readings) hanTotal += r.kind == fe::Reading::Kind::Han;
  // Scales linearly by Han syllable count: 5,000 sampled in 2 s, with 60,000 in the whole text,
  // gives 24 s. Non-Han readings are spoken in the sample but are not counted.
  const double synthesisSeconds = sampleSeconds * static_cast<double>(hanTotal) / static_cast<double>(sampleHan);
  std::printf("synthesis (espeak-ng, scaled from %zu syllables): %.1f s; front end = %.2f %% of synthesis time\n",
              sampleHan, synthesisSeconds, 100.0 * frontSeconds / synthesisSeconds);
  espeak_Terminate();
  return 0;
}
