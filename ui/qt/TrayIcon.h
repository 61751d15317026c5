// The tray icon of a program that works in the background: a menu to switch the clipboard
// watch, play or stop, show the window and quit, and a tooltip that says whether copies are
// read. Made only when the desktop has a tray; without one the program works as before.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

namespace velarn {

class ClipboardWatch;

struct TrayActions {
  std::function<void()> play_stop;    // the PlayButton's action
  std::function<void()> show_window;
  std::function<void()> quit;         // the close request
};

// The menu's captions and the tooltip's lines.
inline constexpr const char* kWatchCaption = "朗读复制的文字";
inline constexpr const char* kPlayStopCaption = "播放/停止";
inline constexpr const char* kShowWindowCaption = "显示窗口";
inline constexpr const char* kQuitCaption = "退出";

// The tooltip for the watch switched on or off, with `problem` (may be empty) on a second line.
QString TrayToolTip(bool watching, const QString& problem);

class TrayIcon final : public QObject {
  Q_OBJECT
 public:
  // Nothing when the desktop has no tray.
  static std::unique_ptr<TrayIcon> CreateIfAvailable(ClipboardWatch& watch, TrayActions actions);
  TrayIcon(ClipboardWatch& watch, TrayActions actions);
  ~TrayIcon() override;

  // A line for the tooltip, such as the shortcut being taken by another program.
  void SetProblem(const QString& problem);

  QMenu& Menu() { return menu_; }

 private:
  void UpdateToolTip();

  ClipboardWatch& watch_;
  TrayActions actions_;
  QMenu menu_;
  QAction* watch_action_ = nullptr;
  QSystemTrayIcon icon_;
  QString problem_;
};

}  // namespace velarn
