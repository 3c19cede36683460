// The tray icon, its menu and what their clicks do.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "core/tray_logic.h"
#include "shell/app.h"
#include "shell/handlers.h"
#include "shell/tray_window.h"

namespace ostrev {
namespace {

// A string_view need not end in a null, so its length is passed explicitly, and its bytes are read
// as UTF-8.
QString qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Maps Qt's activation reasons onto the core tray logic's own enum. Unknown falls through to the
// return after the switch.
tray::Activation activation_of(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return tray::Activation::Trigger;
    case QSystemTrayIcon::Context:
      return tray::Activation::Context;
    case QSystemTrayIcon::DoubleClick:
      return tray::Activation::DoubleClick;
    case QSystemTrayIcon::MiddleClick:
      return tray::Activation::MiddleClick;
    case QSystemTrayIcon::Unknown:
      break;
  }
  return tray::Activation::Unknown;
}

}  // namespace

void build_tray(HostApp& app) {
  auto menu = std::make_unique<QMenu>();
  for (const tray::MenuEntry& entry : tray::kMenu) {
    if (entry.is_separator()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(qstring(entry.text));
    // The entry's id becomes the action's object name, which the triggered handler reads back as
    // the menu item id.
    action->setObjectName(qstring(entry.id));
  }
  auto icon = std::make_unique<QSystemTrayIcon>(app.icon());
  icon->setContextMenu(menu.get());

  QObject::connect(menu.get(), &QMenu::triggered, &app, [&app](QAction* action) {
    handle_tray_event(app, {TrayEvent::Kind::MenuItem, action->objectName().toStdString()});
  });
  QMenu* menu_ptr = menu.get();
  QObject::connect(icon.get(), &QSystemTrayIcon::activated, &app,
                   [&app, menu_ptr](QSystemTrayIcon::ActivationReason reason) {
                     // An XEmbed tray has opened the menu already; a D-Bus tray
                     // asking for it through ContextMenu leaves that to us.
                     if (reason == QSystemTrayIcon::Context && !menu_ptr->isVisible()) {
                       const QPoint at = QCursor::pos();
                       // Shifts the menu up by its own height, so its bottom edge sits at the
                       // cursor.
                       menu_ptr->popup(at - QPoint(0, menu_ptr->sizeHint().height()));
                     }
                     // One activation may map to several tray events or to none. Each goes through
                     // the same dispatch as menu clicks, with an empty item id.
                     for (const tray::EventKind kind : tray::events_for(activation_of(reason))) {
                       handle_tray_event(app, {kind, {}});
                     }
                   });
  icon->show();
  // HostApp takes both objects; the raw menu pointer captured above relies on it keeping the menu
  // alive.
  app.set_tray(std::move(menu), std::move(icon));
}

void handle_tray_event(HostApp& app, const TrayEvent& event) {
  // The core logic picks the action from the event kind and item id, and None does nothing.
  switch (tray::action_for({event.kind, event.item_id})) {
    case tray::Action::ToggleMainWindow:
      toggle_main_window(app);
      break;
    case tray::Action::EmitToggleTracking:
      emit_toggle_tracking(app);
      break;
    case tray::Action::Quit:
      app.quit(0);
      break;
    case tray::Action::None:
      break;
  }
}

}  // namespace ostrev
