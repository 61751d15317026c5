#include "app/CacheUse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/EngineFiles.h"

namespace velarn {
namespace {

// Open-file-description locks: held by this open file alone, and changed from exclusive to
// shared without a moment unlocked.
bool Lock(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

std::optional<std::string> CacheUse::LockPath(const std::string& program_directory,
                                              const std::string& engine_directory) {
  struct stat info {};
  if (::stat(program_directory.c_str(), &info) != 0) return std::nullopt;
  return engine_directory + "cache-" + std::to_string(info.st_dev) + "-" +
         std::to_string(info.st_ino) + ".lock";
}

std::optional<CacheUse> CacheUse::Begin(const std::string& program_directory,
                                        const std::string& engine_directory) {
  const std::optional<std::string> path = LockPath(program_directory, engine_directory);
  if (!path) return std::nullopt;
  const int fd = ::open(path->c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  CacheUse use(fd);
  if (Lock(fd, F_WRLCK)) {
    // Nobody else runs from here: whatever cache is there was left by a run that was killed.
    RemoveLeftCache(program_directory + "/" + std::string(EngineCacheDirName()));
    Lock(fd, F_RDLCK);
  } else {
    // Another program holds it shared (or is just now starting); wait for a share of it.
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLKW, &lock) != 0) return std::nullopt;
  }
  return use;
}

bool CacheUse::TakeAlone() { return fd_ && Lock(fd_.Get(), F_WRLCK); }

bool RemoveLeftCache(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISDIR(info.st_mode)) return false;
  std::error_code error;
  std::filesystem::remove_all(path, error);
  return !error;
}

}  // namespace velarn
