// The speech engine as velarn-say uses it: the engine component the program carries, written
// out and loaded, and called through its own six entry points, so the file holds what the
// program would play.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/say/SayOptions.h"
#include "engine/Binder.h"
#include "speechengine/msc.h"

namespace velarn::say {

class SayEngine {
 public:
  SayEngine() = default;
  SayEngine(const SayEngine&) = delete;
  SayEngine& operator=(const SayEngine&) = delete;
  ~SayEngine();  // QTTSFini when started

  // Writes the carried engine into a private directory of its own (named by its contents,
  // so a newer build never loads an older engine), loads it and starts it there (its cache
  // directory lands there too, not in the caller's current directory).
  bool Start(std::string& error);

  // Speaks a UTF-8 text, handing each piece of 16 kHz 16-bit mono PCM to `sink` as it comes;
  // a sink that returns false stops the speech (its own error is then reported).
  bool Speak(const std::string& utf8, const SayOptions& options,
             const std::function<bool(std::string_view)>& sink, std::string& error);

 private:
  LibraryHandle library_;
  QTTSInitFn init_ = nullptr;
  QTTSSessionBeginFn sessionBegin_ = nullptr;
  QTTSTextPutFn textPut_ = nullptr;
  QTTSAudioGetFn audioGet_ = nullptr;
  QTTSSessionEndFn sessionEnd_ = nullptr;
  QTTSFiniFn fini_ = nullptr;
  bool started_ = false;
};

inline constexpr int kSaySampleRate = 16000;

}  // namespace velarn::say
