// The text of the engine session's parameters, built from the window's voice and speed.
#pragma once

#include <string_view>

#include "base/Text.h"

namespace velarn {

// The engine voice names of the VoiceList rows, in row order.
inline constexpr std::string_view kVoiceTable[] = {"x_yiping", "x_xiaoyuan", "x_binge",
                                                   "x_nannan"};

// The nine key=value pairs, keys in their fixed order; `speed` goes in exactly as typed.
Text BuildSessionParams(std::string_view speed, std::string_view vcn);

}  // namespace velarn
