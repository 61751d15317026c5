// The whole Chinese front end (normaliser, segmentation, pinyin, sandhi) on arbitrary bytes:
// no crash, no hang, and output bounded by a small multiple of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "speechengine/frontend/Frontend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t bytes = 0;
  for (const auto& reading : velarn::frontend::ReadFrontend(text)) {
    bytes += reading.text.size() + reading.pinyin.size() + reading.spoken.size();
    if (reading.kind == velarn::frontend::Reading::Kind::Han && (reading.pinyin.empty() || reading.spoken.empty())) {
      std::abort();  // every Han character the reader keeps has a reading
    }
  }
  // The normaliser writes at most 8 times the input; each of its bytes gives at most a
  // character and two readings of 7 bytes.
  if (bytes > 8 * 24 * (size + 1)) std::abort();
  return 0;
}
