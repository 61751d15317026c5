// The end requests that come as signals: SIGTERM (a desktop session's logout, `kill`), SIGINT
// (Ctrl+C in a terminal) and SIGHUP (the terminal gone). The handler does nothing but wake
// the window thread through a pipe, which then runs the same shutdown as closing the window.
// A further end signal once the end has begun ends the process at once: the user insists.
#pragma once

namespace velarn {

// Installs the handlers and returns the pipe's read end, readable once a signal came (the
// caller watches it on the window thread). -1 when the pipe could not be made; the signals
// then keep their default action, which also ends the process.
int InstallEndSignals();

// Reads what the handlers wrote, so that the pipe stops being readable; the last signal's
// number, or 0 when nothing was there.
int TakeEndSignal(int read_fd);

// From now on any end signal ends the process at once (exit code 128 + the signal's number).
// Async-signal-safe.
void MarkEndStarted();

}  // namespace velarn
