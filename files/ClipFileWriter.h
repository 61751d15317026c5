// The audio file a save run ends with: one clip header and all the audio gathered.
#pragma once

#include <string>

#include "files/SaveAudioSpool.h"

namespace velarn {

// Writes the clip header for `audio` followed by the audio to `path`: through a temporary
// file beside it that is renamed into place once complete, so that the chosen name never
// holds a half-written file. False, with nothing left behind, when that fails.
bool WriteClipFile(const std::string& path, const SaveAudio& audio);

}  // namespace velarn
