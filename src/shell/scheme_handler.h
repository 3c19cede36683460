#pragma once
// Serves the embedded page under the program's own URL scheme.
#include <QWebEngineUrlSchemeHandler>

namespace ostrev {

// Call before the application object exists: the web engine reads scheme
// registrations once, when it starts.
void register_page_scheme();

class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT

 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};

}  // namespace ostrev
