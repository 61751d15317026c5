// The Qt dialogs as a user meets them, offscreen: Qt's own texts in Chinese, filters shown
// once, the save proposing the kept name with the selected entry's extension, no completion
// list left after a dialog, and message box titles never cut.
#include "ui/qt/QtDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <atomic>
#include <functional>
#include <thread>

#include "reading/SaveRunEnd.h"
#include "base/WindowDefinition.h"
#include "ui/qt/QtTranslations.h"

namespace velarn {
namespace {

constexpr int kBoundMs = 5000;

// Qt's Chinese texts, installed once for the whole test program as the program does at start.
void InstallChinese() {
  static QTranslator translator;
  static const bool installed = InstallChineseQtTranslations(*qApp, translator);
  ASSERT_TRUE(installed) << "qt6-translations-l10n missing";
}

// Runs `call` on a worker (as the synthesis worker calls the dialogs), and `act` on the GUI
// thread with the dialog of type W once it is shown; `act` closes it.
template <typename W, typename Result>
Result WithDialog(const std::function<Result()>& call, const std::function<void(W&)>& act) {
  Result result{};
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    result = call();
    returned = true;
  });
  bool acted = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<W*>(QApplication::activeModalWidget());
    if (dialog == nullptr || acted || !dialog->isVisible()) return;
    acted = true;
    act(*dialog);
  });
  poll.start(20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return returned.load(); }, kBoundMs));
  worker.join();
  return result;
}

QString ButtonText(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
  auto* box = dialog.findChild<QDialogButtonBox*>();
  return box != nullptr && box->button(which) != nullptr ? box->button(which)->text() : QString();
}

TEST(QtDialogsTest, MessageBoxesHaveChineseButtonsAndRoomForTheirTitle) {
  InstallChinese();
  QtDialogs dialogs;
  const Text title = "\xD7\xAA\xBB\xBB\xCA\xB1\xC7\xEB\xB2\xBB\xD2\xAA\xBD\xF8\xD0\xD0\xC6\xE4\xCB\xFB\xB2\xD9\xD7\xF7";
  QString yes, no;
  int width = 0, needed = 0;
  const MessageAnswer answer = WithDialog<QMessageBox, MessageAnswer>(
      [&] { return dialogs.ShowMessage("\xCA\xC7\xB7\xF1", title, MessageIcon::kInformation, MessageButtons::kYesNo); },
      [&](QMessageBox& box) {
        yes = box.button(QMessageBox::Yes)->text();
        no = box.button(QMessageBox::No)->text();
        QFont bold = box.font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100;
        width = box.width();
        box.button(QMessageBox::No)->click();
      });
  EXPECT_EQ(answer, MessageAnswer::kNo);
  EXPECT_TRUE(yes.contains(QString::fromUtf8("是"))) << yes.toStdString();
  EXPECT_TRUE(no.contains(QString::fromUtf8("否"))) << no.toStdString();
  EXPECT_GE(width, needed);  // the title and the title bar's buttons fit
}

TEST(QtDialogsTest, TheSaveProposesTheKeptNameWithTheSelectedEntrysExtension) {
  InstallChinese();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString notes = folder.filePath(QStringLiteral("notes.txt"));
  { QFile file(notes); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); }
  QtDialogs dialogs;

  // Open notes.txt by its path, typed, with the completion list showing as typing shows it.
  FileDialogSettings open;
  open.filter = Text(window::kTextFileFilter);
  open.default_extension = ".txt";
  QString open_button, filter_shown;
  const std::optional<FileChoice> opened = WithDialog<QFileDialog, std::optional<FileChoice>>(
      [&] { return dialogs.ChooseFile(open); },
      [&](QFileDialog& dialog) {
        open_button = ButtonText(dialog, QDialogButtonBox::Open);
        filter_shown = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(notes);
        for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
          completer->setCompletionPrefix(folder.path() + QStringLiteral("/n"));
          completer->complete();
        }
        QTest::keyClick(name, Qt::Key_Return);
      });
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->path, QFile::encodeName(notes).toStdString());
  EXPECT_TRUE(open_button.contains(QString::fromUtf8("打开"))) << open_button.toStdString();
  EXPECT_EQ(filter_shown, QString::fromUtf8("文本文件（*.txt）"));  // its description once
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no completion list left to eat a click

  // Save: notes.mp3 is proposed; the WAV entry makes it notes.wav and is reported.
  FileDialogSettings save;
  save.kind = FileDialogKind::kSave;
  save.filter = Text(kAudioFileFilter);
  save.default_extension = ".mp3";
  save.initial_directory = QFile::encodeName(folder.path()).toStdString();
  QString proposed, after_switch, save_button, cancel_button;
  QStringList entries;
  const std::optional<FileChoice> saved = WithDialog<QFileDialog, std::optional<FileChoice>>(
      [&] { return dialogs.ChooseFile(save); },
      [&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        proposed = name->text();
        save_button = ButtonText(dialog, QDialogButtonBox::Save);
        cancel_button = ButtonText(dialog, QDialogButtonBox::Cancel);
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; i < types->count(); ++i) entries << types->itemText(i);
        QTest::keyClick(types, Qt::Key_Down);  // the user picks the WAV entry
        after_switch = name->text();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
      });
  EXPECT_EQ(proposed, QStringLiteral("notes.mp3"));
  EXPECT_EQ(after_switch, QStringLiteral("notes.wav"));
  EXPECT_EQ(entries, (QStringList{QString::fromUtf8("音频文件（*.mp3）"), QString::fromUtf8("WAV 音频（*.wav）")}));
  EXPECT_TRUE(save_button.contains(QString::fromUtf8("保存"))) << save_button.toStdString();
  EXPECT_TRUE(cancel_button.contains(QString::fromUtf8("取消"))) << cancel_button.toStdString();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->path, QFile::encodeName(folder.filePath(QStringLiteral("notes.wav"))).toStdString());
  EXPECT_EQ(saved->filter_entry, 1u);
}

TEST(QtDialogsTest, NamesTakeTheEntrysExtension) {
  EXPECT_EQ(QtDialogs::WithSuffix("notes.txt", "mp3"), "notes.mp3");
  EXPECT_EQ(QtDialogs::WithSuffix("my.notes.txt", "mp3"), "my.notes.mp3");
  EXPECT_EQ(QtDialogs::WithSuffix("notes", "mp3"), "notes.mp3");
  EXPECT_EQ(QtDialogs::WithSuffix("", "mp3"), "");
  EXPECT_EQ(QtDialogs::FilterSuffix(QString::fromUtf8("WAV 音频（*.wav） (*.wav)")), "wav");
  EXPECT_EQ(QtDialogs::FilterSuffix("all (*)"), "");
}

}  // namespace
}  // namespace velarn
