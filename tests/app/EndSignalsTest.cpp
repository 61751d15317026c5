// The end signals, each in a child process of its own: the first one only wakes the window
// thread through the pipe; once the end has begun, any further one ends the process at once.
#include "app/EndSignals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace velarn {
namespace {

// Runs `child` in a forked process and returns its wait status.
template <typename F>
int InChild(F child) {
  const pid_t pid = ::fork();
  if (pid == 0) _exit(child());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

class EndSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(EndSignalsTest, TheFirstWakesThePipeAndASecondEndsAtOnce) {
  const int signal_number = GetParam();
  const int status = InChild([signal_number] {
    const int fd = InstallEndSignals();
    if (fd < 0) return 10;
    ::raise(signal_number);  // handled: the process goes on
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 5000) != 1) return 11;
    if (TakeEndSignal(fd) != signal_number) return 12;
    if (TakeEndSignal(fd) != 0) return 13;  // drained
    ::raise(signal_number);  // the end has begun: this one ends the process
    return 14;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + signal_number);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(EndSignalsStartedTest, AnEndSignalDuringTheCloseRequestsShutdownEndsAtOnce) {
  const int status = InChild([] {
    if (InstallEndSignals() < 0) return 10;
    MarkEndStarted();  // the window's close request is under way
    ::raise(SIGTERM);
    return 11;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

}  // namespace
}  // namespace velarn
