// What a program working in the background offers besides its window: the tray icon (when the
// desktop has a tray) and the global shortcut for Play/Stop. A shortcut that cannot be had is
// told in one line on standard error and in the tray's tooltip; nothing else changes.
#pragma once

#include <QSocketNotifier>
#include <memory>
#include <optional>
#include <string>

#include "ui/qt/TrayIcon.h"
#include "ui/x11/GlobalShortcut.h"

namespace velarn {

class ClipboardWatch;

// The shortcut's keys: VELARN_SHORTCUT when it names a shortcut (else a line on standard
// error says so), or Ctrl+Alt+S.
std::string ChosenShortcut();

class BackgroundControls {
 public:
  // On the GUI thread, once the window is up. The shortcut only on X11.
  BackgroundControls(ClipboardWatch& watch, TrayActions actions);
  BackgroundControls(const BackgroundControls&) = delete;
  BackgroundControls& operator=(const BackgroundControls&) = delete;

  // Gives the shortcut's key back now, before the process ends.
  void ReleaseShortcut();

 private:
  void GrabShortcut();

  TrayActions actions_;
  std::unique_ptr<TrayIcon> tray_;
  std::optional<GlobalShortcut> shortcut_;
  std::optional<QSocketNotifier> presses_;
};

}  // namespace velarn
