// The audio of a save run on its way into a file while the run goes on. Which format the user
// wants is known only after the dialog at the end, so the audio goes into both: the MP3 the
// dialog proposes and the WAV it also offers. The encoding runs on a thread of its own at the
// lowest priority, in the time the engine leaves; when it falls far behind (a machine busy
// with other work), the run's own thread takes its turn at encoding rather than waiting.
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

  // Hands a piece of raw audio to the encoder; past kMaxPending the caller encodes the oldest
  // pieces itself. False once no format can take more (a full disk, or a WAV past its limit
  // while the MP3 failed): the run need not go on.
  bool Append(std::string_view pcm);
  // False once no format can take more audio.
  bool Usable();
  // Writes every piece left (the caller helping), then completes both files.
  void Finish();
  // After Finish: the file of `format`, to be committed or left to be removed.
  AudioFileWriter& Writer(AudioFormat format);
  // Where the temporary files are.
  const std::string& Directory() const { return directory_; }

 private:
  void EncodeLoop();
  // Takes the oldest piece and writes it into both files, the lock released meanwhile. One
  // thread at a time, so that the pieces go in in order.
  void EncodeOldest(std::unique_lock<std::mutex>& lock);

  std::string directory_;
  AudioFileWriter mp3_;
  AudioFileWriter wav_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> pending_;
  std::size_t pending_bytes_ = 0;
  bool closing_ = false;
  bool encoding_ = false;  // a thread is writing a piece
  bool run_writing_ = false;  // the run's thread writes the queue: the encoder takes no piece
  bool usable_ = true;  // some format still takes audio
  std::jthread encoder_;  // last: started once everything it uses exists
};

}  // namespace velarn
