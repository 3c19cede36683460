#pragma once
// Files the page offers for download (exports, timesheets, invoices): the web
// engine saves none of them unless the host accepts the request. Each goes to
// the user's Downloads folder under a plain, unused name, and the user is told
// where it went or that it failed.
#include <QObject>
#include <QSet>
#include <QString>

class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWidget;

namespace ostrev {

class DownloadSaver : public QObject {
  Q_OBJECT

 public:
  DownloadSaver(QWebEngineProfile& profile, QWidget& dialog_parent);

 private:
  void save(QWebEngineDownloadRequest* request);
  void finished(QWebEngineDownloadRequest* request, const QString& path);
  void tell(bool ok, const QString& text);

  QWidget& dialog_parent_;
  // Names taken by downloads still being written, which are not on disk yet.
  QSet<QString> pending_;
};

}  // namespace ostrev
