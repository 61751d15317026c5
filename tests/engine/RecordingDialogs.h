// Dialogs that record every message and answer OK at once.
#pragma once

#include <vector>

#include "base/Dialogs.h"

namespace velarn::testing {

// One ShowMessage call, with its four arguments kept as they were passed.
struct ShownMessage {
  Text text;
  Text title;
  MessageIcon icon;
  MessageButtons buttons;
};

// Every message is answered OK without waiting, and a file dialog yields no path, so tests run
// without any user.
class RecordingDialogs final : public Dialogs {
 public:
  MessageAnswer ShowMessage(const Text& text, const Text& title, MessageIcon icon,
                            MessageButtons buttons) override {
    messages.push_back({text, title, icon, buttons});
    return MessageAnswer::kOk;
  }
  std::optional<std::string> ShowFileDialog(const FileDialogSettings&) override { return std::nullopt; }

  // Public, in call order, so tests can check each message shown.
  std::vector<ShownMessage> messages;
};

}  // namespace velarn::testing
