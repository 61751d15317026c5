// One program per user and display. The first start holds a lock file in the engine
// directory and listens on a local socket; a later start finds the lock taken, asks the first
// through the socket to show and raise its window, and ends without deploying or touching
// anything.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "base/FileDescriptor.h"

namespace velarn {

// Where the lock and the socket of one display's program live.
struct InstancePlaces {
  std::string lock_path;  // in the engine directory
  QString socket_path;    // in $XDG_RUNTIME_DIR when it is usable, else in the engine directory
};

// The display's name made fit for a file name: ":0.0" and ":0" are one display ("0").
std::string DisplayKey(std::string_view display);

InstancePlaces PlacesFor(std::string_view display, const std::string& engine_directory);

// The lock that makes this process the display's one program; released when it goes (or the
// process ends, however it ends).
class InstanceLock {
 public:
  // Nothing when another process holds it, or it cannot be made (see `failed`).
  static std::optional<InstanceLock> TryTake(const std::string& path, bool* failed = nullptr);

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  FileDescriptor fd_;
};

// Asks the program listening at `socket_path` to show its window; true once it said it will.
// Tries again within `bound` while the first program is still starting.
bool AskRunningInstanceToShow(const QString& socket_path, std::chrono::milliseconds bound);

// The first program's side: every request that arrives runs `on_show` on the window thread.
class ShowRequests final : public QObject {
  Q_OBJECT
 public:
  ShowRequests(const QString& socket_path, std::function<void()> on_show);
  bool Listening() const { return server_.isListening(); }

 private:
  void OnConnection();

  QLocalServer server_;
  std::function<void()> on_show_;
};

}  // namespace velarn
