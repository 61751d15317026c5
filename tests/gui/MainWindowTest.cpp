// The Qt window over the shared model, offscreen: the state right after start-up, the
// Play/Stop cycle, typing and focus during reading, Esc, the clipboard and the event pump.
#include "ui/qt/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <thread>

#include "reading/PlayControl.h"
#include "base/WindowDefinition.h"
#include "tests/support/ReaderRig.h"
#include "ui/qt/ClipboardWatch.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtEventPump.h"
#include "ui/qt/QtText.h"
#include "ui/qt/QtView.h"

namespace velarn {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

const Text kHello = "\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7";  // 你好，世界
constexpr int kBoundMs = 5000;


// Member order matters: `view_` is built last, in the constructor body, from `t_.context`,
// `window_` and `handlers_`. Members are destroyed in reverse order, so the view goes before the
// window and handlers it was given.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    t_.waits.AttachWindowThread(pump_);
    // Esc must reach this handler exactly once. It is set before the view is built from
    // `handlers_`.
    handlers_.close_requested = [this] { ++closes_; };
    view_ = std::make_unique<QtView>(t_.context, window_, handlers_);
  }
  // Shown and active, as after start-up with the user at the window.
  void Show() {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    window_.TextBox()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.TextBox()->hasFocus(); }, kBoundMs));
  }
  // `qWaitFor` keeps processing Qt events between polls of the shared state. It returns false once
  // `kBoundMs` passes, so callers wrap it in ASSERT.
  bool Until(const std::function<bool(const SharedFields&)>& done) {
    return QTest::qWaitFor([&] { return t_.state.Read(done); }, kBoundMs);
  }
  void ClickPlay() { QTest::mouseClick(window_.PlayButton(), Qt::LeftButton); }

  test::ReaderRig t_;
  QtEventPump pump_;
  WindowHandlers handlers_;
  int closes_ = 0;
  MainWindow window_;
  std::unique_ptr<QtView> view_;
};

// The fixture never shows the window, so this checks the state right after construction. It also
// checks a fixed size, a minimise button only and no stay-on-top flag.
TEST_F(MainWindowTest, StartsHiddenWithTheControlsOfTheWindowDefinition) {
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(window_.windowTitle(), QString::fromUtf8("Velarn在线朗读 by orvik"));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());  // fixed
  const Qt::WindowFlags flags = window_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));

  struct Expected {
    QWidget* widget;
    window::Geometry geometry;
    QString text;
    bool tab_stop;
  };
  // Each row pairs a widget with its geometry from the window definition, its initial text and
  // whether Tab can reach it. Only the speed box, the Play button and the text box are tab stops.
  const Expected controls[] = {
      {window_.SpeedBox(), window::kSpeedBox, "99", true},
      {window_.SpeedLabel(), window::kSpeedLabelBox, QString::fromUtf8("语速："), false},
      {window_.BrowseButton(), window::kBrowseButton, QString::fromUtf8("浏 览"), false},
      {window_.VoiceLabel(), window::kVoiceLabelBox, QString::fromUtf8("发音人："), false},
      {window_.VoiceList(), window::kVoiceList, QString::fromUtf8("一萍"), false},
      {window_.PlayButton(), window::kPlayButton, QString::fromUtf8("播 放"), true},
      {window_.SaveButton(), window::kSaveButton, QString::fromUtf8("保存语音"), false},
      {window_.TextBox(), window::kTextBox, QString::fromUtf8("[复制文本开始朗读]"), true},
  };
  for (const Expected& c : controls) {
    SCOPED_TRACE(c.widget->metaObject()->className());
    const window::Geometry& g = c.geometry;
    EXPECT_EQ(c.widget->geometry(), QRect(g.left, g.top, g.width, g.height));
    EXPECT_TRUE(c.widget->isEnabled());
    // A tab stop is read from the TabFocus bit of the focus policy alone, so click focus does not
    // affect it.
    EXPECT_EQ((c.widget->focusPolicy() & Qt::TabFocus) != 0, c.tab_stop);
    QString text;
    // At most one of these casts succeeds for a given widget. A widget of none of these types
    // leaves `text` empty.
    if (auto* e = qobject_cast<QLineEdit*>(c.widget)) text = e->text();
    if (auto* l = qobject_cast<QLabel*>(c.widget)) text = l->text();
    if (auto* b = qobject_cast<QPushButton*>(c.widget)) text = b->text();
    if (auto* v = qobject_cast<QComboBox*>(c.widget)) text = v->currentText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(c.widget)) text = t->toPlainText();
    EXPECT_EQ(text, c.text);
    // Every control must lie wholly inside the window's client size.
    EXPECT_LE(g.left + g.width, window_.width());
    EXPECT_LE(g.top + g.height, window_.height());
  }
  ASSERT_EQ(window_.VoiceList()->count(), 4);
  EXPECT_EQ(window_.VoiceList()->itemText(3), QString::fromUtf8("楠楠"));
  EXPECT_EQ(window_.VoiceList()->currentIndex(), 0);
  EXPECT_TRUE(window_.VoiceList()->isEditable());
}

TEST_F(MainWindowTest, PlayStopCycleShowsCaptionsAndEnabledStates) {
  Show();
  t_.state.SetTextBoxText(kHello);
  ClickPlay();
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.synthesis_request == SynthesisRequest::kRequested; }));
  EXPECT_EQ(window_.PlayButton()->text(), QString::fromUtf8("停 止"));
  EXPECT_TRUE(window_.TextBox()->hasFocus());  // moved there before the caption changed

  // The player plays a clip; Stop cuts it and waits for its time with both buttons off.
  t_.state.SetClipPlaying(true);
  // Set only by the refresh that shows the window waiting out the cut clip.
  bool off_while_waiting = false;
  QMetaObject::Connection seen = QObject::connect(view_.get(), &QtView::refreshed, [&] {
    // Refreshes while Play is still enabled or no clip plays are ignored. The first one with Play
    // off and a clip playing checks that Save is also off and the caption is back to Play. It then
    // ends the clip 200 ms later so the wait can finish.
    if (window_.PlayButton()->isEnabled() || t_.state.ClipPlaying() == 0) return;
    off_while_waiting = !window_.SaveButton()->isEnabled() &&
                        window_.PlayButton()->text() == QString::fromUtf8("播 放");
    QTimer::singleShot(200, [&] { t_.state.SetClipPlaying(false); });
  });
  QTest::mouseClick(window_.PlayButton(), Qt::LeftButton);
  // Play comes back only after the clip stops, so this also bounds the whole stop sequence.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_.PlayButton()->isEnabled(); }, kBoundMs));
  QObject::disconnect(seen);
  EXPECT_TRUE(off_while_waiting);
  EXPECT_TRUE(window_.SaveButton()->isEnabled());
  EXPECT_EQ(window_.PlayButton()->text(), QString::fromUtf8("播 放"));
  // One stop of the sound, a stopped Play/Stop state and playback held at 1 until the next Play.
  EXPECT_EQ(t_.sound.recording.Stops(), 1u);
  EXPECT_EQ(t_.state.PlayButtonStop(), PlayStop::kStopped);
  EXPECT_EQ(t_.state.HoldPlayback(), 1);

  ClickPlay();  // resume
  // Play again releases the hold, taking `hold_playback` to 0.
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.hold_playback == 0; }));
  EXPECT_EQ(window_.PlayButton()->text(), QString::fromUtf8("停 止"));
}

TEST_F(MainWindowTest, TypingDuringReadingStopsAndResetsWithoutMovingTheCaret) {
  Show();
  t_.state.SetTextBoxText("abc");
  // A reading in progress, with a queued clip, set in one update.
  t_.state.Update([](SharedFields& f) {
    f.play_caption = PlayCaption::kStop;
    f.synthesis_request = SynthesisRequest::kRequested;
    f.clip_queue = {{"clip", "abc"}};
  });
  // A zero wait lets the view take in the new state before keys arrive.
  QTest::qWait(0);
  window_.TextBox()->moveCursor(QTextCursor::End);
  QTest::keyClicks(window_.TextBox(), "d");
  // A key press with no key code but text arrives the way an input method delivers a Han
  // character.
  QKeyEvent han(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("中"));
  QApplication::sendEvent(window_.TextBox(), &han);
  // Typing during a reading must drop the caption, the request and the queue together.
  ASSERT_TRUE(Until([](const SharedFields& f) {
    return f.play_caption == PlayCaption::kPlay && f.synthesis_request == SynthesisRequest::kNone &&
           f.clip_queue.empty();
  }));
  // The shared text holds both typed characters. The caret is at 5, the UTF-16 position after
  // "abcd中", so the reset did not move it to the start.
  EXPECT_EQ(t_.state.TextBoxText(), "abcd\xD6\xD0");
  EXPECT_EQ(window_.TextBox()->toPlainText(), QString::fromUtf8("abcd中"));
  EXPECT_EQ(window_.TextBox()->textCursor().position(), 5);
  EXPECT_EQ(t_.sound.recording.Stops(), 1u);
}

TEST_F(MainWindowTest, PlayWithAnEmptyTextShowsStopForASecond) {
  Show();
  t_.state.SetTextBoxText("");
  QString caption_during;
  // This timer can fire only if events are processed while the click's handler holds its second.
  // It records the caption shown during that hold.
  QTimer::singleShot(300, [&] { caption_during = window_.PlayButton()->text(); });
  const auto start = Clock::now();
  ClickPlay();
  EXPECT_GE(Clock::now() - start, milliseconds(900));  // the click's handler holds the second
  EXPECT_EQ(caption_during, QString::fromUtf8("停 止"));
  EXPECT_EQ(window_.PlayButton()->text(), QString::fromUtf8("播 放"));
  // An empty text never requests synthesis.
  EXPECT_EQ(t_.state.Synthesis(), SynthesisRequest::kNone);
}

TEST_F(MainWindowTest, TheFocusStaysInTextBoxWhileReading) {
  Show();
  t_.state.SetPlayCaption(PlayCaption::kStop);
  // While the caption reads Stop, clicking the speed box or pressing Tab sends the focus back to
  // the text box.
  QTest::mouseClick(window_.SpeedBox(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_.TextBox()->hasFocus(); }, kBoundMs));
  QTest::keyClick(window_.TextBox(), Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_.TextBox()->hasFocus(); }, kBoundMs));
  EXPECT_EQ(t_.state.Caption(), PlayCaption::kStop);

  t_.state.SetPlayCaption(PlayCaption::kPlay);
  QTest::mouseClick(window_.SpeedBox(), Qt::LeftButton);
  // This gives any refocusing time to happen, so the check below shows it did not.
  QTest::qWait(50);
  EXPECT_TRUE(window_.SpeedBox()->hasFocus());
}

TEST_F(MainWindowTest, EscClosesTheWindowThroughTheCloseHandler) {
  Show();
  QTest::keyClick(window_.TextBox(), Qt::Key_Escape);
  // Esc calls the close handler synchronously and hides the window.
  EXPECT_EQ(closes_, 1);
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(MainWindowTest, AChunkSelectionInGbkBytesSelectsTheRightCharacters) {
  Show();
  t_.state.SetTextBoxText("ab\xC4\xE3\xBA\xC3" "cd");  // ab你好cd
  // The selection is a byte start and length. Bytes 2 to 5 hold the two Han characters, so
  // characters 2 and 3 are selected.
  t_.state.SetTextBoxSelection({2, 4});                   // 你好
  QTest::qWait(0);
  EXPECT_EQ(window_.TextBox()->textCursor().selectedText(), QString::fromUtf8("你好"));
  // A start of -1 clears the selection. The caret lands at 6, the end of the six-character text.
  t_.state.SetTextBoxSelection({-1, 0});
  QTest::qWait(0);
  EXPECT_FALSE(window_.TextBox()->textCursor().hasSelection());
  EXPECT_EQ(window_.TextBox()->textCursor().position(), 6);
}

TEST_F(MainWindowTest, ChunksAfterWindowsLineBreaksAreSelectedWhereTheyAre) {
  // A file from Windows: the editor keeps each CR LF as one line break, so byte positions
  // after a few lines must not drift by one per line. A chunk may also end between CR and LF.
  Show();
  // Byte offsets: "ab" 0-1, CR LF 2-3, "cd" 4-5, CR LF 6-7, 你好 8-11, CR LF 12-13, CR LF 14-15,
  // "xy" 16-17, a lone CR 18, "z" 19.
  const Text text = "ab\r\ncd\r\n\xC4\xE3\xBA\xC3\r\n\r\nxy\rz";  // ...你好...
  t_.state.SetTextBoxText(text);
  struct Case {
    std::int64_t start, length;
    const char* selected;
  };
  // {12,1} ends between CR and LF and still selects the whole break as one U+2029. {13,3} starts
  // after the first break's CR and covers only the second break, again one separator. {0,4} is
  // "ab" plus one break. The lone CR at 18 counts as a break, so "z" sits at 19.
  for (const Case& c : {Case{8, 4, "你好"}, Case{16, 2, "xy"}, Case{19, 1, "z"},
                        Case{12, 1, "\u2029"}, Case{13, 3, "\u2029"}, Case{0, 4, "ab\u2029"}}) {
    t_.state.SetTextBoxSelection({c.start, c.length});
    QTest::qWait(0);
    EXPECT_EQ(window_.TextBox()->textCursor().selectedText(), QString::fromUtf8(c.selected))
        << c.start << "+" << c.length;
  }
}

TEST_F(MainWindowTest, ALongTextIsShownWithTheSelectionMadeWhileItLoaded) {
  Show();
  Text long_text;
  while (long_text.size() < 1024 * 1024) long_text += "ab\xC4\xE3\xBA\xC3" "cd\n";  // ab你好cd
  long_text += "\xCA\xC0\xBD\xE7";  // 世界, at the end
  t_.state.SetTextBoxText(long_text);
  // The last 4 bytes are the final two characters, selected before loading has finished.
  t_.state.SetTextBoxSelection({static_cast<std::int64_t>(long_text.size()) - 4, 4});
  // Read only while its document is built: keys would edit the text being replaced.
  EXPECT_TRUE(window_.TextBox()->isReadOnly());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window_.TextBox()->isReadOnly(); }, kBoundMs));
  // The loaded document must give back the exact bytes, every LF included.
  EXPECT_EQ(FromQString(window_.TextBox()->toPlainText()), long_text);
  EXPECT_EQ(window_.TextBox()->textCursor().selectedText(), QString::fromUtf8("世界"));

  // A short text written while a long one loads wins: the late document is dropped.
  t_.state.SetTextBoxText(long_text + long_text);
  t_.state.SetTextBoxText(kHello);
  // The short text is shown at once, so the box is editable again without waiting.
  EXPECT_FALSE(window_.TextBox()->isReadOnly());
  // 1.5 s gives a late long document time to arrive. The short text must still be what is shown.
  QTest::qWait(1500);
  EXPECT_EQ(window_.TextBox()->toPlainText(), QString::fromUtf8("你好，世界"));
}

TEST_F(MainWindowTest, AWorkerChangeReachesTheWidgetsThroughTheGuiThread) {
  // The state is changed off the GUI thread. The widgets must follow only through events run on
  // this thread.
  std::thread worker([&] {
    t_.state.SetPlayCaption(PlayCaption::kStop);
    t_.state.SetPlayEnabled(false);
  });
  worker.join();
  // `qWaitFor` runs the GUI thread's events, which is where the change reaches the button.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window_.PlayButton()->isEnabled(); }, kBoundMs));
  EXPECT_EQ(window_.PlayButton()->text(), QString::fromUtf8("停 止"));
}

TEST_F(MainWindowTest, ClipboardTextIsReadAloudAndAnImageChangesNothing) {
  Show();
  // Watching is on from construction. Copying text sets it as the text box text and requests a
  // reading.
  ClipboardWatch watch(t_.context);
  QGuiApplication::clipboard()->setText(QString::fromUtf8("你好，世界"));
  ASSERT_TRUE(Until([](const SharedFields& f) { return f.synthesis_request == SynthesisRequest::kRequested; }));
  EXPECT_EQ(t_.state.TextBoxText(), kHello);
  EXPECT_EQ(window_.TextBox()->toPlainText(), QString::fromUtf8("你好，世界"));
  EXPECT_EQ(window_.PlayButton()->text(), QString::fromUtf8("停 止"));

  const std::uint64_t serial = t_.state.ViewSnapshot().text_box_serial;
  // `setMimeData` gives ownership of this object to the clipboard.
  auto* image = new QMimeData;
  image->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QGuiApplication::clipboard()->setMimeData(image);
  QTest::qWait(100);
  // An image copy leaves the text box serial, the request and the sound all as they were.
  EXPECT_EQ(t_.state.ViewSnapshot().text_box_serial, serial);
  EXPECT_EQ(t_.state.Synthesis(), SynthesisRequest::kRequested);
  EXPECT_EQ(t_.sound.recording.Stops(), 0u);
}

TEST(QtEventPumpTest, EndsAtTheDeadlineOrAsSoonAsAWorkersChangeMakesDoneHold) {
  test::ReaderRig t;
  QtEventPump pump;
  MainWindow window;
  QtView view(t.context, window, {});
  auto start = Clock::now();
  // A `done` that never holds ends the pump at the deadline, not earlier.
  pump.DispatchUntil(start + milliseconds(300), [] { return false; });
  EXPECT_GE(Clock::now() - start, milliseconds(300));

  int ran = 0;
  QTimer::singleShot(50, [&] { ++ran; });
  std::thread worker([&] {
    std::this_thread::sleep_for(milliseconds(200));
    t.state.SetSynthesisRequest(SynthesisRequest::kRequested);
  });
  start = Clock::now();
  // `done` is rechecked as events run. The worker's change about 200 ms in ends the wait long
  // before the 5 s deadline.
  pump.DispatchUntil(start + milliseconds(5000), [&] { return t.state.Synthesis() == SynthesisRequest::kRequested; });
  worker.join();
  EXPECT_LT(Clock::now() - start, milliseconds(4000));
  EXPECT_EQ(ran, 1);  // events kept running during the wait
}

TEST(QtDialogsTest, AWorkersMessageBoxRunsOnTheGuiThreadAndReturnsTheAnswer) {
  QtDialogs dialogs;
  MessageAnswer answer = MessageAnswer::kNo;
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    // The first argument becomes the box's text, compared below in its Qt form.
    answer = dialogs.ShowMessage("\xB4\xED\xCE\xF3", "", MessageIcon::kError, MessageButtons::kOk);
    returned = true;
  });
  // The box runs its own event loop on this thread; answer it from a timer inside that loop.
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Every 20 ms this looks for an active modal box. It does nothing until the worker's box is up,
  // then reads it and clicks Ok.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  answerer.start(20);
  // Processing events here is what lets the worker's box run on this thread.
  ASSERT_TRUE(QTest::qWaitFor([&] { return returned.load(); }, kBoundMs));
  worker.join();
  EXPECT_EQ(text, QString::fromUtf8("错误"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(answer, MessageAnswer::kOk);
}

TEST(QtDialogsTest, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(QtDialogs::NameFilters(Text(window::kTextFileFilter)),
            QStringList{QString::fromUtf8("文本文件（*.txt） (*.txt)")});
  // Filters alternate description and pattern, split by '|'. Patterns joined by ';' become
  // space-separated, so "a|*.wav;*.mp3" gives "a (*.wav *.mp3)".
  EXPECT_EQ(QtDialogs::NameFilters("a|*.wav;*.mp3|b|*"),
            (QStringList{"a (*.wav *.mp3)", "b (*)"}));
}

}  // namespace
}  // namespace velarn
