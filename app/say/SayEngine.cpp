/*
 * Runs the carried speech engine for the say tool. Start deploys both carried libraries into a
 * directory named after their contents, enters it, loads the engine, binds six entry points and
 * initialises it. Speak then runs one synthesis session and streams audio to a sink, using the
 * pointers Start bound. The destructor finishes the engine only when Start fully succeeded.
 */
#include "app/say/SayEngine.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/EngineFiles.h"
#include "resources/CarriedEngine.h"

namespace velarn::say {

namespace {

// Hashes the bytes of both libraries, so changed libraries land in a new directory and unchanged
// ones reuse the old; the name is "say-" plus 16 hex digits.
std::string ContentName(std::string_view a, std::string_view b) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (std::string_view part : {a, b}) {
    for (unsigned char c : part) hash = (hash ^ c) * 1099511628211ull;
  }
  char name[32];
  std::snprintf(name, sizeof name, "say-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

template <typename Fn>
bool BindEntry(const LibraryHandle& library, const char* name, Fn& out) {
  // A missing symbol leaves the pointer null and the bind false.
  out = reinterpret_cast<Fn>(library.Symbol(name));
  return out != nullptr;
}

}  // namespace

SayEngine::~SayEngine() {
  if (started_) fini_();
}

bool SayEngine::Start(std::string& error) {
  const auto base = EngineDirectory();
  if (!base) {
    error = "no private directory for the speech engine under " + TempRoot();
    return false;
  }
  const std::string directory = *base + ContentName(CarriedMscDll(), CarriedSpeexDll()) + "/";
  // An existing directory is reused, and DeployEngineFiles is run on it again.
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot create " + directory + ": " + std::strerror(errno);
    return false;
  }
  const auto report = DeployEngineFiles(directory, {CarriedMscDll(), CarriedSpeexDll()});
  if (report.msc == DeployOutcome::kFailed || report.speex == DeployOutcome::kFailed) {
    error = "cannot write the speech engine into " + directory;
    return false;
  }
  // The process's working directory changes here and stays changed, so later relative paths
  // resolve inside this directory.
  if (::chdir(directory.c_str()) != 0) {
    error = "cannot enter " + directory + ": " + std::strerror(errno);
    return false;
  }
  library_ = LibraryHandle(directory + std::string(kMscFileName));
  if (!library_.Loaded()) {
    error = "cannot load the speech engine: " + library_.Error();
    return false;
  }
  if (!BindEntry(library_, "QTTSInit", init_) || !BindEntry(library_, "QTTSSessionBegin", sessionBegin_) ||
      !BindEntry(library_, "QTTSTextPut", textPut_) || !BindEntry(library_, "QTTSAudioGet", audioGet_) ||
      !BindEntry(library_, "QTTSSessionEnd", sessionEnd_) || !BindEntry(library_, "QTTSFini", fini_)) {
    error = "the speech engine lacks an entry point";
    return false;
  }
  const std::string config = "appid=velarn-say,coding_libs=" + std::string(kSpeexFileName);
  if (const int code = init_(config.c_str()); code != MSC_SUCCESS) {
    error = "the speech engine did not start (error " + std::to_string(code) + ")";
    return false;
  }
  started_ = true;
  return true;
}

bool SayEngine::Speak(const std::string& utf8, const SayOptions& options,
                      const std::function<bool(std::string_view)>& sink, std::string& error) {
  const std::string params = "vcn=x_" + options.voice + ",speed=" + std::to_string(options.speed) +
                             ",tte=UTF8,aue=raw,auf=audio/L16;rate=16000";
  int code = MSC_SUCCESS;
  const char* session = sessionBegin_(params.c_str(), &code);
  if (session == nullptr || code != MSC_SUCCESS) {
    error = "the speech engine refused the session (error " + std::to_string(code) + ")";
    return false;
  }
  const std::string id = session;
  code = textPut_(id.c_str(), utf8.data(), static_cast<unsigned int>(utf8.size()), nullptr);
  bool sunk = true;
  // Audio is pulled chunk by chunk until completion, an engine error, or a false from the sink; a
  // null chunk reaches the sink as an empty view.
  while (code == MSC_SUCCESS && sunk) {
    unsigned int length = 0;
    int status = MSC_TTS_STATUS_COMPLETE;
    const void* audio = audioGet_(id.c_str(), &length, &status, &code);
    if (code != MSC_SUCCESS) break;
    sunk = sink(audio != nullptr ? std::string_view(static_cast<const char*>(audio), length) : std::string_view{});
    if (status == MSC_TTS_STATUS_COMPLETE) break;
  }
  // Once a session began, it is ended on every path, a stop by the sink included.
  sessionEnd_(id.c_str(), nullptr);
  // A stop by the sink returns false with error untouched, which tells it apart from an engine
  // failure.
  if (!sunk) return false;
  if (code != MSC_SUCCESS) {
    error = "speech synthesis failed (error " + std::to_string(code) + ")";
    return false;
  }
  return true;
}

}  // namespace velarn::say
