#pragma once
// Hands a mailto: link to the user's mail program and says, later, whether
// one took it: with no mail program set up the page must tell the user
// instead of leaving the report unsent in silence.
#include <QUrl>
#include <functional>

class QObject;

namespace ostrev {

// `done` runs once, on the event loop, with false when no program opened the
// link; not at all if `context` goes first.
void open_mail_link(const QUrl& link, QObject* context, std::function<void(bool opened)> done);

}  // namespace ostrev
