// The engine's cache of synthesised audio: one file per text and voice setting in a directory
// of its own, at most a fixed number of bytes, the least recently used entries going first.
// No text is ever written: an entry is named by the SHA-256 of its key material (the text and
// every voice setting) and holds that digest and the audio.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace velarn::speechengine {

class AudioCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 64u << 20;
  // The most audio the engine gathers for one entry: a chunk's audio is a few hundred
  // kilobytes, and a whole long text put at once would hold this much memory for an entry
  // that pushes out everything else.
  static constexpr std::size_t kLargestEntry = kDefaultCapacity / 16;
  using Digest = std::array<std::uint8_t, 32>;

  // The SHA-256 of `key_material`, all of it taken as bytes.
  static Digest DigestOf(std::string_view key_material);

  // Creates (or reuses) `directory`; nothing when it cannot be used: a link, another
  // user's, not a directory, or not writable. Entries of an older form, which held their text
  // in plain bytes, are removed.
  static std::shared_ptr<AudioCache> Open(const std::filesystem::path& directory,
                                          std::size_t capacity = kDefaultCapacity);

  AudioCache(std::filesystem::path directory, std::size_t capacity);
  AudioCache(const AudioCache&) = delete;
  AudioCache& operator=(const AudioCache&) = delete;

  // The audio stored under the digest of `key`, or nothing. A hit counts as a use.
  std::optional<std::string> Find(std::string_view key) const;
  // Stores `audio` under the digest of `key`, evicting the oldest entries to stay within the
  // capacity. Failures are silent: the cache is only an optimisation.
  void Store(std::string_view key, std::string_view audio);

  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path EntryPath(const Digest& digest) const;
  void RemoveOldEntries() const;
  void MakeRoom(std::size_t incoming);

  std::filesystem::path directory_;
  std::size_t capacity_;
  std::mutex store_mutex_;  // one writer at a time, so eviction sums stay right
  // What the directory holds as far as this process knows: its size at the last scan plus
  // what was stored since. Entries another process adds count from the next scan on.
  std::optional<std::uintmax_t> known_total_;
};

}  // namespace velarn::speechengine
