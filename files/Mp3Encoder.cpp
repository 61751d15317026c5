#include "files/Mp3Encoder.h"

#include <algorithm>

namespace velarn {
namespace {

constexpr int kSampleRate = 16000;
// Samples given to LAME at once: bounds the output buffer LAME asks for (1.25 n + 7200).
constexpr std::size_t kBlockSamples = 16384;

void AppendUtf16Le(std::u16string_view text, std::string& out) {
  for (const char16_t unit : text) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  }
}

// UTF-8 to UTF-16; every malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07;
    }
    bool valid = length > 0 && i + length <= utf8.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && length > 1) {
      valid = code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    }
    if (!valid) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += length;
  }
  return out;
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
  AppendUtf16Le(Utf8ToUtf16(utf8_title), body);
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
