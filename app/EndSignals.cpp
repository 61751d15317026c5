#include "app/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace velarn {
namespace {

// A signal handler reaches only what is static: the pipe's write end and whether the end has
// begun. Both are set once before the handlers go in, or are lock-free atomics.
std::atomic<int> end_pipe_write{-1};
std::atomic<bool> end_started{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnEndSignal(int signal_number) {
  if (end_started.exchange(true)) _exit(128 + signal_number);
  const int saved_errno = errno;
  const char byte = static_cast<char>(signal_number);
  (void)::write(end_pipe_write.load(), &byte, 1);
  errno = saved_errno;
}

}  // namespace

int InstallEndSignals() {
  int fds[2] = {-1, -1};
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  end_pipe_write.store(fds[1]);
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  for (const int s : kEndSignals) sigaddset(&action.sa_mask, s);  // one handler at a time
  action.sa_flags = SA_RESTART;
  for (const int s : kEndSignals) ::sigaction(s, &action, nullptr);
  return fds[0];
}

int TakeEndSignal(int read_fd) {
  int last = 0;
  char byte = 0;
  while (::read(read_fd, &byte, 1) == 1) last = static_cast<unsigned char>(byte);
  return last;
}

void MarkEndStarted() { end_started.store(true); }

}  // namespace velarn
