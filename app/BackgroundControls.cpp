/*
 * Sets up the tray icon and, on X11 only, grabs a global key that toggles Play/Stop. Key presses
 * arrive on the shortcut's file descriptor, which a socket notifier watches on the GUI thread. A
 * failed grab is reported on standard error and, when a tray exists, in its problem text.
 */
#include "app/BackgroundControls.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace velarn {

std::string ChosenShortcut() {
  const char* chosen = std::getenv("VELARN_SHORTCUT");
  // An unset or empty variable counts as no choice and silently gives the default; only a set
  // value that ParseKeys rejects is reported.
  if (chosen == nullptr || *chosen == '\0') return GlobalShortcut::kDefaultName;
  if (GlobalShortcut::ParseKeys(chosen)) return chosen;
  std::fprintf(stderr, "velarn: VELARN_SHORTCUT=\"%s\" is no shortcut; %s is used\n", chosen,
               GlobalShortcut::kDefaultName);
  return GlobalShortcut::kDefaultName;
}

BackgroundControls::BackgroundControls(ClipboardWatch& watch, TrayActions actions)
    : actions_(actions), tray_(TrayIcon::CreateIfAvailable(watch, std::move(actions))) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) GrabShortcut();
}

void BackgroundControls::GrabShortcut() {
  shortcut_ = GlobalShortcut::Open();
  if (!shortcut_) return;
  const std::string name = ChosenShortcut();
  const GlobalShortcut::Grab grab = shortcut_->GrabKeys(*GlobalShortcut::ParseKeys(name));
  if (grab == GlobalShortcut::Grab::kGrabbed) {
    // The notifier exists only after a successful grab, so a failed grab leaves presses_ empty and
    // ReleaseShortcut has no notifier to drop.
    presses_.emplace(shortcut_->FileDescriptor(), QSocketNotifier::Read);
    QObject::connect(&*presses_, &QSocketNotifier::activated, [this] {
      for (int presses = shortcut_->TakePresses(); presses > 0; --presses) actions_.play_stop();
      // A broken connection stays readable: stop watching it rather than spin.
      if (shortcut_->Broken()) presses_->setEnabled(false);
    });
    return;
  }
  const bool taken = grab == GlobalShortcut::Grab::kTakenByAnother;
  std::fprintf(stderr, "velarn: the shortcut %s %s; Play/Stop works from the window\n",
               name.c_str(), taken ? "is taken by another program" : "could not be set up");
  if (tray_) {
    const QString keys = QString::fromStdString(name);
    tray_->SetProblem(taken ? QStringLiteral("快捷键 %1 已被其他程序占用").arg(keys)
                            : QStringLiteral("快捷键 %1 无法使用").arg(keys));
  }
}

void BackgroundControls::ReleaseShortcut() {
  presses_.reset();
  if (shortcut_) shortcut_->Release();
}

}  // namespace velarn
