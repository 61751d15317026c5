/*
 * Silences the sound output, then counts the stop in the shared state.
 */
#include "reading/StopSounds.h"

#include "reading/ReaderState.h"
#include "base/SoundOutput.h"

namespace velarn {

void StopSounds(ReaderContext& context) {
  context.sound.StopSounds();
  context.state.CountSoundStop();
}

}  // namespace velarn
