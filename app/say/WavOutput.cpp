/*
 * Writes a 16-bit mono PCM WAV file in three steps that must come in order. Open creates a
 * temporary file beside the target and writes a placeholder header. Append streams samples after
 * it while counting their bytes. Commit rewrites the header with the final count and renames the
 * file into place. Until Commit succeeds, the destructor closes and deletes the temporary file.
 */
#include "app/say/WavOutput.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velarn::say {

namespace {

// Lowest byte first: 32000 with 4 bytes gives 00 7D 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool WriteAllBytes(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, so the loop cannot spin forever.
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

// The RIFF size is the file length less 8, so 36 plus the data; the byte rate is two bytes a
// sample, 32000 at 16 kHz.
std::string WavHeader(std::size_t dataBytes, int sampleRate) {
  const auto data = static_cast<std::uint32_t>(dataBytes);
  std::string h = "RIFF";
  PutLittleEndian(h, 36 + data, 4);
  h += "WAVEfmt ";
  PutLittleEndian(h, 16, 4);
  PutLittleEndian(h, 1, 2);  // PCM
  PutLittleEndian(h, 1, 2);  // mono
  PutLittleEndian(h, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(h, static_cast<std::uint32_t>(sampleRate) * 2, 4);
  PutLittleEndian(h, 2, 2);
  PutLittleEndian(h, 16, 2);
  h += "data";
  PutLittleEndian(h, data, 4);
  return h;
}

WavOutput::~WavOutput() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool WavOutput::Open(const std::string& path, std::string& error) {
  path_ = path;
  std::vector<char> name(path.begin(), path.end());
  const char suffix[] = ".part-XXXXXX";
  name.insert(name.end(), suffix, suffix + sizeof suffix);  // with the terminating zero
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  temporary_ = name.data();
  // mkstemp makes the file private; a WAV file gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd_, 0666 & ~mask);
  // Room for the header, written once the length is known.
  return WriteAllBytes(fd_, WavHeader(0, 16000)) || Failed(error, errno);
}

bool WavOutput::Failed(std::string& error, int code) {
  error = "cannot write " + path_ + ": " + std::strerror(code);
  return false;
}

// The size test subtracts from the limit rather than adding to dataBytes_, so the test itself
// cannot wrap.
bool WavOutput::Append(std::string_view pcm, std::string& error) {
  // A WAV file's sizes are 32-bit: longer speech (over 37 hours at 16 kHz) is refused whole.
  if (pcm.size() > 0xFFFFFFFFu - 36 - dataBytes_) {
    error = "cannot write " + path_ + ": the speech is too long for a WAV file";
    return false;
  }
  if (fd_ < 0 || !WriteAllBytes(fd_, pcm)) return Failed(error, fd_ < 0 ? EBADF : errno);
  dataBytes_ += pcm.size();
  return true;
}

bool WavOutput::Commit(int sampleRate, std::string& error) {
  if (fd_ < 0) return Failed(error, EBADF);
  if (::lseek(fd_, 0, SEEK_SET) != 0 || !WriteAllBytes(fd_, WavHeader(dataBytes_, sampleRate)) || ::fsync(fd_) != 0) {
    return Failed(error, errno);
  }
  const bool closed = ::close(fd_) == 0;
  // fd_ is cleared before the close result is checked, so the destructor never closes it a second
  // time.
  fd_ = -1;
  if (!closed) return Failed(error, errno);
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) return Failed(error, errno);
  // Cleared only after the rename, so the destructor leaves the renamed file alone but still
  // deletes the temporary one when any earlier step failed.
  temporary_.clear();
  return true;
}

}  // namespace velarn::say
