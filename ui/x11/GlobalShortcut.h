// A key that reaches this program whichever program has the focus: a passive grab of the key
// on the root window (XGrabKey), on an X connection of its own. The grab is made for the
// key with NumLock and CapsLock on and off alike, and released when the object goes; the X
// server releases it too when the process ends however it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

  // Connects to `display` (null: $DISPLAY). Empty without an X server.
  static std::optional<GlobalShortcut> Open(const char* display = nullptr);

  GlobalShortcut(GlobalShortcut&&) noexcept;
  GlobalShortcut& operator=(GlobalShortcut&&) noexcept;
  ~GlobalShortcut();

  // Grabs Ctrl+Alt+S.
  Grab GrabDefault();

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
