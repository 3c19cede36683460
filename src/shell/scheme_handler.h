#pragma once
// Serves the embedded page under the program's own URL scheme.
#include <QWebEngineUrlSchemeHandler>
#include <functional>
#include <string>

namespace ostrev {

// Call before the application object exists: the web engine reads scheme
// registrations once, when it starts.
void register_page_scheme();

class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT

 public:
  // `stored_document` answers a read of the page's stored document; it is
  // given the read's query, which says which parts to carry.
  PageSchemeHandler(std::function<std::string(const std::string&)> stored_document,
                    QObject* parent);
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  std::function<std::string(const std::string&)> stored_document_;
};

}  // namespace ostrev
