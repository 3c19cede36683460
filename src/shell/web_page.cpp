#include "shell/web_page.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWebEngineView>

#include "core/app_config.h"
#include "shell/mail_link.h"
#include "shell/origin.h"
#include "shell/scheme_handler.h"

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
  // Never shown as a document; refused here, the page stays where it is.
  if (is_stored_document(url)) return false;
  if (is_own_origin(url)) return true;
  if (url.scheme() == QLatin1String("mailto")) {
    // The user's mail program writes the mail; the page stays where it is,
    // and hears of it when no program took the link.
    open_mail_link(url, this, [this, url](bool opened) {
      if (!opened) emit mailLinkFailed(url);
    });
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

void ShellPage::javaScriptAlert(const QUrl& /*origin*/, const QString& message) {
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(config::kApplicationName), message,
                  QMessageBox::Ok, QWebEngineView::forPage(this));
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

bool ShellPage::javaScriptConfirm(const QUrl& /*origin*/, const QString& message) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(config::kApplicationName), message,
                  QMessageBox::Ok | QMessageBox::Cancel, QWebEngineView::forPage(this));
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
  // The page asks only before destroying records: Enter must not confirm that.
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok;
}

}  // namespace ostrev
