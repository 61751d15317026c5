// The global shortcut on a private X server (xvfb-run): the key reaches its owner whatever
// has the focus, with NumLock or CapsLock on too; a key grabbed by another program is
// reported, and a grab given back frees the key for others.
#include "ui/x11/GlobalShortcut.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace velarn {
namespace {

using Grab = GlobalShortcut::Grab;

// Sends a key combination with xdotool (XTEST, as a person's keyboard would).
void Press(const std::string& keys) {
  ASSERT_EQ(std::system(("xdotool key " + keys).c_str()), 0);
}

// Presses of the grabbed key that arrive within `bound`, once `expected` have come.
int PressesWithin(GlobalShortcut& shortcut, int expected, std::chrono::milliseconds bound) {
  int presses = 0;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (presses < expected) {
    presses += shortcut.TakePresses();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (presses >= expected || left.count() <= 0) break;
    pollfd fd{shortcut.FileDescriptor(), POLLIN, 0};
    ::poll(&fd, 1, static_cast<int>(left.count()));
  }
  return presses;
}

TEST(GlobalShortcutTest, TheKeyArrivesWithNumLockAndCapsLockAlike) {
  std::optional<GlobalShortcut> shortcut = GlobalShortcut::Open();
  ASSERT_TRUE(shortcut) << "no X server at DISPLAY; the test runs under xvfb-run";
  ASSERT_EQ(shortcut->GrabDefault(), Grab::kGrabbed);
  Press("ctrl+alt+s");
  EXPECT_EQ(PressesWithin(*shortcut, 1, std::chrono::seconds(5)), 1);
  Press("Num_Lock ctrl+alt+s Num_Lock");
  EXPECT_EQ(PressesWithin(*shortcut, 1, std::chrono::seconds(5)), 1);
  Press("Caps_Lock ctrl+alt+s Caps_Lock");
  EXPECT_EQ(PressesWithin(*shortcut, 1, std::chrono::seconds(5)), 1);
  // Other keys and the key without both modifiers are not ours.
  Press("ctrl+s alt+s s ctrl+alt+d");
  EXPECT_EQ(PressesWithin(*shortcut, 1, std::chrono::milliseconds(500)), 0);
}

TEST(GlobalShortcutTest, AKeyTakenByAnotherIsReportedAndFreedWhenGivenBack) {
  std::optional<GlobalShortcut> first = GlobalShortcut::Open();
  std::optional<GlobalShortcut> second = GlobalShortcut::Open();
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->GrabDefault(), Grab::kGrabbed);
  EXPECT_EQ(second->GrabDefault(), Grab::kTakenByAnother);
  // The one that lost holds no part of the key: the first still gets every press.
  Press("Num_Lock ctrl+alt+s Num_Lock");
  EXPECT_EQ(PressesWithin(*first, 1, std::chrono::seconds(5)), 1);

  first.reset();  // a program ending gives the key back
  EXPECT_EQ(second->GrabDefault(), Grab::kGrabbed);
  Press("ctrl+alt+s");
  EXPECT_EQ(PressesWithin(*second, 1, std::chrono::seconds(5)), 1);
}

TEST(GlobalShortcutTest, KeysAsAPersonWritesThem) {
  using Keys = GlobalShortcut::Keys;
  const std::optional<Keys> fallback = GlobalShortcut::ParseKeys(GlobalShortcut::kDefaultName);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->keysym, 0x73u);  // XK_s
  EXPECT_EQ(fallback->modifiers, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
  const std::optional<Keys> super = GlobalShortcut::ParseKeys("super+F9");
  ASSERT_TRUE(super);
  EXPECT_EQ(super->keysym, 0xffc6u);  // XK_F9
  EXPECT_EQ(super->modifiers, XCB_MOD_MASK_4);
  for (const char* wrong : {"", "S", "Ctrl+", "Ctrl+Alt", "Ctrl+NoSuchKey", "S+Ctrl", "Hyper+S",
                            "Ctrl+S+T"}) {
    EXPECT_FALSE(GlobalShortcut::ParseKeys(wrong)) << wrong;
  }
}

TEST(GlobalShortcutTest, AChosenKeyIsGrabbedInsteadOfTheDefault) {
  std::optional<GlobalShortcut> shortcut = GlobalShortcut::Open();
  ASSERT_TRUE(shortcut);
  ASSERT_EQ(shortcut->GrabKeys(*GlobalShortcut::ParseKeys("Shift+Ctrl+F9")), Grab::kGrabbed);
  Press("ctrl+alt+s");
  EXPECT_EQ(PressesWithin(*shortcut, 1, std::chrono::milliseconds(500)), 0);
  Press("shift+ctrl+F9");
  EXPECT_EQ(PressesWithin(*shortcut, 1, std::chrono::seconds(5)), 1);
}

}  // namespace
}  // namespace velarn
