#include <QWidget>

#include "core/tray_logic.h"
#include "shell/app.h"
#include "shell/handlers.h"
#include "shell/tray_window.h"

namespace ostrev {

void handle_window_event(HostApp& app, QWidget& window, WindowEvent& event) {
  if (event.kind != WindowEvent::Kind::CloseRequested) return;
  if (tray::close_action_for(app.quitting()) == tray::CloseAction::Allow) return;
  hide_window(window);
  event.prevent_close = true;
}

}  // namespace ostrev
