#include "speechengine/AudioCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <nettle/sha2.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "base/FileDescriptor.h"

namespace velarn::speechengine {
namespace {

namespace fs = std::filesystem;

// Entries of the first form began with "VLNCACH1", the key with its text after it, and had
// names of 32 hexadecimal digits; they are removed wherever they are met.
constexpr std::string_view kMagic = "VLNCACH2";
constexpr std::size_t kOldNameLength = 32;

bool ReadAll(int fd, char* out, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::read(fd, out, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string Hex(const AudioCache::Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  for (const std::uint8_t byte : digest) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

bool IsHexName(const std::string& name, std::size_t length) {
  return name.size() == length && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool IsEntryName(const std::string& name) { return IsHexName(name, 64); }

std::string Header(const AudioCache::Digest& digest) {
  std::string header(kMagic);
  header.append(reinterpret_cast<const char*>(digest.data()), digest.size());
  return header;
}

// True when the file at `path` begins with the current form's magic.
bool HasCurrentMagic(const fs::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  std::string magic(kMagic.size(), '\0');
  return static_cast<bool>(file) && ReadAll(file.Get(), magic.data(), magic.size()) && magic == kMagic;
}

}  // namespace

std::shared_ptr<AudioCache> AudioCache::Open(const fs::path& directory, std::size_t capacity) {
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return nullptr;
  struct stat info {};
  if (::lstat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
      info.st_uid != ::geteuid() || ::access(directory.c_str(), W_OK | X_OK) != 0) {
    return nullptr;
  }
  // Absolute: the program's current directory may move later (its file dialog does that).
  std::error_code error;
  fs::path absolute = fs::absolute(directory, error);
  if (error) return nullptr;
  auto cache = std::make_shared<AudioCache>(std::move(absolute), capacity);
  cache->RemoveOldEntries();
  return cache;
}

AudioCache::Digest AudioCache::DigestOf(std::string_view key_material) {
  sha256_ctx context{};
  sha256_init(&context);
  sha256_update(&context, key_material.size(),
                reinterpret_cast<const std::uint8_t*>(key_material.data()));
  Digest digest{};
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

void AudioCache::RemoveOldEntries() const {
  std::error_code error;
  for (fs::directory_iterator it(directory_, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code entry_error;
    if (!it->is_regular_file(entry_error)) continue;
    if (IsHexName(name, kOldNameLength) || (IsEntryName(name) && !HasCurrentMagic(it->path()))) {
      fs::remove(it->path(), entry_error);
    }
  }
}

AudioCache::AudioCache(fs::path directory, std::size_t capacity)
    : directory_(std::move(directory)), capacity_(capacity) {}

fs::path AudioCache::EntryPath(const Digest& digest) const { return directory_ / Hex(digest); }

std::optional<std::string> AudioCache::Find(std::string_view key) const {
  const Digest digest = DigestOf(key);
  const fs::path path = EntryPath(digest);
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!static_cast<bool>(file)) return std::nullopt;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const std::string expected = Header(digest);
  const auto size = static_cast<std::size_t>(info.st_size);
  std::string header(std::min(size, expected.size()), '\0');
  if (!ReadAll(file.Get(), header.data(), header.size())) return std::nullopt;
  if (!header.starts_with(kMagic)) {
    std::error_code error;
    fs::remove(path, error);  // an entry of another form
    return std::nullopt;
  }
  // The stored digest must be the name's: a file renamed or cut short is no entry.
  if (header != expected || size - expected.size() > capacity_) return std::nullopt;
  std::string audio(size - expected.size(), '\0');
  if (!ReadAll(file.Get(), audio.data(), audio.size())) return std::nullopt;
  ::futimens(file.Get(), nullptr);  // a use makes the entry young again
  return audio;
}

void AudioCache::MakeRoom(std::size_t incoming) {
  // Scanning the directory costs a stat of every entry: it is done only when the cache may be
  // full, and then frees a sixteenth more than needed, so that a long run of new chunks (a
  // save) scans once every few stores rather than at each.
  if (known_total_ && *known_total_ + incoming <= capacity_) {
    *known_total_ += incoming;
    return;
  }
  struct Entry {
    fs::path path;
    fs::file_time_type time;
    std::uintmax_t size;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code error;
  for (fs::directory_iterator it(directory_, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entry_error;
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(entry_error)) continue;
    if (IsHexName(name, kOldNameLength)) {  // an old entry, with its text
      fs::remove(it->path(), entry_error);
      continue;
    }
    if (!IsEntryName(name)) continue;
    const auto size = it->file_size(entry_error);
    const auto time = it->last_write_time(entry_error);
    if (entry_error) continue;
    entries.push_back({it->path(), time, size});
    total += size;
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.time < b.time; });
  const std::uintmax_t target = capacity_ - capacity_ / 16;
  for (const Entry& entry : entries) {
    if (total + incoming <= target) break;
    if (fs::remove(entry.path, error)) total -= entry.size;
  }
  known_total_ = total + incoming;
}

void AudioCache::Store(std::string_view key, std::string_view audio) {
  const Digest digest = DigestOf(key);
  const std::string header = Header(digest);
  const std::size_t size = header.size() + audio.size();
  if (size > capacity_) return;
  const std::lock_guard lock(store_mutex_);
  MakeRoom(size);
  const fs::path path = EntryPath(digest);
  fs::path temporary = path;
  temporary += ".tmp" + std::to_string(::getpid());
  FileDescriptor file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!static_cast<bool>(file)) return;
  const bool written = WriteAll(file.Get(), header) && WriteAll(file.Get(), audio);
  std::error_code error;
  // Written whole under a temporary name, then renamed: a reader sees all of an entry or none.
  if (!file.Close() || !written) {
    fs::remove(temporary, error);
    return;
  }
  fs::rename(temporary, path, error);
  if (error) fs::remove(temporary, error);
}

}  // namespace velarn::speechengine
