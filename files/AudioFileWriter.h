// One audio file of the engine's audio (16 kHz, 16-bit, mono PCM), written piece by piece as
// the audio comes: into a temporary file first, moved under its name only when complete, so
// that the name never holds part of a file and a failure leaves nothing behind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/FileDescriptor.h"

namespace velarn {

class Mp3Encoder;

enum class AudioFormat { kMp3, kWav };

// The most audio one RIFF/WAVE header can describe: its RIFF size is the audio size + 36 in
// 32 bits.
inline constexpr std::uint64_t kWavMaxAudio = 0xFFFFFFFFull - 36;

// The format a file name asks for by its extension (.mp3, .wav, in any case); `otherwise` for
// any other name.
AudioFormat FormatForName(std::string_view path, AudioFormat otherwise);

// The extension of a format, with its dot.
std::string_view ExtensionOf(AudioFormat format);

class AudioFileWriter {
 public:
  enum class Status {
    kWriting,    // open: takes audio
    kFinished,   // complete in its temporary file, ready to be moved into place
    kCommitted,  // moved under its name
    kTooLong,    // more audio than the format can hold (WAV); the temporary file is gone
    kFailed,     // a write failed (a full disk among the causes); the temporary file is gone
    kAborted,    // given up; the temporary file is gone
  };

  // Opens a temporary file in `temp_directory` (Failed() when it cannot). `title` (UTF-8)
  // becomes an MP3's ID3v2 title; a WAV holds audio only. `max_wav_audio` is there for tests.
  AudioFileWriter(AudioFormat format, const std::string& temp_directory, std::string_view title = {},
                  std::uint64_t max_wav_audio = kWavMaxAudio);
  // Removes the temporary file unless it was committed.
  ~AudioFileWriter();
  AudioFileWriter(const AudioFileWriter&) = delete;
  AudioFileWriter& operator=(const AudioFileWriter&) = delete;

  // Adds raw little-endian 16-bit samples; a piece may end inside a sample. False once the
  // writer is no longer writing.
  bool Append(std::string_view pcm);
  // Completes the file: the last frames and the final header. Writing → Finished.
  bool Finish();
  // Moves the finished file under `path`, replacing a file of that name: a rename on the same
  // file system, else one copy to a temporary name beside `path` and a rename. Its mode is what
  // a new file gets. Finished → Committed; on failure → Failed, with nothing left anywhere.
  bool CommitTo(const std::string& path);
  // Gives the file up and removes the temporary file (any status but Committed).
  void Abort();

  AudioFormat Format() const { return format_; }
  Status GetStatus() const { return status_; }
  bool Usable() const { return status_ == Status::kWriting || status_ == Status::kFinished; }
  std::uint64_t AudioBytes() const { return audio_bytes_; }
  const std::string& TemporaryPath() const { return temp_path_; }

 private:
  bool AppendMp3(std::string_view pcm);
  bool FinishMp3();
  void GiveUp(Status status);

  AudioFormat format_;
  std::uint64_t max_wav_audio_;
  Status status_ = Status::kWriting;
  std::string temp_path_;
  FileDescriptor fd_;
  std::uint64_t audio_bytes_ = 0;
  std::unique_ptr<Mp3Encoder> encoder_;
  std::uint64_t info_frame_offset_ = 0;  // where LAME's placeholder frame starts: after the tag
  std::string odd_byte_;  // the first byte of a sample split between two pieces
  std::string encoded_;   // reused output buffer
};

}  // namespace velarn
