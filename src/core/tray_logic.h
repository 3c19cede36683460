#pragma once
// What the tray icon, its menu and the window's close button do, as plain
// decisions. The shell carries them out; keeping them free of UI types lets
// them be tested without a display.
#include <array>
#include <string_view>
#include <vector>

namespace ostrev::tray {

// One line of the tray menu; a separator has neither id nor text.
struct MenuEntry {
  std::string_view id;
  std::string_view text;
  bool is_separator() const { return id.empty(); }
};

// The tray menu, top to bottom. It never changes while the program runs.
inline constexpr std::array<MenuEntry, 4> kMenu{{
    {"toggle_tracking", "Start / Stop Tracking"},
    {"", ""},
    {"toggle", "Pokaz / Ukryj Ostrev"},
    {"quit", "Zakoncz"},
}};

// The tray events the handler tells apart.
enum class EventKind { LeftClick, RightClick, DoubleClick, MenuItem };

struct Event {
  EventKind kind;
  std::string_view item_id;  // MenuItem only
};

enum class Action { None, ToggleMainWindow, EmitToggleTracking, Quit };

Action action_for(const Event& event);

// How the UI toolkit reports activity on the icon itself.
enum class Activation { Unknown, Context, DoubleClick, Trigger, MiddleClick };

// The tray events one activation stands for, in order. The toolkit reports a
// double click as one activation for the first click and one double-click
// activation, which takes the place of the second click's own; that second
// click is given back here, so a double click toggles twice and ends as it was.
std::vector<EventKind> events_for(Activation activation);

struct WindowToggle {
  bool hide = false;   // hide the shown window; otherwise show the hidden one
  bool focus = false;  // after showing: bring it to the front and give it the keyboard
};

// visible: shown, minimised included. A window that was minimised when hidden
// comes back minimised and is not pulled to the front.
WindowToggle toggle_for(bool visible, bool minimised);

enum class CloseAction { HideAndCancel, Allow };

// A close request only hides the window, except while the program quits: the
// toolkit's own shutdown closes every window and must not be held up.
CloseAction close_action_for(bool quitting);

}  // namespace ostrev::tray
