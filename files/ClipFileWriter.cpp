/*
 * Writes the clip header and all gathered audio to a temporary file beside `path`, syncs and
 * closes it, then renames it over `path`. A failure at any step removes the temporary file and
 * returns false.
 */
#include "files/ClipFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "clip/ClipFormat.h"

namespace velarn {

bool WriteClipFile(const std::string& path, const SaveAudio& audio) {
  if (audio.TooLongForOneFile() || audio.Failed()) return false;
  std::string temporary = path + ".velarn-XXXXXX";
  FileDescriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd) return false;
  // mkostemp makes the file 0600; give it what a newly created file gets.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd.Get(), 0666 & ~mask);
  // close is checked because a delayed write error may be reported only there; the audio follows
  // the header directly.
  const bool written = WriteAll(fd.Get(), ClipHeader(static_cast<std::uint32_t>(audio.Size()))) &&
                       audio.CopyTo(fd.Get()) && fsync(fd.Get()) == 0 && close(fd.Release()) == 0;
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace velarn
