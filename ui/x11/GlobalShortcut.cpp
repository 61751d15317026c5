/*
 * Implements the global shortcut on an XCB connection of its own. Open connects and finds the root
 * window of the chosen screen, ParseKeys turns a written name into a keysym and modifier bits, and
 * GrabKeys grabs every keycode of that keysym on the root under four modifier sets. The Connection
 * records what was grabbed, so Ungrab, run by each new GrabKeys, by Release and by the destructor,
 * gives back exactly those grabs. The caller polls FileDescriptor, calls TakePresses to count
 * presses, and checks Broken so that it stops polling a dead connection.
 */
#include "ui/x11/GlobalShortcut.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace velarn {
namespace {

// Owner of an XCB reply or list, which XCB allocates with malloc and the caller releases with
// free.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply) {
  return Reply<T>(reply, &std::free);
}

// The X protocol's BadAccess error code, which a grab gets when another client already holds that
// key with those modifiers.
constexpr std::uint8_t kBadAccess = 10;

}  // namespace

struct GlobalShortcut::Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  std::vector<xcb_keycode_t> keycodes;  // grabbed
  std::vector<std::uint16_t> variants;  // the modifier sets grabbed with each keycode

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // Ungrab runs before the disconnect, since its requests need the connection still open.
  ~Connection() {
    Ungrab();
    if (c != nullptr) xcb_disconnect(c);
  }

  void Ungrab() {
    // A broken connection can send no request; the server drops a client's grabs together with its
    // connection.
    if (c == nullptr || xcb_connection_has_error(c) != 0) return;
    for (const xcb_keycode_t key : keycodes) {
      for (const std::uint16_t modifiers : variants) xcb_ungrab_key(c, key, root, modifiers);
    }
    keycodes.clear();
    variants.clear();
    // A round trip, so that the key is free once this returns.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }

  // The modifier bit that NumLock sets on this keyboard (Mod2 on most).
  std::uint16_t NumLockMask() {
    // Finds the keycodes bound to the Num_Lock keysym, then scans the modifier map's eight rows of
    // keycodes_per_modifier entries each, where 0 marks an unused slot; a Num_Lock keycode in row
    // r gives 1 << r, so row 4 gives 0x10, which is Mod2. Any failed lookup falls back to Mod2.
    const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(c), &xcb_key_symbols_free);
    const Reply<xcb_get_modifier_mapping_reply_t> mapping =
        Owned(xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!symbols || !mapping) return XCB_MOD_MASK_2;
    const Reply<xcb_keycode_t> num_lock =
        Owned(xcb_key_symbols_get_keycode(symbols.get(), XK_Num_Lock));
    if (!num_lock) return XCB_MOD_MASK_2;
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int per_modifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
      for (int i = 0; i < per_modifier; ++i) {
        const xcb_keycode_t key = keys[modifier * per_modifier + i];
        // The keycode list from xcb_key_symbols_get_keycode ends with XCB_NO_SYMBOL.
        for (const xcb_keycode_t* n = num_lock.get(); *n != XCB_NO_SYMBOL; ++n) {
          if (key != 0 && key == *n) return static_cast<std::uint16_t>(1u << modifier);
        }
      }
    }
    return XCB_MOD_MASK_2;
  }
};

std::optional<GlobalShortcut> GlobalShortcut::Open(const char* display) {
  auto k = std::make_unique<Connection>();
  int screen_number = 0;
  k->c = xcb_connect(display, &screen_number);
  // On failure k is destroyed here, and its destructor disconnects the errored connection.
  if (xcb_connection_has_error(k->c) != 0) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(k->c));
  // Walks to the screen xcb_connect reported; rem reaching 0 means that screen is missing from the
  // setup.
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  k->root = screens.data->root;
  return GlobalShortcut(std::move(k));
}

GlobalShortcut::GlobalShortcut(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}
GlobalShortcut::GlobalShortcut(GlobalShortcut&&) noexcept = default;
GlobalShortcut& GlobalShortcut::operator=(GlobalShortcut&&) noexcept = default;
GlobalShortcut::~GlobalShortcut() = default;

std::optional<GlobalShortcut::Keys> GlobalShortcut::ParseKeys(std::string_view text) {
  Keys keys;
  bool have_key = false;
  while (!text.empty()) {
    const std::size_t plus = text.find('+', 1);  // "Ctrl++" would name the plus key
    std::string part(text.substr(0, plus));
    text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    if (part.empty() || have_key) return std::nullopt;  // the key comes last, once
    std::string lower = part;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "ctrl" || lower == "control") {
      keys.modifiers |= XCB_MOD_MASK_CONTROL;
    } else if (lower == "alt") {
      keys.modifiers |= XCB_MOD_MASK_1;
    } else if (lower == "shift") {
      keys.modifiers |= XCB_MOD_MASK_SHIFT;
    } else if (lower == "super" || lower == "win" || lower == "meta") {
      keys.modifiers |= XCB_MOD_MASK_4;
    } else {
      // Letters are written upper-case in shortcuts; the keysym is the lower-case letter's.
      if (part.size() == 1) part[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(part[0])));
      const KeySym symbol = XStringToKeysym(part.c_str());
      if (symbol == NoSymbol) return std::nullopt;
      keys.keysym = static_cast<std::uint32_t>(symbol);
      have_key = true;
    }
  }
  // A bare key, or modifiers with no key, is refused: "Alt" alone sets Mod1 but leaves have_key
  // false.
  if (!have_key || keys.modifiers == 0) return std::nullopt;
  return keys;
}

GlobalShortcut::Grab GlobalShortcut::GrabKeys(const Keys& wanted) {
  Connection& k = *connection_;
  // The previous grab goes first, so every early failure below leaves nothing grabbed.
  k.Ungrab();
  std::vector<xcb_keycode_t> keycodes;
  {
    const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
        xcb_key_symbols_alloc(k.c), &xcb_key_symbols_free);
    if (!symbols) return Grab::kFailed;
    // A keysym can sit on several keycodes; each one is grabbed, so that any of them triggers the
    // shortcut.
    const Reply<xcb_keycode_t> codes =
        Owned(xcb_key_symbols_get_keycode(symbols.get(), static_cast<xcb_keysym_t>(wanted.keysym)));
    for (const xcb_keycode_t* code = codes.get(); code != nullptr && *code != XCB_NO_SYMBOL; ++code) {
      keycodes.push_back(*code);
    }
  }
  if (keycodes.empty()) return Grab::kFailed;
  const std::uint16_t base = wanted.modifiers;
  const std::uint16_t num_lock = k.NumLockMask();
  // X matches modifiers exactly, so CapsLock and NumLock need their own grabs: for Ctrl+Alt (0x0C)
  // with NumLock on Mod2, the sets are 0x0C, 0x0E, 0x1C and 0x1E.
  const std::array<std::uint16_t, 4> variants{
      base, static_cast<std::uint16_t>(base | XCB_MOD_MASK_LOCK),
      static_cast<std::uint16_t>(base | num_lock),
      static_cast<std::uint16_t>(base | XCB_MOD_MASK_LOCK | num_lock)};

  // Every grab is sent before any is checked, so the server's answers arrive together rather than
  // one round trip per grab.
  std::vector<xcb_void_cookie_t> cookies;
  for (const xcb_keycode_t key : keycodes) {
    for (const std::uint16_t modifiers : variants) {
      cookies.push_back(xcb_grab_key_checked(k.c, 1, k.root, modifiers, key,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
  }
  // Recorded before the checks, so that the Ungrab below can also undo the grabs that succeeded.
  k.keycodes = keycodes;
  k.variants.assign(variants.begin(), variants.end());
  Grab result = Grab::kGrabbed;
  for (const xcb_void_cookie_t cookie : cookies) {
    const Reply<xcb_generic_error_t> error = Owned(xcb_request_check(k.c, cookie));
    if (error && result == Grab::kGrabbed) {
      // Only the first error sets the result; BadAccess means another client got there first.
      result = error->error_code == kBadAccess ? Grab::kTakenByAnother : Grab::kFailed;
    }
  }
  // On a broken connection request_check reports no errors, so a kGrabbed result is overruled
  // here.
  if (xcb_connection_has_error(k.c) != 0) result = Grab::kFailed;
  // Half a shortcut (only with NumLock off, say) would puzzle more than none.
  if (result != Grab::kGrabbed) k.Ungrab();
  return result;
}

int GlobalShortcut::FileDescriptor() const { return xcb_get_file_descriptor(connection_->c); }

int GlobalShortcut::TakePresses() {
  Connection& k = *connection_;
  int presses = 0;
  // Drains the waiting events without blocking; each event is freed, whatever its type.
  while (xcb_generic_event_t* raw = xcb_poll_for_event(k.c)) {
    const Reply<xcb_generic_event_t> event = Owned(raw);
    // The top bit of response_type marks events sent with SendEvent; masking it out counts those
    // presses too.
    if ((event->response_type & 0x7F) != XCB_KEY_PRESS) continue;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
    // A press counts when its keycode is one of the grabbed ones; its modifiers are not checked
    // again.
    for (const xcb_keycode_t key : k.keycodes) presses += press->detail == key ? 1 : 0;
  }
  return presses;
}

bool GlobalShortcut::Broken() const { return xcb_connection_has_error(connection_->c) != 0; }

void GlobalShortcut::Release() { connection_->Ungrab(); }

}  // namespace velarn
