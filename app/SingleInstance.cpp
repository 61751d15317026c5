/*
 * Keeps one program per user and display. TryTake takes an exclusive flock on a per-display lock
 * file, and the holder answers ShowRequests on a local socket. A later start uses
 * AskRunningInstanceToShow to send one request line and await the answer line within a deadline.
 * Both paths derive from the display name, with the socket going into a private runtime directory
 * when there is one.
 */
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace velarn {
namespace {

constexpr QByteArrayView kShowRequest = "show\n";
constexpr QByteArrayView kShowAnswer = "shown\n";

bool IsPrivateDirectory(const char* path) {
  struct stat info {};
  // Accepted only for an absolute path to a real directory, not a link, owned by the effective
  // user with no group or other permission bits; null or relative fails.
  return path != nullptr && path[0] == '/' && ::lstat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

}  // namespace

std::string DisplayKey(std::string_view display) {
  // The screen number after the display's does not make another display.
  const std::size_t colon = display.rfind(':');
  if (colon != std::string_view::npos) {
    const std::size_t dot = display.find('.', colon);
    // Only a dot after the last colon is cut: "host.lan:0.1" becomes "host.lan:0", and the host's
    // own dots stay.
    if (dot != std::string_view::npos) display = display.substr(0, dot);
  }
  if (display.starts_with(':')) display.remove_prefix(1);
  std::string key;
  for (const char c : display) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-';
    // Any other character becomes "_", so "host.lan:0" gives "host.lan_0", while ":0.0" gives "0".
    key += plain ? c : '_';
  }
  return key.empty() ? std::string("default") : key;
}

InstancePlaces PlacesFor(std::string_view display, const std::string& engine_directory) {
  const std::string key = DisplayKey(display);
  InstancePlaces places;
  places.lock_path = engine_directory + "instance-" + key + ".lock";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string socket_directory =
      IsPrivateDirectory(runtime) ? std::string(runtime) + "/" : engine_directory;
  places.socket_path = QString::fromStdString(socket_directory + "velarn-" + key + ".socket");
  return places;
}

std::optional<InstanceLock> InstanceLock::TryTake(const std::string& path, bool* failed) {
  if (failed != nullptr) *failed = false;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (failed != nullptr) *failed = true;
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // A lock held by another process is a plain refusal; any other flock error counts as failure.
    if (failed != nullptr) *failed = errno != EWOULDBLOCK;
    ::close(fd);
    return std::nullopt;
  }
  return InstanceLock(fd);
}

bool AskRunningInstanceToShow(const QString& socket_path, std::chrono::milliseconds bound) {
  const QDeadlineTimer deadline(bound.count());
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(socket_path);
    // Each wait gets what is left of the deadline, at least 1 ms, since Qt reads -1 as no time
    // limit.
    if (socket.waitForConnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
      socket.write(kShowRequest.data(), kShowRequest.size());
      QByteArray answer;
      while (!answer.contains('\n') && !deadline.hasExpired() &&
             socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
        answer += socket.readAll();
      }
      // Reading stops at the first newline or the deadline; anything but exactly the answer line,
      // a partial one included, is false, and a connected attempt is never retried.
      return answer == kShowAnswer;
    }
    // The first program holds the lock but does not listen yet: it is starting.
    QThread::msleep(50);
  }
  return false;
}

ShowRequests::ShowRequests(const QString& socket_path, std::function<void()> on_show)
    : on_show_(std::move(on_show)) {
  // Only the same user may connect to the socket.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // The lock is ours: a socket file still there is a killed run's.
  QLocalServer::removeServer(socket_path);
  server_.listen(socket_path);
  connect(&server_, &QLocalServer::newConnection, this, &ShowRequests::OnConnection);
}

void ShowRequests::OnConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > 64) socket->abort();  // no request is that long
        return;
      }
      // A complete line is read up to 64 bytes; a line that is not exactly the request closes the
      // connection without calling on_show_.
      const QByteArray line = socket->readLine(64);
      if (line == kShowRequest.toByteArray()) {
        on_show_();
        socket->write(kShowAnswer.data(), kShowAnswer.size());
        socket->flush();
      }
      socket->disconnectFromServer();
    });
  }
}

}  // namespace velarn
