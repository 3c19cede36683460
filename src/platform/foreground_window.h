#pragma once
// Who owns the window the user works in. One implementation per OS.
#include <optional>
#include <string>

namespace ostrev::platform {

struct ForegroundWindow {
  std::string application;  // the application's display name (UTF-8)
  std::string title;        // the window title (UTF-8), at most 254 UTF-16 units
};

// The window now in front, or nothing when the system reports none or its
// owner cannot be read. Keeps its connection to the window system between
// calls. Not thread-safe: call from the UI thread.
std::optional<ForegroundWindow> query_foreground_window();

}  // namespace ostrev::platform
