#pragma once
// The main window's page: it stays on the program's own origin.
#include <QWebEnginePage>

namespace ostrev {

class ShellPage : public QWebEnginePage {
  Q_OBJECT

 public:
  explicit ShellPage(QWebEngineProfile* profile, QObject* parent = nullptr);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace ostrev
