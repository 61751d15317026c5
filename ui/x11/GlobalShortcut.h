// A key that reaches this program whichever program has the focus: a passive grab of the key
// on the root window (XGrabKey), on an X connection of its own. The grab is made for the
// key with NumLock and CapsLock on and off alike, and released when the object goes; the X
// server releases it too when the process ends however it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velarn {

class GlobalShortcut {
 public:
  enum class Grab {
    kGrabbed,
    kTakenByAnother,  // another program grabbed the key first; nothing of ours is left
    kFailed,          // no such key on this keyboard, or the connection broke
  };
  // Ctrl+Alt+S, the default.
  static constexpr const char* kDefaultName = "Ctrl+Alt+S";

  // A key with its modifiers, as a person writes it: "Ctrl+Alt+S", "Super+F9", "Shift+Pause".
  struct Keys {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0;  // X modifier bits: Shift, Control, Mod1 (Alt), Mod4 (Super)
  };
  // Nothing when a part is not a known modifier (Ctrl, Alt, Shift, Super) or key name, or no
  // modifier is given (a bare key taken from every program would be a nuisance).
  static std::optional<Keys> ParseKeys(std::string_view text);

  // Connects to `display` (null: $DISPLAY). Empty without an X server.
  static std::optional<GlobalShortcut> Open(const char* display = nullptr);

  GlobalShortcut(GlobalShortcut&&) noexcept;
  GlobalShortcut& operator=(GlobalShortcut&&) noexcept;
  ~GlobalShortcut();

  // Grabs `keys` (Ctrl+Alt+S by default), giving up any key grabbed before.
  Grab GrabKeys(const Keys& keys);
  Grab GrabDefault() { return GrabKeys(*ParseKeys(kDefaultName)); }

  // The connection's file descriptor: readable when events may be waiting.
  int FileDescriptor() const;
  // Reads every waiting event; the number of presses of the grabbed key among them.
  int TakePresses();
  // True once the connection to the X server broke: its descriptor then stays readable.
  bool Broken() const;
  // Gives the grab back at once (the destructor does it too).
  void Release();

  struct Connection;  // opaque

 private:
  explicit GlobalShortcut(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace velarn
