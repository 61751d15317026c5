/*
 * Writes one audio file through a private temporary file that takes its final name only once
 * complete. A WAV gets a zero-size header first, and Finish rewrites it at offset 0 once the audio
 * size is known. An MP3 gets the ID3v2 tag, then LAME's frames, and Finish writes the information
 * frame over LAME's placeholder right after the tag. Calls go Append, Finish, CommitTo; GiveUp
 * removes the temporary file and sets a final status, and the destructor aborts anything not
 * committed.
 */
#include "files/AudioFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files/Mp3Encoder.h"
#include "clip/ClipFormat.h"

namespace velarn {
namespace {

// Only ASCII letters are folded, so bytes of multibyte UTF-8 pass through unchanged.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `upper_suffix` in capitals.
bool EndsWithIgnoringCase(std::string_view text, std::string_view upper_suffix) {
  if (text.size() < upper_suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - upper_suffix.size());
  return std::equal(tail.begin(), tail.end(), upper_suffix.begin(),
                    [](char a, char b) { return AsciiUpper(a) == b; });
}

bool PwriteAll(int fd, std::string_view data, off_t offset) {
  while (!data.empty()) {
    const ssize_t n = pwrite(fd, data.data(), data.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes ends with false instead of retrying forever.
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

// The mode a newly created file gets: mkostemp makes its files 0600.
bool GiveNewFileMode(int fd) {
  // umask can only be read by setting it, so it is set to 0 and restored at once. With a mask of
  // 022 the file becomes 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return fchmod(fd, 0666 & ~mask) == 0;
}

// Copies the whole of `from` (read from its start) to `to`.
bool CopyContents(int from, int to) {
  // pread at an explicit offset, so the source's file position, left at its end by the writes,
  // does not matter.
  std::vector<char> buffer(1 << 20);
  for (off_t offset = 0;;) {
    const ssize_t n = pread(from, buffer.data(), buffer.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return false;
    offset += n;
  }
}

// A new file named `pattern` with its XXXXXX replaced; the pattern then holds its name.
FileDescriptor CreateUnique(std::string& pattern) {
  // mkostemp rewrites the pattern's XXXXXX in place, which is why `pattern` is taken by non-const
  // reference.
  return FileDescriptor(mkostemp(pattern.data(), O_CLOEXEC));
}

}  // namespace

AudioFormat FormatForName(std::string_view path, AudioFormat otherwise) {
  if (EndsWithIgnoringCase(path, ".MP3")) return AudioFormat::kMp3;
  if (EndsWithIgnoringCase(path, ".WAV")) return AudioFormat::kWav;
  return otherwise;
}

std::string_view ExtensionOf(AudioFormat format) {
  return format == AudioFormat::kMp3 ? ".mp3" : ".wav";
}

AudioFileWriter::AudioFileWriter(AudioFormat format, const std::string& temp_directory,
                                 std::string_view title, std::uint64_t max_wav_audio)
    : format_(format), max_wav_audio_(max_wav_audio) {
  if (temp_directory.empty()) {  // no private temporary directory: nowhere to write
    status_ = Status::kFailed;
    return;
  }
  temp_path_ = temp_directory;
  // Ensures a slash, so that "/tmp" and "/tmp/" give the same path.
  if (!temp_path_.ends_with('/')) temp_path_ += '/';
  temp_path_ += "velarn-save-XXXXXX";
  fd_ = CreateUnique(temp_path_);
  if (!fd_) {
    temp_path_.clear();
    status_ = Status::kFailed;
    return;
  }
  if (format_ == AudioFormat::kWav) {
    // The sizes are known at the end: the header is written again then.
    if (!WriteAll(fd_.Get(), ClipHeader(0))) GiveUp(Status::kFailed);
    return;
  }
  encoder_ = std::make_unique<Mp3Encoder>();
  const std::string tag = Id3v2TitleTag(title);
  // The placeholder frame starts right after the tag; with an empty title the tag is empty and the
  // offset is 0.
  info_frame_offset_ = tag.size();
  if (!encoder_->Ok() || !WriteAll(fd_.Get(), tag)) GiveUp(Status::kFailed);
}

AudioFileWriter::~AudioFileWriter() { Abort(); }

bool AudioFileWriter::Append(std::string_view pcm) {
  if (status_ != Status::kWriting) return false;
  if (format_ == AudioFormat::kWav) {
    // Checked before anything of the piece is written: with 90 bytes held, a 20-byte piece and a
    // limit of 100, 110 > 100 gives kTooLong.
    if (audio_bytes_ + pcm.size() > max_wav_audio_) {
      GiveUp(Status::kTooLong);
      return false;
    }
    audio_bytes_ += pcm.size();
    if (!WriteAll(fd_.Get(), pcm)) GiveUp(Status::kFailed);
    return status_ == Status::kWriting;
  }
  // For MP3, audio_bytes_ counts the PCM bytes taken in, not the encoded size.
  audio_bytes_ += pcm.size();
  if (!AppendMp3(pcm)) GiveUp(Status::kFailed);
  return status_ == Status::kWriting;
}

bool AudioFileWriter::AppendMp3(std::string_view pcm) {
  std::vector<std::int16_t> samples;
  samples.reserve((odd_byte_.size() + pcm.size()) / 2);
  auto take = [&](unsigned char low, unsigned char high) {
    samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8))));
  };
  std::size_t i = 0;
  // A byte left from the previous piece is the low byte and this piece's first byte the high one.
  // Pieces "ABC" then "DE" give AB, keep C, then give CD and keep E.
  if (!odd_byte_.empty() && !pcm.empty()) {
    take(static_cast<unsigned char>(odd_byte_[0]), static_cast<unsigned char>(pcm[0]));
    odd_byte_.clear();
    i = 1;
  }
  for (; i + 1 < pcm.size(); i += 2) {
    take(static_cast<unsigned char>(pcm[i]), static_cast<unsigned char>(pcm[i + 1]));
  }
  if (i < pcm.size()) odd_byte_.assign(1, pcm[i]);
  // Cleared before each use, so only this piece's frames are written.
  encoded_.clear();
  return encoder_->Encode(samples, encoded_) && WriteAll(fd_.Get(), encoded_);
}

bool AudioFileWriter::FinishMp3() {
  encoded_.clear();
  // A last half sample is dropped: it is no sound.
  if (!encoder_->Flush(encoded_) || !WriteAll(fd_.Get(), encoded_)) return false;
  const std::string info = encoder_->InfoFrame();
  // An empty information frame leaves nothing to patch and still counts as success.
  return info.empty() || PwriteAll(fd_.Get(), info, static_cast<off_t>(info_frame_offset_));
}

bool AudioFileWriter::Finish() {
  if (status_ != Status::kWriting) return false;
  const bool done = format_ == AudioFormat::kWav
                        ? PwriteAll(fd_.Get(), ClipHeader(static_cast<std::uint32_t>(audio_bytes_)), 0)
                        : FinishMp3();
  if (!done) {
    GiveUp(Status::kFailed);
    return false;
  }
  // The descriptor stays open: CommitTo still needs it to sync and, across file systems, to copy.
  encoder_.reset();
  status_ = Status::kFinished;
  return true;
}

bool AudioFileWriter::CommitTo(const std::string& path) {
  if (status_ != Status::kFinished) return false;
  // Mode and data are settled before the rename, so the name appears only with complete contents.
  if (!GiveNewFileMode(fd_.Get()) || fsync(fd_.Get()) != 0) {
    GiveUp(Status::kFailed);
    return false;
  }
  if (rename(temp_path_.c_str(), path.c_str()) == 0) {
    temp_path_.clear();
    fd_.Close();
    status_ = Status::kCommitted;
    return true;
  }
  // EXDEV means the temporary directory is on another file system; any other rename error fails.
  if (errno != EXDEV) {
    GiveUp(Status::kFailed);
    return false;
  }
  // Another file system: one copy beside the target, complete before it takes the name.
  std::string beside = path + ".velarn-XXXXXX";
  FileDescriptor copy = CreateUnique(beside);
  if (!copy) {
    GiveUp(Status::kFailed);
    return false;
  }
  // The chain stops at the first failure; Close is checked because a delayed write error may
  // surface only there.
  const bool copied = GiveNewFileMode(copy.Get()) && CopyContents(fd_.Get(), copy.Get()) &&
                      fsync(copy.Get()) == 0 && copy.Close() &&
                      rename(beside.c_str(), path.c_str()) == 0;
  if (!copied) {
    unlink(beside.c_str());
    GiveUp(Status::kFailed);
    return false;
  }
  // Removes the temporary file and closes its descriptor, with Committed as the final status.
  GiveUp(Status::kCommitted);
  return true;
}

void AudioFileWriter::Abort() {
  if (status_ == Status::kCommitted || status_ == Status::kAborted) return;
  // TooLong and Failed keep their status; GiveUp finds nothing left to remove then.
  GiveUp(status_ == Status::kWriting || status_ == Status::kFinished ? Status::kAborted : status_);
}

void AudioFileWriter::GiveUp(Status status) {
  // The path is cleared so that a later call cannot unlink a name since reused by another file.
  if (!temp_path_.empty()) unlink(temp_path_.c_str());
  temp_path_.clear();
  fd_ = FileDescriptor();
  encoder_.reset();
  status_ = status;
}

}  // namespace velarn
