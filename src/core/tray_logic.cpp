#include "core/tray_logic.h"

namespace ostrev::tray {

Action action_for(const Event& event) {
  switch (event.kind) {
    case EventKind::LeftClick:
      return Action::ToggleMainWindow;
    case EventKind::MenuItem:
      if (event.item_id == "toggle_tracking") return Action::EmitToggleTracking;
      if (event.item_id == "toggle") return Action::ToggleMainWindow;
      if (event.item_id == "quit") return Action::Quit;
      return Action::None;
    case EventKind::RightClick:  // the menu opens; the window is left alone
    case EventKind::DoubleClick:
      return Action::None;
  }
  return Action::None;
}

std::vector<EventKind> events_for(Activation activation) {
  switch (activation) {
    case Activation::Trigger:
      return {EventKind::LeftClick};
    case Activation::Context:
      return {EventKind::RightClick};
    case Activation::DoubleClick:
      return {EventKind::DoubleClick, EventKind::LeftClick};
    case Activation::Unknown:
    case Activation::MiddleClick:
      return {};
  }
  return {};
}

WindowToggle toggle_for(bool visible, bool minimised) {
  if (visible) return {.hide = true, .focus = false};
  return {.hide = false, .focus = !minimised};
}

CloseAction close_action_for(bool quitting) {
  return quitting ? CloseAction::Allow : CloseAction::HideAndCancel;
}

}  // namespace ostrev::tray
