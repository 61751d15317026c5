// Who uses EngineCacheDir. Every running program of this directory holds a shared lock on a
// file in the engine directory; only a program that can take it alone may remove the cache.
// So a cache left by a run that was killed goes at the next start, and closing one program
// never removes the cache under another one (another display's, say).
#pragma once

#include <optional>
#include <string>

#include "base/FileDescriptor.h"

namespace velarn {

class CacheUse {
 public:
  // Registers this process as a user of `program_directory`'s EngineCacheDir, with the lock
  // file in `engine_directory`. When no other process uses it, a cache left behind is removed
  // first. Nothing when the lock file cannot be used (the cache is then never removed at the
  // end, which is safe for the others).
  static std::optional<CacheUse> Begin(const std::string& program_directory,
                                       const std::string& engine_directory);


  // True when no other process uses the cache now; from then on it is this one's alone, and
  // no other start takes it while this process lives.
  bool TakeAlone();

  // "<engine directory>cache-<device>-<inode>.lock" for the program directory.
  static std::optional<std::string> LockPath(const std::string& program_directory,
                                             const std::string& engine_directory);

 private:
  explicit CacheUse(int fd) : fd_(fd) {}
  FileDescriptor fd_;
};

// Removes the directory `path` and all within it, unless it is a link or not a directory.
// True when nothing of it is left.
bool RemoveLeftCache(const std::string& path);

}  // namespace velarn
