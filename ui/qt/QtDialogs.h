// The message box and the window's one file dialog on Qt. Callable from any thread: a worker's
// call runs on the GUI thread through a blocking queued call; on the GUI thread the dialog's
// own event loop keeps the window working.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <QObject>
#include <memory>

#include "base/Dialogs.h"

namespace velarn {

class QtDialogs final : public Dialogs {
 public:
  // On the GUI thread.
  QtDialogs();
  ~QtDialogs() override;

  MessageAnswer ShowMessage(const Text& text, const Text& title, MessageIcon icon,
                            MessageButtons buttons) override;
  std::optional<std::string> ShowFileDialog(const FileDialogSettings& settings) override;
  std::optional<FileChoice> ChooseFile(const FileDialogSettings& settings) override;

  // "desc|pattern|desc|pattern" (GBK) as Qt's name filters, "desc (pattern)". The dialog
  // shows the descriptions alone: ours name their patterns already.
  static QStringList NameFilters(const Text& filter);
  // The file name `name` with the extension `suffix` (no dot) in place of its own.
  static QString WithSuffix(const QString& name, const QString& suffix);
  // The extension a name filter's first pattern gives ("wav" for "... (*.wav)"), or empty.
  static QString FilterSuffix(const QString& name_filter);

 private:
  template <typename F>
  auto OnGuiThread(F&& f);
  QFileDialog& FileDialog();
  // A save dialog's new filter entry: its extension becomes the default and replaces the one
  // of the name typed so far when that is another entry's.
  void FollowSelectedFilter(const QString& name_filter);

  QObject gui_;  // lives on the GUI thread; the target of the queued calls
  std::unique_ptr<QFileDialog> file_dialog_;
  QString confirmed_file_;  // the file name persists between uses, changed only on confirm
};

}  // namespace velarn
