/*
 * Builds the tray icon and its menu, and keeps the checkable watch item and the tooltip in step
 * with the ClipboardWatch. Toggling the item calls SetWatching, and the watch's watchingChanged
 * signal checks the item and rewrites the tooltip, so a change made on either side shows in both.
 * The play/stop, show-window and quit items, and a plain click on the icon, call the matching
 * TrayActions and skip any that are empty.
 */
#include "ui/qt/TrayIcon.h"

#include <QIcon>

#include "ui/qt/ClipboardWatch.h"

// Outside any namespace, as Qt's macro asks; the icons live in this static library, whose
// resources no one else would pull in.
static void InitTrayResources() { Q_INIT_RESOURCE(TrayIcon); }

namespace velarn {

QString TrayToolTip(bool watching, const QString& problem) {
  QString tip = watching ? QStringLiteral("Velarn 在线朗读：朗读复制的文字（开）")
                         : QStringLiteral("Velarn 在线朗读：不读复制的文字（关）");
  // An empty problem leaves a one-line tip; otherwise the problem follows on a second line.
  if (!problem.isEmpty()) tip += QLatin1Char('\n') + problem;
  return tip;
}

std::unique_ptr<TrayIcon> TrayIcon::CreateIfAvailable(ClipboardWatch& watch, TrayActions actions) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return nullptr;
  return std::make_unique<TrayIcon>(watch, std::move(actions));
}

TrayIcon::TrayIcon(ClipboardWatch& watch, TrayActions actions)
    : watch_(watch), actions_(std::move(actions)) {
  watch_action_ = menu_.addAction(QString::fromUtf8(kWatchCaption));
  watch_action_->setCheckable(true);
  // Set before the toggled connection is made, so this first setChecked does not call SetWatching
  // back.
  watch_action_->setChecked(watch_.Watching());
  connect(watch_action_, &QAction::toggled, this, [this](bool on) { watch_.SetWatching(on); });
  connect(&watch_, &ClipboardWatch::watchingChanged, this, [this](bool on) {
    // setChecked with the state the item already has emits no toggled, so this and the toggled
    // handler do not call each other without end.
    watch_action_->setChecked(on);
    UpdateToolTip();
  });
  connect(menu_.addAction(QString::fromUtf8(kPlayStopCaption)), &QAction::triggered, this,
          [this] { if (actions_.play_stop) actions_.play_stop(); });
  connect(menu_.addAction(QString::fromUtf8(kShowWindowCaption)), &QAction::triggered, this,
          [this] { if (actions_.show_window) actions_.show_window(); });
  connect(menu_.addAction(QString::fromUtf8(kQuitCaption)), &QAction::triggered, this,
          [this] { if (actions_.quit) actions_.quit(); });

  InitTrayResources();
  QIcon icon;
  // One image per size, so the tray can pick the one nearest its own size.
  for (const int size : {16, 32, 48, 64, 128}) {
    icon.addFile(QStringLiteral(":/velarn/velarn-%1.png").arg(size), QSize(size, size));
  }
  icon_.setIcon(icon);
  icon_.setContextMenu(&menu_);
  // A click on the icon itself shows the window, as in most tray programs.
  connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
    if (why == QSystemTrayIcon::Trigger && actions_.show_window) actions_.show_window();
  });
  UpdateToolTip();
  icon_.show();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::SetProblem(const QString& problem) {
  problem_ = problem;
  UpdateToolTip();
}

void TrayIcon::UpdateToolTip() { icon_.setToolTip(TrayToolTip(watch_.Watching(), problem_)); }

}  // namespace velarn
