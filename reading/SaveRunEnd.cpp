/*
 * Finishes a save run on the synthesis worker: save mode ends first, then the gathered audio is
 * either refused as too long or written to a path chosen in a save dialog, a failed write being
 * reported with that path. Every route ends in EndSaveRequest.
 */
#include "reading/SaveRunEnd.h"

#include <optional>

#include "base/ProgramDirectory.h"
#include "reading/ReaderContext.h"
#include "reading/ReaderState.h"
#include "base/Dialogs.h"

namespace velarn {
namespace {

void ShowError(ReaderContext& context, const Text& message) {
  context.dialogs.ShowMessage(message, Text(), MessageIcon::kError, MessageButtons::kOk);
}

}  // namespace

void EndSaveRequest(ReaderContext& context) {
  context.state.EndSaveRequest();
}

bool SaveAudioFile(ReaderContext& context, const SaveAudio& audio) {
  context.state.EndSave();
  bool written = false;
  if (audio.TooLongForOneFile()) {
    ShowError(context, Text(kAudioTooLongMessage));
  } else {
    FileDialogSettings settings;
    settings.kind = FileDialogKind::kSave;
    settings.filter = Text(kAudioFileFilter);
    settings.default_extension = std::string(kAudioFileExtension);
    settings.initial_directory = ProgramDirectory();
    const std::optional<std::string> path = context.dialogs.ShowFileDialog(settings);
    // A cancelled dialog or an empty path writes nothing, and the function returns false.
    if (path && !path->empty()) {
      written = WriteClipFile(*path, audio);
      if (!written) ShowError(context, Text(kAudioWriteFailedMessage) + Utf8ToGbk(*path));
    }
  }
  EndSaveRequest(context);
  return written;
}

}  // namespace velarn
