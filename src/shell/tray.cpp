#include <QMenu>
#include <QSystemTrayIcon>

#include "shell/app.h"
#include "shell/handlers.h"

namespace ostrev {

void build_tray(HostApp& app) {
  auto menu = std::make_unique<QMenu>();
  auto tray = std::make_unique<QSystemTrayIcon>(app.icon());
  tray->setContextMenu(menu.get());
  QObject::connect(menu.get(), &QMenu::triggered, &app, [&app](QAction* action) {
    handle_tray_event(app, {TrayEvent::Kind::MenuItemClick, action->objectName().toStdString()});
  });
  QObject::connect(tray.get(), &QSystemTrayIcon::activated, &app,
                   [&app](QSystemTrayIcon::ActivationReason reason) {
                     switch (reason) {
                       case QSystemTrayIcon::Trigger:
                         handle_tray_event(app, {TrayEvent::Kind::LeftClick, {}});
                         break;
                       case QSystemTrayIcon::Context:
                         handle_tray_event(app, {TrayEvent::Kind::RightClick, {}});
                         break;
                       case QSystemTrayIcon::DoubleClick:
                         handle_tray_event(app, {TrayEvent::Kind::DoubleClick, {}});
                         break;
                       default:
                         break;
                     }
                   });
  tray->show();
  app.set_tray(std::move(menu), std::move(tray));
}

void handle_tray_event(HostApp& /*app*/, const TrayEvent& /*event*/) {}

}  // namespace ostrev
