// Saving the speech of a 100,000-character Chinese text with the real engine: the save run's
// wall time against the engine's own synthesis of the same text, and peak resident memory.
// Usage: save_bench [characters]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/LoadedEngine.h"
#include "engine/PrepareEngine.h"
#include "reading/Session.h"
#include "reading/ReaderContext.h"
#include "reading/ReaderState.h"
#include "tests/support/RecordingSoundOutput.h"
#include "resources/CarriedEngine.h"
#include "reading/SynthWorker.h"
#include "base/Dialogs.h"
#include "engine/SpeechEngine.h"
#include "files/Mp3Encoder.h"

namespace {

using Clock = std::chrono::steady_clock;

class SaveDialogs final : public velarn::Dialogs {
 public:
  explicit SaveDialogs(std::string path) : path_(std::move(path)) {}
  velarn::MessageAnswer ShowMessage(const velarn::Text&, const velarn::Text&, velarn::MessageIcon,
                                    velarn::MessageButtons) override {
    ++messages;
    return velarn::MessageAnswer::kOk;
  }
  std::optional<std::string> ShowFileDialog(const velarn::FileDialogSettings&) override { return path_; }
  int messages = 0;

 private:
  std::string path_;
};

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// User and system time of the whole process so far: the engine and the encoder use threads.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The machine's processor time so far, all cores, and the part of it the host gave to other
// guests ("steal"): on a shared virtual machine the save, which keeps two cores busy, loses
// more to it than the engine alone, which keeps one busy.
struct MachineTicks {
  unsigned long long total = 0;
  unsigned long long steal = 0;
};
MachineTicks ReadMachineTicks() {
  MachineTicks ticks;
  std::ifstream stat("/proc/stat");
  std::string cpu;
  stat >> cpu;
  for (int field = 0; field < 8; ++field) {
    unsigned long long value = 0;
    if (!(stat >> value)) break;
    ticks.total += value;
    if (field == 7) ticks.steal = value;
  }
  return ticks;
}
double StealPercent(const MachineTicks& from, const MachineTicks& to) {
  const auto total = to.total - from.total;
  return total == 0 ? 0.0 : 100.0 * static_cast<double>(to.steal - from.steal) / static_cast<double>(total);
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Two minutes of the engine's audio (a text of about 1,000 characters), for timing the MP3
// encoder by itself.
constexpr std::size_t kEncoderSampleBytes = 120 * 32000;
constexpr std::size_t kEncoderSampleCharacters = 1200;

// How many times faster than real time the MP3 encoder, on one thread, turns `pcm` into the
// save's MP3 frames (the best of five runs).
double EncoderSpeed(const std::string& pcm) {
  double best = 0;
  for (int run = 0; run < 5; ++run) {
    velarn::Mp3Encoder encoder;
    std::string frames;
    const auto start = Clock::now();
    const auto* samples = reinterpret_cast<const std::int16_t*>(pcm.data());
    encoder.Encode({samples, pcm.size() / 2}, frames);
    encoder.Flush(frames);
    best = std::max(best, static_cast<double>(pcm.size()) / 32000.0 / SecondsSince(start));
  }
  return best;
}

// Varied text, so that no chunk repeats (a repeated chunk would come from the engine's cache):
// GB2312 level-1 characters (B0A1..D7F9) in a pseudo-random order fixed by `seed`, a comma or
// a full stop after every 8 to 23 of them.
velarn::Text MakeText(std::size_t characters, std::uint32_t seed) {
  velarn::Text text;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  while (text.size() / 2 < characters) {
    const std::uint32_t run = 8 + next() % 16;
    for (std::uint32_t k = 0; k < run; ++k) {
      text += static_cast<char>(0xB0 + next() % 40);
      text += static_cast<char>(0xA1 + next() % 89);
    }
    text += next() % 3 == 0 ? "\xA1\xA3" : "\xA3\xAC";  // 。 or ，
  }
  return text;
}

struct EngineTiming {
  double seconds = 0;
  double cpu = 0;
  double audio_seconds = 0;
};

// The engine's synthesis of `text`, without any file: in one put, or chunk by chunk as a save
// run sends it (a chunk ends at the first comma or full stop past kChunkThreshold bytes; the
// text holds nothing else that ends one).
EngineTiming TimeEngine(velarn::SpeechEngine& engine, const velarn::Text& params,
                        const velarn::Text& text, bool by_chunks,
                        std::string* sample = nullptr, std::size_t sample_bytes = 0) {
  std::int32_t error = 0;
  const velarn::Text session = engine.SessionBegin(params, error);
  const auto start = Clock::now();
  const double cpu_start = CpuSeconds();
  std::uint64_t bytes = 0;
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = by_chunks ? begin : text.size();
    while (end < text.size()) {
      const bool pause = static_cast<unsigned char>(text[end]) == 0xA1 ||
                         static_cast<unsigned char>(text[end]) == 0xA3;
      end += 2;
      if (pause && end - begin > velarn::kChunkThreshold) break;
    }
    engine.TextPut(session, text.substr(begin, end - begin), velarn::Text());
    for (velarn::EngineAudio audio; audio.status != 2 && audio.error == 0;) {
      audio = engine.AudioGet(session);
      bytes += audio.data.size();
      if (sample != nullptr && sample->size() < sample_bytes) sample->append(audio.data);
    }
    begin = end;
  }
  EngineTiming timing{SecondsSince(start), CpuSeconds() - cpu_start, bytes / 32000.0};
  engine.SessionEnd(session, velarn::Text());
  return timing;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velarn;
  const std::size_t characters = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100'000;
  std::string scratch = "/tmp/velarn-save-bench-XXXXXX";
  if (mkdtemp(scratch.data()) == nullptr) return 1;
  std::filesystem::create_directories(scratch + "/program");
  std::filesystem::create_directories(scratch + "/tmp");
  // The save's temporary files go to the private directory under $TMPDIR, as in the program.
  setenv("TMPDIR", (scratch + "/tmp").c_str(), 1);
  std::filesystem::current_path(scratch + "/program");

  SaveDialogs dialogs(scratch + "/speech.mp3");
  LoadedEngine engine(ReportAndExit(dialogs));
  EngineStartup startup{dialogs, engine, {CarriedMscDll(), CarriedSpeexDll()}, scratch + "/program",
                        scratch + "/tmp"};
  if (!PrepareEngine(startup)) {
    std::fprintf(stderr, "the engine did not start\n");
    return 1;
  }

  const Text text = MakeText(characters, 12345);
  std::printf("text: %zu characters (%zu GBK bytes)\n", text.size() / 2, text.size());

  // The engine's own synthesis of the same text, in one put.
  const Text params =
      "aue=raw,auf=audio/L16;rate=16000,bgs=0,ent=intp65,pitch=70,speed=99,tte=GB2312,vcn=x_yiping,volume=50";
  MachineTicks ticks_start = ReadMachineTicks();
  const EngineTiming alone = TimeEngine(engine, params, text, false);
  const double engine_steal = StealPercent(ticks_start, ReadMachineTicks());
  const double engine_seconds = alone.seconds;
  const double engine_cpu = alone.cpu;
  std::printf("engine alone:  %7.2f s (%.2f s of CPU) for %.0f s of audio, peak resident memory so far %.1f MB\n",
              engine_seconds, engine_cpu, alone.audio_seconds, PeakResidentKb() / 1024.0);
  // The engine alone again, chunk by chunk as the save run sends them, on a text of the same
  // kind (the same text would leave its chunks in the engine's cache for the save): what the
  // cutting into chunks costs by itself, apart from the files.
  const EngineTiming chunked = TimeEngine(engine, params, MakeText(characters, 54321), true);
  std::printf("engine by chunks: %4.2f s (%.2f s of CPU) for %.0f s of audio\n", chunked.seconds,
              chunked.cpu, chunked.audio_seconds);

  // The save run, as the SaveButton starts it.
  ReaderState state;
  Waits waits(state);
  RecordingSoundOutput sound;
  EngineSession engine_session;
  ReaderContext context{state, waits, sound, engine, dialogs, engine_session};
  state.Update([&](SharedFields& f) {
    f.text_box_text = text;
    f.play_enabled = false;
    f.save_request = SaveRequest::kSaving;
    f.synthesis_request = SynthesisRequest::kRequested;
  });
  const auto start = Clock::now();
  const double cpu_start = CpuSeconds();
  ticks_start = ReadMachineTicks();
  SynthesisRun(context);
  const double save_seconds = SecondsSince(start);
  const double save_cpu = CpuSeconds() - cpu_start;
  const double save_steal = StealPercent(ticks_start, ReadMachineTicks());
  const auto file_size = std::filesystem::file_size(scratch + "/speech.mp3");
  std::printf("save run:      %7.2f s (%.2f s of CPU), MP3 file %.1f MB (%.0f kbit/s), messages %d\n",
              save_seconds, save_cpu, file_size / 1e6, file_size * 8.0 / 1000.0 / alone.audio_seconds, dialogs.messages);
  std::printf("ratio save / engine: %.2f (goal at most 1.1)\n", save_seconds / engine_seconds);
  std::printf("ratio save / engine by chunks: %.2f (what the files add to the run)\n",
              save_seconds / chunked.seconds);
  // The encoding runs beside the engine on a core of its own: where the cores are busy with
  // other work, the wall-clock ratio approaches this one.
  std::printf("CPU time save / engine: %.2f\n", save_cpu / engine_cpu);
  // Even with every core busy from start to end, the save cannot take less than its processor
  // time spread over the cores: the least ratio this machine allows.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::printf("least ratio on %u cores (save CPU time / cores / engine): %.2f\n", cores,
              save_cpu / cores / engine_seconds);
  std::printf("processor time the host gave to other guests: %.0f %% during the engine alone, %.0f %% during the save\n",
              engine_steal, save_steal);
  std::printf("peak resident memory: %.1f MB (goal under 100 MB)\n", PeakResidentKb() / 1024.0);
  // The save cannot end before its MP3 encoding, which is one stream on one thread, however
  // many cores there are. Timed last, on audio of its own, so that the peak above is the save's.
  std::string sample;
  sample.reserve(kEncoderSampleBytes);
  TimeEngine(engine, params, MakeText(kEncoderSampleCharacters, 999), false, &sample,
             kEncoderSampleBytes);
  const double encoder_speed = EncoderSpeed(sample);
  const double encoder_seconds = alone.audio_seconds / encoder_speed;
  std::printf("MP3 encoder alone: %.0f times real time on one thread, %.2f s for this audio "
              "(least ratio on any number of cores: %.2f)\n",
              encoder_speed, encoder_seconds, encoder_seconds / engine_seconds);
  // The save does the engine's work and the encoder's: with every core busy throughout, and
  // nothing else (no chunks, no files), it still needs their processor time spread over them.
  std::printf("least ratio on %u cores from the engine's and the encoder's processor time: %.2f\n",
              cores, (engine_cpu + encoder_seconds) / cores / engine_seconds);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(scratch);
  return 0;
}
