#include "shell/tray_window.h"

#include <QWidget>

#include "core/tray_logic.h"
#include "shell/app.h"

namespace ostrev {

void hide_window(QWidget& window) {
  // A window the program never placed itself is placed afresh by the window
  // manager when it is shown again; pinning its place keeps it where it was.
  if (!window.testAttribute(Qt::WA_Moved)) window.move(window.pos());
  window.hide();
}

void toggle_main_window(HostApp& app) {
  QWidget* window = app.find_window(kMainWindowLabel);
  if (window == nullptr) HostApp::fatal("the main window is missing");
  const tray::WindowToggle step = tray::toggle_for(window->isVisible(), window->isMinimized());
  if (step.hide) {
    hide_window(*window);
    return;
  }
  // show() keeps the size, the place and the minimised or maximised state.
  window->show();
  if (step.focus) {
    window->raise();
    window->activateWindow();
  }
}

}  // namespace ostrev
