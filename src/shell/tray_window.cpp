#include "shell/tray_window.h"

#include <QWidget>
#include <QWindow>

#include "core/tray_logic.h"
#include "shell/app.h"

namespace ostrev {

void hide_window(QWidget& window) {
  // A window whose place the program never set is placed afresh by the
  // window manager each time it is shown. Setting the place it has now (a
  // no-op move) makes the next show ask for that place.
  if (QWindow* handle = window.windowHandle()) handle->setPosition(handle->position());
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

void show_main_window(HostApp& app) {
  QWidget* window = app.find_window(kMainWindowLabel);
  if (window == nullptr) HostApp::fatal("the main window is missing");
  window->show();
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

void emit_toggle_tracking(HostApp& app) {
  if (app.find_window(kMainWindowLabel) == nullptr) HostApp::fatal("the main window is missing");
  app.emit_event("toggle-tracking", nullptr);
}

}  // namespace ostrev
