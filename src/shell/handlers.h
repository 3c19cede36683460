#pragma once
// The host's four handlers. The shell calls each of them on the UI thread,
// one call at a time; none of them may block on the page.
#include <string>

#include "core/dispatch_command.h"  // dispatch_command: every page request
#include "core/tray_logic.h"

class QWidget;

namespace ostrev {

class HostApp;

// A click that the tray reports.
struct TrayEvent {
  using Kind = tray::EventKind;
  Kind kind;
  std::string item_id;  // MenuItem only: the id of the chosen menu item
};

// An event of a top-level window of the program.
struct WindowEvent {
  enum class Kind { CloseRequested, Resized, Moved, FocusIn, FocusOut };
  Kind kind;
  // CloseRequested only: set by the handler to keep the window open. While
  // the application quits, close requests are accepted without asking.
  bool prevent_close = false;
};

// Builds the tray menu and the tray icon with it (start-up, before the main
// window exists); the tray reports its clicks to handle_tray_event.
void build_tray(HostApp& app);

void handle_tray_event(HostApp& app, const TrayEvent& event);
void handle_window_event(HostApp& app, QWidget& window, WindowEvent& event);
// The start-up hook: runs once when the event loop has started.
void register_toggle_shortcut(HostApp& app);

}  // namespace ostrev
