// The clipboard watch of the real program on a private X server (xvfb-run, the toolkit's
// xcb platform), with the test clipboard owner as the program that copies: a password
// manager's copy is neither read nor shown nor spoken, and the watch switch ignores copies
// while it is off.
#include "ui/qt/ClipboardWatch.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <functional>

#include "tests/support/ReaderRig.h"
#include "tests/support/X11SelectionOwner.h"
#include "ui/qt/QtEventPump.h"

namespace velarn {
namespace {

using Offer = test::X11SelectionOwner::Offer;
using Mode = test::X11SelectionOwner::Mode;

constexpr int kBoundMs = 5000;
// Long enough for a copy to have been read if it were going to be (the read takes
// milliseconds on this server).
constexpr int kSettleMs = 1000;

const Text kBefore = "\xD4\xAD\xC0\xB4\xB5\xC4\xCE\xC4\xD7\xD6";  // 原来的文字
const Text kCopiedGbk = "\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7";  // 你好，世界
const std::string kCopiedUtf8 = "你好，世界";

class ClipboardWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "runs under xvfb-run with QT_QPA_PLATFORM=xcb";
    t_.waits.AttachWindowThread(pump_);
    t_.SetText(kBefore);
    owner_ = test::X11SelectionOwner::Open("");
    ASSERT_TRUE(owner_);
    owner_->SetMode(Mode::kOffers);
  }

  // Another program copies, offering `offers`.
  void Copy(std::vector<Offer> offers) {
    ASSERT_TRUE(owner_->SetOffers(std::move(offers)));
    ASSERT_TRUE(owner_->SetText(""));
  }
  Text TextBox() const {
    return t_.state.Read([](const SharedFields& f) { return f.text_box_text; });
  }
  bool TextBoxBecomes(const Text& text) {
    return QTest::qWaitFor([&] { return TextBox() == text; }, kBoundMs);
  }

  test::ReaderRig t_;
  QtEventPump pump_;
  std::optional<test::X11SelectionOwner> owner_;
};

const std::vector<Offer> kForms{{"UTF8_STRING", "UTF8_STRING", kCopiedUtf8},
                                {"text/plain", "text/plain", kCopiedUtf8},
                                {"STRING", "STRING", "?????"}};

std::vector<Offer> MarkedSecret(std::vector<Offer> forms) {
  forms.push_back({"x-kde-passwordManagerHint", "text/plain", "secret"});
  return forms;
}

TEST_F(ClipboardWatchTest, APasswordManagersCopyIsNeverReadShownOrSpoken) {
  ClipboardWatch watch(t_.context);
  Copy(MarkedSecret(kForms));
  ASSERT_TRUE(QTest::qWaitFor([&] { return owner_->RequestsFor("x-kde-passwordManagerHint") > 0; },
                              kBoundMs));
  QTest::qWait(kSettleMs);
  EXPECT_EQ(TextBox(), kBefore);
  EXPECT_EQ(t_.state.Read([](const SharedFields& f) { return f.play_caption; }), PlayCaption::kPlay);
  EXPECT_TRUE(t_.engine.Calls().empty());
  for (const char* form : {"UTF8_STRING", "text/plain", "STRING"}) {
    EXPECT_EQ(owner_->RequestsFor(form), 0u) << form << " was requested";
  }

  // The same copy without the mark is read, and reading of it is asked for.
  Copy(kForms);
  ASSERT_TRUE(TextBoxBecomes(kCopiedGbk));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return t_.state.Read([](const SharedFields& f) { return f.play_caption; }) == PlayCaption::kStop; },
      kBoundMs));
}

TEST_F(ClipboardWatchTest, WatchSwitchedOffIgnoresCopiesAndOnTakesThemAgain) {
  ClipboardWatch watch(t_.context);
  ASSERT_TRUE(watch.Watching());  // on at start
  watch.SetWatching(false);
  const std::size_t requests_before = owner_->RequestCount();
  Copy(kForms);
  QTest::qWait(kSettleMs);
  EXPECT_EQ(TextBox(), kBefore);
  EXPECT_EQ(owner_->RequestCount(), requests_before) << "a copy was read while watching was off";

  watch.SetWatching(true);
  EXPECT_EQ(TextBox(), kBefore);  // switching on reads nothing by itself
  Copy(kForms);
  EXPECT_TRUE(TextBoxBecomes(kCopiedGbk));
}

}  // namespace
}  // namespace velarn
