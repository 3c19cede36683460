#pragma once
// What the tray, the close button and the shortcut do to the main window.
#include <QString>

class QWidget;

namespace ostrev {

class HostApp;

// The label the tray and the close handler find the main window by.
inline const QString kMainWindowLabel = QStringLiteral("main");

// Hides a shown window (minimised counts as shown), or shows a hidden one as
// it was and brings it to the front. Fatal when the main window is missing.
void toggle_main_window(HostApp& app);

// Shows the window, also a minimised one, and brings it to the front.
void show_main_window(HostApp& app);

// Hides the window so that showing it again puts it back where it was.
void hide_window(QWidget& window);

// Sends "toggle-tracking" (null) to the page, shown or hidden. Fatal when the
// main window, whose page it goes to, is missing.
void emit_toggle_tracking(HostApp& app);

}  // namespace ostrev
