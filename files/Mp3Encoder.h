// MPEG-1/2 Layer III encoding of the engine's audio (16 kHz, 16-bit, mono) with LAME, and the
// ID3v2 tag that names a file's title.
#pragma once

#include <lame/lame.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velarn {

// 32 kbit/s on average: speech at 16 kHz stays clear at a few percent of the WAV's size.
inline constexpr int kMp3BitRateKbps = 32;

class Mp3Encoder {
 public:
  Mp3Encoder();
  // False when LAME refused the settings; nothing else then works.
  bool Ok() const { return static_cast<bool>(lame_); }
  // Encodes the samples and appends whatever MPEG frames are complete to `out`.
  bool Encode(std::span<const std::int16_t> samples, std::string& out);
  // Appends the last frames; nothing may be encoded afterwards.
  bool Flush(std::string& out);
  // After Flush: the information frame (duration, encoder delay and padding) that belongs in
  // place of the first frame LAME wrote, which it left there as a placeholder of the same size.
  std::string InfoFrame();

 private:
  struct Close {
    void operator()(lame_global_flags* lame) const { lame_close(lame); }
  };
  std::unique_ptr<lame_global_flags, Close> lame_;
  std::vector<unsigned char> buffer_;
};

// An ID3v2.3 tag holding one title frame (UTF-16 with byte-order mark, which every player that
// reads ID3v2 understands); invalid UTF-8 becomes U+FFFD. Empty for an empty title.
std::string Id3v2TitleTag(std::string_view utf8_title);

}  // namespace velarn
