// An open file descriptor (a file or a socket), closed on scope exit, and the one loop that
// writes a whole buffer to one.
#pragma once

#include <string_view>

namespace velarn {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return fd_; }
  // Gives the descriptor up without closing it.
  int Release();
  // Closes now; false when close reported an error (a write that did not make it to disk).
  bool Close();
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Writes all of `data` to `fd`, again after an interrupted write; false on any error (a full
// disk among them).
bool WriteAll(int fd, std::string_view data);

}  // namespace velarn
