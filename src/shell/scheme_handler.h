#pragma once
// Serves the embedded page under the program's own URL scheme.
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>
#include <functional>
#include <string>

namespace ostrev {

// Call before the application object exists: the web engine reads scheme
// registrations once, when it starts.
void register_page_scheme();

// Whether the address is the page's stored document (the user's records).
bool is_stored_document(const QUrl& url);

// The stored document goes only to the bridge's own reads (XMLHttpRequest):
// never to a navigation of a frame, which would show the records as text,
// nor to a script, style, image, object or any other kind of load.
class StoredDocumentGuard : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT

 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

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
