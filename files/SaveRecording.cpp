#include "files/SaveRecording.h"

#include <sys/resource.h>
#include <unistd.h>

namespace velarn {

SaveRecording::SaveRecording(const std::string& temp_directory, std::string_view title,
                             std::uint64_t max_wav_audio)
    : directory_(temp_directory),
      mp3_(AudioFormat::kMp3, temp_directory, title),
      wav_(AudioFormat::kWav, temp_directory, {}, max_wav_audio),
      usable_(mp3_.Usable() || wav_.Usable()),
      encoder_([this] { EncodeLoop(); }) {}

SaveRecording::~SaveRecording() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;  // the encoder ends after its current piece; the rest is dropped
  }
  changed_.notify_all();
  if (encoder_.joinable()) encoder_.join();
}

bool SaveRecording::Append(std::string_view pcm) {
  std::unique_lock lock(mutex_);
  if (pending_bytes_ >= kMaxPending) {
    // The encoder is far behind: on a machine busy with other work its low priority gives it
    // little time. This thread, at the run's priority, writes the whole queue (after the piece
    // the encoder may be writing), so that the next time the queue is full is far off.
    run_writing_ = true;
    while (usable_ && !pending_.empty()) {
      if (encoding_) {
        changed_.wait(lock);
      } else {
        EncodeOldest(lock);
      }
    }
    run_writing_ = false;
  }
  if (!usable_) return false;
  pending_.emplace_back(pcm);
  pending_bytes_ += pcm.size();
  lock.unlock();
  changed_.notify_all();
  return true;
}

bool SaveRecording::Usable() {
  std::lock_guard lock(mutex_);
  return usable_;
}

void SaveRecording::EncodeOldest(std::unique_lock<std::mutex>& lock) {
  encoding_ = true;
  std::string piece = std::move(pending_.front());
  pending_.pop_front();
  lock.unlock();
  mp3_.Append(piece);
  wav_.Append(piece);
  const bool usable = mp3_.Usable() || wav_.Usable();
  lock.lock();
  encoding_ = false;
  pending_bytes_ -= piece.size();
  usable_ = usable;
  if (!usable_) {
    pending_.clear();
    pending_bytes_ = 0;
  }
  changed_.notify_all();
}

void SaveRecording::EncodeLoop() {
  // The synthesis sets the pace of a save and the encoder needs most of another core: at the
  // lowest priority it takes what the engine leaves, so that the engine's threads never wait
  // for a processor behind it. (Linux gives each thread its own nice value; raising it needs
  // no privilege, and a refusal changes nothing.)
  setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return closing_ || (!pending_.empty() && !encoding_ && !run_writing_); });
    if (closing_) return;  // Finish writes what is left
    EncodeOldest(lock);
  }
}

void SaveRecording::Finish() {
  {
    std::unique_lock lock(mutex_);
    closing_ = true;
    changed_.notify_all();
    // The rest is written here, at the run's priority, rather than waited for.
    for (;;) {
      changed_.wait(lock, [&] { return !encoding_; });
      if (pending_.empty()) break;
      EncodeOldest(lock);
    }
  }
  if (encoder_.joinable()) encoder_.join();
  mp3_.Finish();
  wav_.Finish();
}

AudioFileWriter& SaveRecording::Writer(AudioFormat format) {
  return format == AudioFormat::kMp3 ? mp3_ : wav_;
}

}  // namespace velarn
