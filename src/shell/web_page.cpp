#include "shell/web_page.h"

#include <QDesktopServices>

#include "shell/origin.h"

namespace ostrev {

ShellPage::ShellPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
  // Some navigations (about:blank among them) commit without asking
  // acceptNavigationRequest; should one leave the origin, go home again.
  connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
    if (!url.isEmpty() && !is_own_origin(url)) load(start_url());
  });
}

bool ShellPage::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/,
                                        bool is_main_frame) {
  if (is_own_origin(url)) return true;
  if (url.scheme() == QLatin1String("mailto")) {
    // The user's mail program writes the mail; the page stays where it is.
    QDesktopServices::openUrl(url);
    return false;
  }
  // Frames the page makes for itself (printing, blobs) stay within it.
  if (!is_main_frame) {
    const QString scheme = url.scheme();
    return scheme == QLatin1String("about") || scheme == QLatin1String("blob");
  }
  // Anything else, a dropped file included, is never shown in the view.
  return false;
}

QWebEnginePage* ShellPage::createWindow(WebWindowType /*type*/) {
  // The program has one window; links that ask for another open nowhere.
  return nullptr;
}

}  // namespace ostrev
