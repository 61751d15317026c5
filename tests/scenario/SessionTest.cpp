// Session configuration: the parameter string, the restart order, a failed begin, and the
// SpeedBox and VoiceList handlers on the headless view.
#include <gtest/gtest.h>

#include "reading/Session.h"
#include "tests/support/ReaderRig.h"
#include "tests/support/HeadlessView.h"

namespace velarn {
namespace {

// The expected string fixes the order and every constant; only the speed and voice arguments vary,
// and they are inserted as given.
TEST(SessionTest, ParamsOfTheFirstVoiceAndSpeed99) {
  EXPECT_EQ(BuildSessionParams("99", "x_yiping"),
            "aue=raw,auf=audio/L16;rate=16000,bgs=0,ent=intp65,pitch=70,speed=99,tte=GB2312,"
            "vcn=x_yiping,volume=50");
}

// The second restart ends s1 before its begin, so the call log reads begin, end s1, begin and the
// id moves to s2; Params keeps the string of the latest begin.
TEST(SessionTest, RestartEndsTheOpenSessionFirst) {
  test::ReaderRig rig;
  rig.session.EndSession(rig.engine);  // no session yet: no engine call
  rig.session.RestartSession(rig.context);
  rig.session.RestartSession(rig.context);
  EXPECT_EQ(rig.engine.Calls(), (std::vector<std::string>{"begin", "end s1", "begin"}));
  EXPECT_EQ(rig.session.Id(), "s2");
  EXPECT_EQ(rig.session.Params(), rig.engine.Begins().back());
  EXPECT_TRUE(rig.dialogs.Messages().empty());
}

// A failed begin stores its code and shows one message; a later successful restart clears the
// error to 0 and adds no message, so the count stays at one.
TEST(SessionTest, FailedBeginShowsTheMessageAndGoesOn) {
  test::ReaderRig rig;
  rig.engine.script().begin_error = 10114;
  rig.session.RestartSession(rig.context);
  EXPECT_EQ(rig.session.Error(), 10114);
  EXPECT_EQ(rig.dialogs.Messages(), std::vector<Text>{Text(kSessionFailedMessage)});
  rig.engine.script().begin_error = 0;
  rig.session.RestartSession(rig.context);  // tried again from scratch
  EXPECT_EQ(rig.session.Error(), 0);
  EXPECT_EQ(rig.dialogs.Messages().size(), 1u);
}

// Index -1 means no row is selected, so the second begin still carries the voice that index 3
// chose.
TEST(SessionTest, NoSelectedRowKeepsThePreviousVoice) {
  test::ReaderRig rig;
  rig.state.Update([](SharedFields& f) { f.voice_index = 3; });
  rig.session.RestartSession(rig.context);
  rig.state.Update([](SharedFields& f) { f.voice_index = -1; });
  rig.session.RestartSession(rig.context);
  EXPECT_NE(rig.engine.Begins().back().find(",vcn=x_nannan,"), Text::npos);
}

// As the cases show, 101, -1 and full-width 101 become 99, while 100, 0, full-width 95, empty
// text, abc and 50x stay as typed.
TEST(SpeedBoxTest, KeepsZeroToHundredElse99) {
  struct Case {
    Text typed;
    Text kept;
  };
  const Case cases[] = {
      {"101", "99"}, {"-1", "99"}, {"100", "100"}, {"0", "0"}, {"", ""},
      {"\xA3\xB9\xA3\xB5", "\xA3\xB9\xA3\xB5"},  // ９５ reads as 95 and is sent full-width
      {"abc", "abc"}, {"50x", "50x"}, {"\xA3\xB1\xA3\xB0\xA3\xB1", "99"},  // １０１
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.typed));
    // A fresh rig and view per case, so Begins holds only this case's restart.
    test::ReaderRig rig;
    HeadlessView view(rig.state, rig.waits);
    rig.state.Update([&](SharedFields& f) { f.speed_box_text = c.typed; });
    OnSpeedBoxChanged(rig.context);
    EXPECT_EQ(rig.state.Read([](const SharedFields& f) { return f.speed_box_text; }), c.kept);
    ASSERT_EQ(rig.engine.Begins().size(), 1u);  // the session restarts in every case
    EXPECT_NE(rig.engine.Begins()[0].find(",speed=" + c.kept + ",tte="), Text::npos);
  }
}

}  // namespace
}  // namespace velarn
