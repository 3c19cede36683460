#pragma once
// The main window's page: it stays on the program's own origin, and its
// alerts and questions are the program's own Polish dialogs.
#include <QWebEnginePage>

namespace ostrev {

class ShellPage : public QWebEnginePage {
  Q_OBJECT

 public:
  explicit ShellPage(QWebEngineProfile* profile, QObject* parent = nullptr);

 signals:
  // A mailto: link that no mail program opened.
  void mailLinkFailed(const QUrl& link);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
  void javaScriptAlert(const QUrl& origin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
};

}  // namespace ostrev
