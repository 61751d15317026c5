// The tray icon's menu and tooltip, offscreen: the four items with their captions, the watch
// switch checked at start and bound to the clipboard watch both ways, and the actions.
#include "ui/qt/TrayIcon.h"

#include <gtest/gtest.h>

#include <QAction>

#include "tests/support/ReaderRig.h"
#include "ui/qt/ClipboardWatch.h"

namespace velarn {
namespace {

TEST(TrayIconTest, MenuSwitchesTheWatchAndRunsTheActions) {
  test::ReaderRig rig;
  ClipboardWatch watch(rig.context);
  int play_stops = 0, shows = 0, quits = 0;
  TrayIcon tray(watch, {[&] { ++play_stops; }, [&] { ++shows; }, [&] { ++quits; }});

  const QList<QAction*> items = tray.Menu().actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0]->text(), QStringLiteral("朗读复制的文字"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("播放/停止"));
  EXPECT_EQ(items[2]->text(), QStringLiteral("显示窗口"));
  EXPECT_EQ(items[3]->text(), QStringLiteral("退出"));

  EXPECT_TRUE(items[0]->isCheckable());
  EXPECT_TRUE(items[0]->isChecked());
  items[0]->trigger();
  EXPECT_FALSE(watch.Watching());
  watch.SetWatching(true);  // switched elsewhere: the item follows
  EXPECT_TRUE(items[0]->isChecked());

  items[1]->trigger();
  items[2]->trigger();
  items[3]->trigger();
  EXPECT_EQ(play_stops, 1);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(quits, 1);
}

TEST(TrayIconTest, ToolTipSaysWhetherCopiesAreRead) {
  const QString on = TrayToolTip(true, {});
  const QString off = TrayToolTip(false, {});
  EXPECT_NE(on, off);
  EXPECT_TRUE(on.contains(QStringLiteral("开")));
  EXPECT_TRUE(off.contains(QStringLiteral("关")));
  const QString with_problem = TrayToolTip(true, QStringLiteral("快捷键 Ctrl+Alt+S 已被其他程序占用"));
  EXPECT_TRUE(with_problem.startsWith(on));
  EXPECT_TRUE(with_problem.contains(QStringLiteral("Ctrl+Alt+S")));
}

}  // namespace
}  // namespace velarn
