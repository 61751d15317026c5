#include "reading/SaveRunEnd.h"

#include <optional>

#include "base/Dialogs.h"
#include "base/ProgramDirectory.h"
#include "reading/ReaderContext.h"
#include "reading/ReaderState.h"

namespace velarn {
namespace {

void ShowError(ReaderContext& context, const Text& message) {
  context.dialogs.ShowMessage(message, Text(), MessageIcon::kError, MessageButtons::kOk);
}

// The filter entry that stands for WAV; any other entry means MP3.
constexpr std::size_t kWavFilterEntry = 1;

}  // namespace

std::string SaveTitle(std::string_view text) {
  Text title;
  std::size_t characters = 0;
  bool space_pending = false;
  for (std::size_t i = 0; i < text.size() && characters < kSaveTitleCharacters;) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = IsLeadByte(byte) && i + 1 < text.size() ? 2 : 1;
    const std::string_view character = text.substr(i, length);
    i += length;
    if (length == 1 && (byte <= ' ' || byte == 0x7F)) {
      space_pending = !title.empty();
      continue;
    }
    if (space_pending) {
      if (characters + 2 > kSaveTitleCharacters) break;  // no title ends in a space
      title += ' ';
      ++characters;
      space_pending = false;
    }
    title += character;
    ++characters;
  }
  return GbkToUtf8(title);
}

void EndSaveRequest(ReaderContext& context) {
  context.state.EndSaveRequest();
}

bool SaveAudioFile(ReaderContext& context, SaveRecording& recording) {
  context.state.EndSave();
  recording.Finish();
  AudioFileWriter& mp3 = recording.Writer(AudioFormat::kMp3);
  AudioFileWriter& wav = recording.Writer(AudioFormat::kWav);
  bool written = false;
  if (!mp3.Usable() && !wav.Usable()) {
    // Nothing could be written even in the private temporary directory: no name to ask for.
    ShowError(context, Text(kAudioWriteFailedMessage) + Utf8ToGbk(recording.Directory()));
  } else {
    FileDialogSettings settings;
    settings.kind = FileDialogKind::kSave;
    settings.filter = Text(kAudioFileFilter);
    settings.default_extension = std::string(kAudioFileExtension);
    settings.initial_directory = ProgramDirectory();
    const std::optional<FileChoice> choice = context.dialogs.ChooseFile(settings);
    if (choice && !choice->path.empty()) {
      const AudioFormat selected =
          choice->filter_entry == kWavFilterEntry ? AudioFormat::kWav : AudioFormat::kMp3;
      AudioFileWriter& writer = recording.Writer(FormatForName(choice->path, selected));
      if (writer.GetStatus() == AudioFileWriter::Status::kTooLong) {
        ShowError(context, Text(kAudioTooLongMessage));
      } else {
        written = writer.CommitTo(choice->path);
        if (!written) ShowError(context, Text(kAudioWriteFailedMessage) + Utf8ToGbk(choice->path));
      }
    }
  }
  EndSaveRequest(context);
  return written;
}

}  // namespace velarn
