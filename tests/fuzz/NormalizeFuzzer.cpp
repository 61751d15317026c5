// The front end's normaliser on any bytes: valid UTF-8 out, at most 8 times the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "speechengine/Parsing.h"
#include "speechengine/frontend/Normalize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string said = velarn::frontend::NormalizeText(bytes);
  if (said.size() > 8 * size) std::abort();
  if (velarn::speechengine::SanitizeUtf8(said) != said) std::abort();
  return 0;
}
