#include "shell/scheme_handler.h"

#include <QBuffer>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "core/app_config.h"
#include "core/page_protocol.h"
#include "shell/origin.h"

namespace ostrev {

void register_page_scheme() {
  QWebEngineUrlScheme scheme(config::kScheme);
  // A host-style URL gives the page a real origin of its own, which local
  // storage needs; "secure" makes it a secure context (crypto.randomUUID),
  // and CORS lets module scripts and fetch load from it.
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

bool is_stored_document(const QUrl& url) {
  return url.scheme() == QLatin1String(config::kScheme) &&
         url.host() == QLatin1String(config::kHost) &&
         url.path() == QLatin1String(config::kStoredDocumentPath);
}

void StoredDocumentGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (is_stored_document(info.requestUrl()) &&
      info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeXhr) {
    info.block(true);
  }
}

PageSchemeHandler::PageSchemeHandler(std::function<std::string(const std::string&)> stored_document,
                                     QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), stored_document_(std::move(stored_document)) {}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  if (job->requestMethod() != "GET") {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  if (url.host() != QLatin1String(config::kHost) || url.port() != -1) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  if (is_stored_document(url)) {
    // The user's records go to the program's own page only, never to a page
    // of another origin or an opaque one; StoredDocumentGuard keeps them from
    // navigations.
    if (!is_own_origin(job->initiator()) || !stored_document_) {
      job->fail(QWebEngineUrlRequestJob::RequestDenied);
      return;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(QByteArray::fromStdString(stored_document_(url.query().toStdString())));
    job->reply(QByteArrayLiteral("application/json"), buffer);
    return;
  }
  auto response = serve_page_request(url.path(QUrl::FullyEncoded).toStdString());
  if (!response) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The buffer belongs to the job, which outlives the engine's reading.
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray::fromStdString(response->body));
  job->reply(QByteArray::fromStdString(response->media_type), buffer);
}

}  // namespace ostrev
