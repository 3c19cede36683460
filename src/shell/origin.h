#pragma once
// Which pages are the program's own: the embedded origin, and in a debug
// build the development server when it was asked for.
#include <QString>
#include <QUrl>

namespace ostrev {

// Where the main window starts.
QUrl start_url();
// True for a URL of the program's own origin.
bool is_own_origin(const QUrl& url);
// The origins (as location.origin spells them) that get the bridge.
QStringList own_origins();

}  // namespace ostrev
