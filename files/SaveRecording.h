// The audio of a save run on its way into a file while the run goes on. Which format the user
// wants is known only after the dialog at the end, so the audio goes into both: the MP3 the
// dialog proposes and the WAV it also offers. The encoding runs on a thread of its own, so that
// the engine does not wait for it; the run waits only when the encoder is far behind.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "files/AudioFileWriter.h"

namespace velarn {

class SaveRecording {
 public:
  // Audio waiting for the encoder, at most: the run waits beyond it, so memory stays bounded.
  static constexpr std::size_t kMaxPending = 4u << 20;

  // Temporary files in `temp_directory`; `title` (UTF-8) names the MP3.
  SaveRecording(const std::string& temp_directory, std::string_view title,
                std::uint64_t max_wav_audio = kWavMaxAudio);
  // Stops the encoder; the temporary files of anything not committed are removed.
  ~SaveRecording();
  SaveRecording(const SaveRecording&) = delete;
  SaveRecording& operator=(const SaveRecording&) = delete;

  // Hands a piece of raw audio to the encoder. False once no format can take more (a full
  // disk, or a WAV past its limit while the MP3 failed): the run need not go on.
  bool Append(std::string_view pcm);
  // False once no format can take more audio.
  bool Usable();
  // Waits until every piece is written, then completes both files.
  void Finish();
  // After Finish: the file of `format`, to be committed or left to be removed.
  AudioFileWriter& Writer(AudioFormat format);
  // Where the temporary files are.
  const std::string& Directory() const { return directory_; }

 private:
  void EncodeLoop();

  std::string directory_;
  AudioFileWriter mp3_;
  AudioFileWriter wav_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> pending_;
  std::size_t pending_bytes_ = 0;
  bool closing_ = false;
  bool usable_ = true;  // some format still takes audio
  std::jthread encoder_;  // last: started once everything it uses exists
};

}  // namespace velarn
