// The BrowseButton and SaveButton handlers on the window thread, with scripted dialogs.
#include <gtest/gtest.h>

#include "reading/BrowseButton.h"
#include "reading/SaveButton.h"
#include "files/TextImport.h"
#include "base/WindowDefinition.h"
#include "tests/TestData.h"
#include "tests/support/ReaderRig.h"

namespace velarn {
namespace {

// Records each message box and file dialog it is asked to show, in order, and returns the preset
// answer or path, so a test can check both what the handler asked and how it reacts to a given
// reply.
class AnsweringDialogs final : public Dialogs {
 public:
  MessageAnswer ShowMessage(const Text& text, const Text& title, MessageIcon icon,
                            MessageButtons buttons) override {
    questions.push_back({text, title, icon, buttons});
    return answer;
  }
  std::optional<std::string> ShowFileDialog(const FileDialogSettings& settings) override {
    dialogs.push_back(settings);
    return path;
  }
  struct Question {
    Text text, title;
    MessageIcon icon;
    MessageButtons buttons;
  };
  // Defaults to Yes, so tests that do not set it take the confirming branch, as
  // SaveAnsweredYesRequestsASaveRun does.
  MessageAnswer answer = MessageAnswer::kYes;
  // Starts empty, the same reply as a cancelled file dialog.
  std::optional<std::string> path;
  std::vector<Question> questions;
  std::vector<FileDialogSettings> dialogs;
};

class FileButtonsTest : public testing::Test {
 protected:
  test::ReaderRig rig;
  AnsweringDialogs dialogs;
  // Declared after rig and dialogs, so both are already constructed when this initializer takes
  // their members; the context gets the scripted dialogs instead of the rig's own.
  ReaderContext context{rig.state, rig.waits, rig.sound, rig.engine, dialogs, rig.session};
};

TEST_F(FileButtonsTest, SaveAnsweredNoChangesNothing) {
  // The state's version before and after the click shows that answering No made no state update at
  // all.
  const std::uint64_t before = rig.state.Version();
  dialogs.answer = MessageAnswer::kNo;
  OnSaveButtonClicked(context);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "\xCA\xC7\xB7\xF1\xD0\xE8\xD2\xAA\xCE\xC4\xB1\xBE\xD7\xAA\xD3\xEF\xD2\xF4");
  EXPECT_EQ(dialogs.questions[0].title,
            "\xD7\xAA\xBB\xBB\xCA\xB1\xC7\xEB\xB2\xBB\xD2\xAA\xBD\xF8\xD0\xD0\xC6\xE4\xCB\xFB\xB2\xD9\xD7\xF7");
  EXPECT_EQ(dialogs.questions[0].icon, MessageIcon::kInformation);
  EXPECT_EQ(dialogs.questions[0].buttons, MessageButtons::kYesNo);
  EXPECT_EQ(rig.state.Version(), before);
}

TEST_F(FileButtonsTest, SaveAnsweredYesRequestsASaveRun) {
  OnSaveButtonClicked(context);
  rig.state.Read([](const SharedFields& f) {
    EXPECT_FALSE(f.play_enabled);
    EXPECT_TRUE(f.save_enabled);
    EXPECT_EQ(f.save_request, SaveRequest::kSaving);
    EXPECT_EQ(f.synthesis_request, SynthesisRequest::kRequested);
    EXPECT_EQ(f.play_caption, PlayCaption::kPlay);  // untouched
  });
}

TEST_F(FileButtonsTest, BrowseLoadsTheChosenFileAndResetsReading) {
  // A clip and a finished synthesis are set first, so the checks below show that loading a file
  // reset both.
  rig.state.AppendClip("clip", "text");
  rig.state.SetSynthesisRequest(SynthesisRequest::kDone);
  dialogs.path = TestDataPath("import/utf8_plain.txt");
  OnBrowseButtonClicked(context);
  ASSERT_EQ(dialogs.dialogs.size(), 1u);
  EXPECT_EQ(dialogs.dialogs[0].kind, FileDialogKind::kOpen);
  EXPECT_EQ(dialogs.dialogs[0].filter, window::kTextFileFilter);
  EXPECT_EQ(dialogs.dialogs[0].default_extension, "");
  EXPECT_FALSE(dialogs.dialogs[0].initial_directory.empty());
  EXPECT_EQ(rig.state.TextBoxText(), LoadTextFile(TestDataPath("import/gbk_prose.txt")));
  EXPECT_EQ(rig.state.ClipCount(), 0u);  // the text-changed handler reset the reading
  EXPECT_EQ(rig.state.Synthesis(), SynthesisRequest::kNone);
}

// Three replies in a row: a cancel, an empty path and a UTF-16 file with a byte-order mark; the
// text must survive each of them.
TEST_F(FileButtonsTest, BrowseCancelledOrUtf16KeepsTheText) {
  const Text before = rig.state.TextBoxText();
  dialogs.path = std::nullopt;
  OnBrowseButtonClicked(context);
  dialogs.path = "";
  OnBrowseButtonClicked(context);
  dialogs.path = TestDataPath("import/utf16le_bom.txt");
  OnBrowseButtonClicked(context);
  EXPECT_EQ(rig.state.TextBoxText(), before);
}

TEST_F(FileButtonsTest, BrowseOfAnEmptyFileEmptiesTheText) {
  // Unlike a cancel, an empty file that loads replaces the text with an empty one.
  dialogs.path = TestDataPath("import/empty.txt");
  OnBrowseButtonClicked(context);
  EXPECT_EQ(rig.state.TextBoxText(), "");
}

}  // namespace
}  // namespace velarn
