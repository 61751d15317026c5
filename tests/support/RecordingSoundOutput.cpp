/*
 * Records each requested clip, with its start time and whether ParseWavImage accepted it, and
 * counts stop requests without playing anything; every member takes the one mutex, and Played
 * returns a copy.
 */
#include "tests/support/RecordingSoundOutput.h"

#include "clip/WavImage.h"

namespace velarn {

void RecordingSoundOutput::PlayClip(std::string_view clip) {
  // Parsed before locking, so the lock covers only the append.
  const bool playable = ParseWavImage(clip).has_value();
  std::lock_guard lock(mutex_);
  played_.push_back({ByteString(clip), std::chrono::steady_clock::now(), playable});
}

void RecordingSoundOutput::StopSounds() {
  std::lock_guard lock(mutex_);
  ++stops_;
}

std::vector<PlayedClip> RecordingSoundOutput::Played() const {
  std::lock_guard lock(mutex_);
  return played_;
}

std::size_t RecordingSoundOutput::PlayCount() const {
  std::lock_guard lock(mutex_);
  return played_.size();
}

std::uint64_t RecordingSoundOutput::Stops() const {
  std::lock_guard lock(mutex_);
  return stops_;
}

}  // namespace velarn
