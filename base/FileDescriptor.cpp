/*
 * Owns one descriptor at a time: moving hands it over and leaves the source at -1, and
 * reassignment or destruction closes any held one.
 */
#include "base/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace velarn {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) close(fd_);
}

int FileDescriptor::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

bool FileDescriptor::Close() {
  // Releasing first leaves the object empty even when close fails, so it is never closed twice.
  const int fd = Release();
  return fd < 0 || close(fd) == 0;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace velarn
