#include "ui/x11/SelectionReader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace velarn {
namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply) {
  return Reply<T>(reply, &std::free);
}

xcb_atom_t InternAtom(xcb_connection_t* c, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply = Owned(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void AppendLatin1AsUtf8(std::string_view latin1, std::string& out) {
  for (const char ch : latin1) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
}

}  // namespace

struct SelectionReader::Connection {
  // Xlib's display, for its text-property conversions only; its XCB connection does the rest.
  Display* display = nullptr;
  xcb_connection_t* c = nullptr;
  xcb_window_t window = 0;
  int interrupt_fd = -1;
  xcb_atom_t clipboard = XCB_ATOM_NONE;
  xcb_atom_t targets = XCB_ATOM_NONE;
  xcb_atom_t utf8_string = XCB_ATOM_NONE;
  xcb_atom_t text_plain_utf8 = XCB_ATOM_NONE;
  xcb_atom_t text_plain_utf8_upper = XCB_ATOM_NONE;
  xcb_atom_t text_plain = XCB_ATOM_NONE;
  xcb_atom_t compound_text = XCB_ATOM_NONE;
  xcb_atom_t text = XCB_ATOM_NONE;
  xcb_atom_t password_hint = XCB_ATOM_NONE;
  xcb_atom_t incr = XCB_ATOM_NONE;
  // Two properties used in turn: an owner answering a request that was given up writes to the
  // other one, and its late pieces cannot mix into the current transfer.
  std::array<xcb_atom_t, 2> properties{};
  // Written only to learn the server's time, so no late answer can be taken for that.
  xcb_atom_t time_property = XCB_ATOM_NONE;
  // The hint's answer, apart from the text's properties.
  xcb_atom_t hint_property = XCB_ATOM_NONE;
  unsigned requests = 0;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (interrupt_fd >= 0) ::close(interrupt_fd);
    if (display != nullptr) XCloseDisplay(display);
  }
};

namespace {

enum class Wait { kEvent, kTimedOut, kInterrupted, kFailed };

bool Interrupted(int interrupt_fd) {
  std::uint64_t count = 0;
  return ::read(interrupt_fd, &count, sizeof count) == sizeof count;
}

// The next event from the server, waiting at most until `deadline`.
Wait NextEvent(SelectionReader::Connection& k, Clock::time_point deadline,
               Reply<xcb_generic_event_t>& event) {
  for (;;) {
    if (Interrupted(k.interrupt_fd)) return Wait::kInterrupted;
    event = Owned(xcb_poll_for_event(k.c));
    if (event) return Wait::kEvent;
    if (xcb_connection_has_error(k.c) != 0) return Wait::kFailed;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Wait::kTimedOut;
    std::array<pollfd, 2> fds{{{xcb_get_file_descriptor(k.c), POLLIN, 0},
                               {k.interrupt_fd, POLLIN, 0}}};
    if (::poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) {
      return Wait::kFailed;
    }
  }
}

SelectionReader::Outcome Failure(Wait wait) {
  switch (wait) {
    case Wait::kTimedOut: return SelectionReader::Outcome::kTimedOut;
    case Wait::kInterrupted: return SelectionReader::Outcome::kInterrupted;
    default: return SelectionReader::Outcome::kFailed;
  }
}

// A server time stamp for a request, as ICCCM asks (not CurrentTime): a zero-length append to
// our own window's property comes back as a PropertyNotify carrying the server's time. The
// owner echoes it in its answer, which tells this request's answer from a late one.
Wait ServerTime(SelectionReader::Connection& k, Clock::time_point deadline, xcb_timestamp_t& time) {
  const xcb_atom_t property = k.time_property;
  xcb_change_property(k.c, XCB_PROP_MODE_APPEND, k.window, property, XCB_ATOM_STRING, 8, 0,
                      nullptr);
  xcb_flush(k.c);
  for (;;) {
    Reply<xcb_generic_event_t> event = Owned<xcb_generic_event_t>(nullptr);
    if (const Wait w = NextEvent(k, deadline, event); w != Wait::kEvent) return w;
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (notify->window == k.window && notify->atom == property) {
      time = notify->time;
      return Wait::kEvent;
    }
  }
}

// A property's value as read: its type, its format (8, 16 or 32 bits an item) and its bytes.
struct Value {
  xcb_atom_t type = XCB_ATOM_NONE;
  std::uint8_t format = 0;
  std::string bytes;
};

// The whole value of `property` on our window, deleted once read. False when the connection
// broke.
bool TakeProperty(SelectionReader::Connection& k, xcb_atom_t property, Value& value) {
  value = {};
  std::uint32_t offset = 0;  // in 32-bit units
  for (;;) {
    // Read in slices: a huge value in one reply would need one buffer of its whole size more.
    constexpr std::uint32_t kSliceUnits = 1 << 20;
    const Reply<xcb_get_property_reply_t> reply = Owned(xcb_get_property_reply(
        k.c, xcb_get_property(k.c, 0, k.window, property, XCB_GET_PROPERTY_TYPE_ANY, offset,
                              kSliceUnits),
        nullptr));
    if (!reply) return false;
    value.type = reply->type;
    value.format = reply->format;
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    value.bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    if (reply->bytes_after == 0 || value.bytes.size() > SelectionReader::kMaxBytes) break;
    offset += static_cast<std::uint32_t>(length / 4);
  }
  xcb_delete_property(k.c, k.window, property);
  xcb_flush(k.c);
  return true;
}

// What the owner of CLIPBOARD answers when asked for `target`: kText with the value, kNoText
// when it refuses, or why no answer came.
SelectionReader::Outcome Convert(SelectionReader::Connection& k, xcb_atom_t property,
                                 xcb_timestamp_t time, xcb_atom_t target,
                                 std::chrono::milliseconds idle_bound, Value& value) {
  using Outcome = SelectionReader::Outcome;
  xcb_delete_property(k.c, k.window, property);
  xcb_convert_selection(k.c, k.window, k.clipboard, target, property, time);
  xcb_flush(k.c);
  // The owner's answer to this request; answers to requests given up earlier are passed over.
  Reply<xcb_generic_event_t> event = Owned<xcb_generic_event_t>(nullptr);
  Clock::time_point deadline = Clock::now() + idle_bound;
  for (;;) {
    if (const Wait w = NextEvent(k, deadline, event); w != Wait::kEvent) return Failure(w);
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
    // Some owners answer with CurrentTime instead of echoing the request's time.
    if (notify->requestor != k.window || notify->selection != k.clipboard ||
        notify->target != target ||
        (notify->time != time && notify->time != XCB_CURRENT_TIME)) {
      continue;
    }
    if (notify->property == XCB_ATOM_NONE) return Outcome::kNoText;  // refused
    break;
  }
  if (!TakeProperty(k, property, value)) return Outcome::kFailed;
  if (value.type != k.incr) {
    return value.bytes.size() > SelectionReader::kMaxBytes ? Outcome::kTooLarge : Outcome::kText;
  }

  // A transfer in pieces: taking the INCR property started it; each new value of the property
  // is the next piece, and an empty one ends it.
  std::string whole;
  for (;;) {
    deadline = Clock::now() + idle_bound;
    for (bool new_value = false; !new_value;) {
      if (const Wait w = NextEvent(k, deadline, event); w != Wait::kEvent) return Failure(w);
      if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
      const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
      new_value = notify->window == k.window && notify->atom == property &&
                  notify->state == XCB_PROPERTY_NEW_VALUE;
    }
    if (!TakeProperty(k, property, value)) return Outcome::kFailed;
    if (value.bytes.empty()) break;
    // Given up past the limit: the owner waits for a deletion that does not come, and its late
    // pieces land in this property, which is deleted before its next use.
    if (whole.size() + value.bytes.size() > SelectionReader::kMaxBytes) return Outcome::kTooLarge;
    whole += value.bytes;
  }
  value.bytes = std::move(whole);
  return Outcome::kText;
}

std::vector<xcb_atom_t> OfferedTargets(const Value& targets) {
  if (targets.format != 32 || targets.type != XCB_ATOM_ATOM) return {};
  std::vector<xcb_atom_t> offered(targets.bytes.size() / sizeof(xcb_atom_t));
  std::memcpy(offered.data(), targets.bytes.data(), offered.size() * sizeof(xcb_atom_t));
  return offered;
}

bool Offers(const std::vector<xcb_atom_t>& offered, xcb_atom_t target) {
  return std::find(offered.begin(), offered.end(), target) != offered.end();
}

// True unless the owner's password-manager hint says plainly that the copy is no secret: a
// hint that is offered but not answered counts as "secret", since its owner meant to mark it.
bool MarkedSecret(SelectionReader::Connection& k, xcb_timestamp_t time,
                  std::chrono::milliseconds idle_bound) {
  Value hint;
  const SelectionReader::Outcome outcome =
      Convert(k, k.hint_property, time, k.password_hint, idle_bound, hint);
  if (outcome != SelectionReader::Outcome::kText) return true;
  std::string_view answer = hint.bytes;
  while (!answer.empty() && (answer.back() == '\0' || std::isspace(static_cast<unsigned char>(answer.back())))) {
    answer.remove_suffix(1);
  }
  return answer == "secret";
}

// The text form to ask for among the owner's TARGETS, the richest first: the UTF-8 forms, then
// COMPOUND_TEXT (every script, in ISO 2022 pieces), then text/plain (UTF-8 by custom, with no
// promise), TEXT (whatever the owner picks), and Latin-1 STRING last.
xcb_atom_t TextTarget(const SelectionReader::Connection& k, const std::vector<xcb_atom_t>& offered) {
  for (const xcb_atom_t wanted :
       {k.utf8_string, k.text_plain_utf8, k.text_plain_utf8_upper, k.compound_text,
        k.text_plain, k.text, xcb_atom_t{XCB_ATOM_STRING}}) {
    if (Offers(offered, wanted)) return wanted;
  }
  return XCB_ATOM_NONE;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t extra = 0;
    std::uint32_t min = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      min = 0x10000;
    } else {
      return false;
    }
    if (extra >= bytes.size() - i) return false;  // cut short
    std::uint32_t code = lead & (0x3F >> extra);
    for (std::size_t j = 1; j <= extra; ++j) {
      const auto next = static_cast<unsigned char>(bytes[i + j]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// COMPOUND_TEXT to UTF-8 through Xlib; the items of a list are joined by line ends. Nothing
// when Xlib cannot read it.
std::optional<std::string> CompoundTextToUtf8(const SelectionReader::Connection& k,
                                              std::string& bytes) {
  XTextProperty property{};
  property.value = reinterpret_cast<unsigned char*>(bytes.data());
  property.encoding = k.compound_text;
  property.format = 8;
  property.nitems = bytes.size();
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(k.display, &property, &list, &count) < 0) return std::nullopt;
  std::string utf8;
  for (int i = 0; i < count; ++i) {
    if (i > 0) utf8 += '\n';
    utf8 += list[i];
  }
  if (list != nullptr) XFreeStringList(list);
  return utf8;
}

// The owner's answer for `target` as UTF-8, by the type the owner gave it.
std::optional<std::string> DecodeText(const SelectionReader::Connection& k, xcb_atom_t target,
                                      Value& value) {
  std::string utf8;
  if (value.type == k.compound_text) return CompoundTextToUtf8(k, value.bytes);
  if (value.type == XCB_ATOM_STRING) {
    AppendLatin1AsUtf8(value.bytes, utf8);
    return utf8;
  }
  const bool says_utf8 = value.type == k.utf8_string || target == k.utf8_string ||
                         target == k.text_plain_utf8 || target == k.text_plain_utf8_upper;
  // text/plain and TEXT answered in a type of their own: UTF-8 when the bytes are UTF-8,
  // else the Latin-1 of the old programs that offer it.
  if (says_utf8 || IsValidUtf8(value.bytes)) return std::move(value.bytes);
  AppendLatin1AsUtf8(value.bytes, utf8);
  return utf8;
}

}  // namespace

std::optional<SelectionReader> SelectionReader::Open(const char* display) {
  auto k = std::make_unique<Connection>();
  k->display = XOpenDisplay(display);
  if (k->display == nullptr) return std::nullopt;
  // Events are read through XCB only; Xlib must not queue them on its side.
  XSetEventQueueOwner(k->display, XCBOwnsEventQueue);
  k->c = XGetXCBConnection(k->display);
  const int screen_number = DefaultScreen(k->display);
  if (xcb_connection_has_error(k->c) != 0) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(k->c));
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  k->interrupt_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (k->interrupt_fd < 0) return std::nullopt;

  // An unmapped input-only window: the owner writes the text to its properties.
  k->window = xcb_generate_id(k->c);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(k->c, 0, k->window, screens.data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                    &events);
  const std::array<std::pair<xcb_atom_t*, std::string_view>, 14> atoms{{
      {&k->clipboard, "CLIPBOARD"},
      {&k->targets, "TARGETS"},
      {&k->utf8_string, "UTF8_STRING"},
      {&k->text_plain_utf8, "text/plain;charset=utf-8"},
      {&k->text_plain_utf8_upper, "text/plain;charset=UTF-8"},
      {&k->text_plain, "text/plain"},
      {&k->compound_text, "COMPOUND_TEXT"},
      {&k->text, "TEXT"},
      {&k->password_hint, kPasswordHintTarget},
      {&k->incr, "INCR"},
      {&k->properties[0], "VELARN_SELECTION_A"},
      {&k->properties[1], "VELARN_SELECTION_B"},
      {&k->time_property, "VELARN_SELECTION_TIME"},
      {&k->hint_property, "VELARN_SELECTION_HINT"},
  }};
  for (const auto& [atom, name] : atoms) {
    *atom = InternAtom(k->c, name);
    if (*atom == XCB_ATOM_NONE) return std::nullopt;
  }
  return SelectionReader(std::move(k));
}

SelectionReader::SelectionReader(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}
SelectionReader::SelectionReader(SelectionReader&&) noexcept = default;
SelectionReader& SelectionReader::operator=(SelectionReader&&) noexcept = default;
SelectionReader::~SelectionReader() = default;

void SelectionReader::Interrupt() {
  const std::uint64_t one = 1;
  (void)::write(connection_->interrupt_fd, &one, sizeof one);
}

SelectionReader::Result SelectionReader::ReadClipboard(std::chrono::milliseconds idle_bound) {
  Connection& k = *connection_;
  const xcb_atom_t property = k.properties[k.requests++ % 2];
  xcb_timestamp_t time = 0;
  if (const Wait w = ServerTime(k, Clock::now() + idle_bound, time); w != Wait::kEvent) {
    return {Failure(w), {}};
  }

  // The owner's list of forms first: many owners hand their data out for any target asked,
  // and an image must not be taken for text.
  Value value;
  Outcome outcome = Convert(k, property, time, k.targets, idle_bound, value);
  if (outcome != Outcome::kText && outcome != Outcome::kNoText) return {outcome, {}};
  std::vector<xcb_atom_t> asked;
  if (outcome == Outcome::kText) {
    const std::vector<xcb_atom_t> offered = OfferedTargets(value);
    // A password manager's copy: its text is not even asked for.
    if (Offers(offered, k.password_hint) && MarkedSecret(k, time, idle_bound)) {
      return {Outcome::kSecret, {}};
    }
    asked = {TextTarget(k, offered)};
    if (asked.front() == XCB_ATOM_NONE) return {Outcome::kNoText, {}};
  } else {
    asked = {k.utf8_string, XCB_ATOM_STRING};  // an owner older than TARGETS
  }
  for (const xcb_atom_t target : asked) {
    outcome = Convert(k, property, time, target, idle_bound, value);
    if (outcome == Outcome::kNoText) continue;
    if (outcome != Outcome::kText) return {outcome, {}};
    if (value.format != 8) return {Outcome::kNoText, {}};
    std::optional<std::string> utf8 = DecodeText(k, target, value);
    if (!utf8) return {Outcome::kNoText, {}};
    return {Outcome::kText, std::move(*utf8)};
  }
  return {Outcome::kNoText, {}};
}

}  // namespace velarn
