#include "platform/foreground_window.h"

namespace ostrev::platform {

std::optional<ForegroundWindow> query_foreground_window() { return std::nullopt; }

}  // namespace ostrev::platform
