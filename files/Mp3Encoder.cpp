#include "files/Mp3Encoder.h"

#include <algorithm>

#include "speechengine/frontend/Utf8.h"

namespace velarn {
namespace {

constexpr int kSampleRate = 16000;
// Samples given to LAME at once: bounds the output buffer LAME asks for (1.25 n + 7200).
constexpr std::size_t kBlockSamples = 16384;

// UTF-16, little-endian, of the code points of `utf8`; each malformed byte reads U+FFFD.
void AppendUtf16Le(std::string_view utf8, std::string& out) {
  const auto unit = [&out](char32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  for (char32_t code : frontend::DecodeUtf8(utf8)) {
    if (code >= 0x10000) {
      code -= 0x10000;
      unit(0xD800 + (code >> 10));
      unit(0xDC00 + (code & 0x3FF));
    } else {
      unit(code);
    }
  }
}

void AppendBigEndian32(std::uint32_t value, std::string& out) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// ID3v2 header sizes: 7 bits a byte, so that no byte looks like an MPEG sync.
void AppendSyncSafe32(std::uint32_t value, std::string& out) {
  for (int shift = 21; shift >= 0; shift -= 7) out += static_cast<char>((value >> shift) & 0x7F);
}

}  // namespace

Mp3Encoder::Mp3Encoder() : lame_(lame_init()) {
  if (!lame_) return;
  lame_global_flags* lame = lame_.get();
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  // An average bit rate rather than a constant one: LAME leaves out its information frame
  // (exact duration, encoder delay) when a constant rate's frames are too small to hold it.
  lame_set_VBR(lame, vbr_abr);
  lame_set_VBR_mean_bitrate_kbps(lame, kMp3BitRateKbps);
  // Quality 7 is LAME's fast setting, and speech needs no short blocks (they serve sharp
  // attacks, as of drums): speech sounds the same at a third of the default's time, so that
  // the encoding keeps pace with the engine.
  lame_set_quality(lame, 7);
  lame_set_no_short_blocks(lame, 1);
  // The ID3v2 tag is ours (UTF-16 title) and no ID3v1 tag is wanted at the end.
  lame_set_write_id3tag_automatic(lame, 0);
  lame_set_bWriteVbrTag(lame, 1);
  if (lame_init_params(lame) < 0) lame_.reset();
}

bool Mp3Encoder::Encode(std::span<const std::int16_t> samples, std::string& out) {
  if (!lame_) return false;
  while (!samples.empty()) {
    const std::size_t count = std::min(samples.size(), kBlockSamples);
    buffer_.resize(count + count / 4 + 7200);
    // LAME does not write to its input; the parameter is not const for old callers' sake.
    auto* input = const_cast<short*>(reinterpret_cast<const short*>(samples.data()));
    const int n = lame_encode_buffer(lame_.get(), input, nullptr, static_cast<int>(count),
                                     buffer_.data(), static_cast<int>(buffer_.size()));
    if (n < 0) return false;
    out.append(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::size_t>(n));
    samples = samples.subspan(count);
  }
  return true;
}

bool Mp3Encoder::Flush(std::string& out) {
  if (!lame_) return false;
  buffer_.resize(7200);
  const int n = lame_encode_flush(lame_.get(), buffer_.data(), static_cast<int>(buffer_.size()));
  if (n < 0) return false;
  out.append(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::size_t>(n));
  return true;
}

std::string Mp3Encoder::InfoFrame() {
  if (!lame_) return {};
  buffer_.resize(2880);  // the largest Layer III frame
  const std::size_t n = lame_get_lametag_frame(lame_.get(), buffer_.data(), buffer_.size());
  if (n > buffer_.size()) return {};
  return std::string(reinterpret_cast<const char*>(buffer_.data()), n);
}

std::string Id3v2TitleTag(std::string_view utf8_title) {
  if (utf8_title.empty()) return {};
  std::string body = "\x01\xFF\xFE";  // UTF-16, little-endian byte-order mark
  AppendUtf16Le(utf8_title, body);
  std::string frame = "TIT2";
  AppendBigEndian32(static_cast<std::uint32_t>(body.size()), frame);
  frame += std::string(2, '\0');  // frame flags
  frame += body;
  std::string tag = "ID3\x03";
  tag += std::string(2, '\0');  // revision, flags
  AppendSyncSafe32(static_cast<std::uint32_t>(frame.size()), tag);
  return tag + frame;
}

}  // namespace velarn
