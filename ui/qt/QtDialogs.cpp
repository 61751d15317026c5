#include "ui/qt/QtDialogs.h"

#include <unistd.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QThread>

#include "ui/qt/QtText.h"

namespace velarn {
namespace {

// Room a title bar takes besides its title: the window icon and three buttons, with margins.
constexpr int kTitleBarExtras = 140;

// A completion list left open after its dialog closed would take the next click anywhere.
void CloseCompletionLists(QFileDialog& dialog) {
  for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
    if (QAbstractItemView* list = completer->popup(); list != nullptr && list->isVisible()) list->hide();
  }
}

// A window manager cuts a title wider than its window: the box is made wide enough for its
// title in a bold title-bar font, beside the title bar's icon and buttons.
void KeepTitleWhole(QMessageBox& box) {
  QFont title_font = box.font();
  title_font.setBold(true);
  title_font.setPointSizeF(title_font.pointSizeF() * 1.25);
  const int width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  // The message label sets the box's width; its object name is Qt's.
  box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(width));
}

// The entry of `filters` the dialog reports as selected: with the details hidden it may report
// the description alone. The first entry when none matches.
std::size_t FilterEntry(const QStringList& filters, const QString& selected) {
  for (qsizetype i = 0; i < filters.size(); ++i) {
    if (filters[i] == selected || filters[i].startsWith(selected + QStringLiteral(" ("))) {
      return static_cast<std::size_t>(i);
    }
  }
  return 0;
}

}  // namespace

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

template <typename F>
auto QtDialogs::OnGuiThread(F&& f) {
  using Result = decltype(f());
  if (QThread::currentThread() == gui_.thread()) return f();
  Result result{};
  // The GUI thread never waits for a worker, so this cannot deadlock; it runs the call at its
  // next event dispatch, also inside a handler's wait.
  QMetaObject::invokeMethod(&gui_, [&] { result = f(); }, Qt::BlockingQueuedConnection);
  return result;
}

MessageAnswer QtDialogs::ShowMessage(const Text& text, const Text& title, MessageIcon icon,
                                     MessageButtons buttons) {
  return OnGuiThread([&] {
    QMessageBox box(icon == MessageIcon::kError ? QMessageBox::Critical : QMessageBox::Information,
                    ToQString(title), ToQString(text),
                    buttons == MessageButtons::kYesNo ? QMessageBox::Yes | QMessageBox::No
                                                      : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    KeepTitleWhole(box);
    const int answer = box.exec();
    if (buttons == MessageButtons::kOk) return MessageAnswer::kOk;
    return answer == QMessageBox::Yes ? MessageAnswer::kYes : MessageAnswer::kNo;
  });
}

QStringList QtDialogs::NameFilters(const Text& filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + QStringLiteral(" (") + parts[i + 1].split(QLatin1Char(';')).join(' ') +
                   QLatin1Char(')');
  }
  if (filters.isEmpty()) filters << QStringLiteral("(*)");
  return filters;
}

QString QtDialogs::WithSuffix(const QString& name, const QString& suffix) {
  if (name.isEmpty() || suffix.isEmpty()) return name;
  const QFileInfo info(name);
  const QString base = info.suffix().isEmpty() ? name : info.completeBaseName();
  return base + QLatin1Char('.') + suffix;
}

QString QtDialogs::FilterSuffix(const QString& name_filter) {
  const qsizetype open = name_filter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = name_filter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return {};
  const QString first = name_filter.mid(open + 1, close - open - 1).section(QLatin1Char(' '), 0, 0);
  const QString suffix = first.mid(2);
  if (!first.startsWith(QStringLiteral("*.")) || suffix.isEmpty() || suffix.contains(QLatin1Char('*')) ||
      suffix.contains(QLatin1Char('?'))) {
    return {};
  }
  return suffix;
}

QFileDialog& QtDialogs::FileDialog() {
  if (!file_dialog_) {
    file_dialog_ = std::make_unique<QFileDialog>();
    // Qt's own dialog: the same on every desktop, and one object that keeps its state.
    file_dialog_->setOption(QFileDialog::DontUseNativeDialog);
    file_dialog_->setOption(QFileDialog::HideNameFilterDetails);
    file_dialog_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(file_dialog_.get(), &QFileDialog::filterSelected, &gui_,
                     [this](const QString& name_filter) { FollowSelectedFilter(name_filter); });
  }
  return *file_dialog_;
}

void QtDialogs::FollowSelectedFilter(const QString& name_filter) {
  QFileDialog& dialog = *file_dialog_;
  const QString suffix = FilterSuffix(name_filter);
  if (dialog.acceptMode() != QFileDialog::AcceptSave || suffix.isEmpty()) return;
  dialog.setDefaultSuffix(suffix);
  // WORKAROUND: QFileDialog has no accessor for the name being typed; its line edit is the
  // only one named so.
  auto* name_edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (name_edit == nullptr) return;
  const QString typed_suffix = QFileInfo(name_edit->text()).suffix();
  if (typed_suffix.isEmpty()) return;  // the default suffix will be added
  for (const QString& other : dialog.nameFilters()) {
    if (FilterSuffix(other).compare(typed_suffix, Qt::CaseInsensitive) == 0) {
      name_edit->setText(WithSuffix(name_edit->text(), suffix));
      return;
    }
  }
}

std::optional<std::string> QtDialogs::ShowFileDialog(const FileDialogSettings& settings) {
  std::optional<FileChoice> choice = ChooseFile(settings);
  if (!choice) return std::nullopt;
  return std::move(choice->path);
}

std::optional<FileChoice> QtDialogs::ChooseFile(const FileDialogSettings& settings) {
  return OnGuiThread([&]() -> std::optional<FileChoice> {
    QFileDialog& dialog = FileDialog();
    const bool save = settings.kind == FileDialogKind::kSave;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(settings.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.constFirst());
    QString suffix = QString::fromStdString(settings.default_extension);
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!settings.initial_directory.empty()) {
      dialog.setDirectory(QFile::decodeName(settings.initial_directory.c_str()));
    }
    // A save proposes the name kept from the last use with the extension it will be saved
    // with: notes.txt, opened last, is offered as notes.mp3, never as itself.
    dialog.selectFile(save ? WithSuffix(confirmed_file_, suffix) : confirmed_file_);
    const int result = dialog.exec();
    CloseCompletionLists(dialog);
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    const QFileInfo info(chosen);
    confirmed_file_ = info.fileName();
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    (void)::chdir(folder.constData());  // the chosen folder becomes the current directory
    return FileChoice{QFile::encodeName(chosen).toStdString(),
                      FilterEntry(filters, dialog.selectedNameFilter())};
  });
}

}  // namespace velarn
