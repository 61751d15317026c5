// The end of a save run: ask for a file name and move the audio file written during the run
// into place, in the format the name asks for.
#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"
#include "files/SaveRecording.h"

namespace velarn {

struct ReaderContext;

// 音频文件（*.mp3）|*.mp3|WAV 音频（*.wav）|*.wav: MP3 first, and selected.
inline constexpr std::string_view kAudioFileFilter =
    "\xD2\xF4\xC6\xB5\xCE\xC4\xBC\xFE\xA3\xA8*.mp3\xA3\xA9|*.mp3|"
    "WAV \xD2\xF4\xC6\xB5\xA3\xA8*.wav\xA3\xA9|*.wav";
inline constexpr std::string_view kAudioFileExtension = ".mp3";
// 语音太长，超出一个音频文件的容量，未保存
inline constexpr std::string_view kAudioTooLongMessage =
    "\xD3\xEF\xD2\xF4\xCC\xAB\xB3\xA4\xA3\xAC\xB3\xAC\xB3\xF6\xD2\xBB\xB8\xF6\xD2\xF4\xC6\xB5\xCE"
    "\xC4\xBC\xFE\xB5\xC4\xC8\xDD\xC1\xBF\xA3\xAC\xCE\xB4\xB1\xA3\xB4\xE6";
// 保存失败，音频文件未写入：, followed by the path
inline constexpr std::string_view kAudioWriteFailedMessage =
    "\xB1\xA3\xB4\xE6\xCA\xA7\xB0\xDC\xA3\xAC\xD2\xF4\xC6\xB5\xCE\xC4\xBC\xFE\xCE\xB4\xD0\xB4\xC8"
    "\xEB\xA3\xBA";
// Characters of the text that make an MP3's title.
inline constexpr std::size_t kSaveTitleCharacters = 30;

// The title of a saved file (UTF-8): the text's first characters, each run of white space or
// control characters one space.
std::string SaveTitle(std::string_view text);

// Run by the synthesis worker when a save run has sent its last chunk: save mode ends, the
// save dialog asks for a file name, and the file of the format that name asks for (.mp3 or
// .wav; otherwise the format of the filter entry selected) is moved there. A cancelled dialog
// writes nothing, so no file chosen earlier is overwritten; audio too long for a WAV, a failed
// write and a run whose files could not be written at all are reported. SaveButton gets back
// its caption and PlayButton is enabled in every case. True when
// a file was written.
bool SaveAudioFile(ReaderContext& context, SaveRecording& recording);

// Ends a save request without a file (an empty text): the same clean-up.
void EndSaveRequest(ReaderContext& context);

}  // namespace velarn
