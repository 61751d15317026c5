// An owned file descriptor and a complete write.
#pragma once

#include <string_view>

namespace velarn {

// An open file descriptor, closed on scope exit.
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
  int Release();
  // Closes now; false when close reports an error (a delayed write error among them).
  bool Close();
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Writes all of `data` to `fd`; false on any error (a full disk among them).
bool WriteAll(int fd, std::string_view data);

}  // namespace velarn
