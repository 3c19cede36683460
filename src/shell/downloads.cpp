/*
 * Saves every download the profile requests: save cleans the suggested name with plain_file_name,
 * finds an unused name in Downloads, records it in pending_, points the request there and accepts
 * it. When the request finishes, finished frees the name and tells the user through a message box
 * that does not block the page. Failures are also written to standard error.
 */
#include "shell/downloads.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <iostream>

#include "core/app_config.h"
#include "core/download_name.h"

namespace ostrev {

// Parented to the dialog parent, so the connection to the profile ends when that window goes.
DownloadSaver::DownloadSaver(QWebEngineProfile& profile, QWidget& dialog_parent)
    : QObject(&dialog_parent), dialog_parent_(dialog_parent) {
  connect(&profile, &QWebEngineProfile::downloadRequested, this, &DownloadSaver::save);
}

void DownloadSaver::save(QWebEngineDownloadRequest* request) {
  const QString name =
      QString::fromStdString(plain_file_name(request->suggestedFileName().toStdString()));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  // mkpath also creates a missing Downloads folder; an unknown or uncreatable folder cancels the
  // request.
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    request->cancel();
    std::cerr << "Ostrev: no Downloads folder to save " << name.toStdString() << " in\n";
    tell(false, QStringLiteral("Nie udało się zapisać pliku „%1”: nie można utworzyć folderu %2.")
                    .arg(name, QDir::toNativeSeparators(folder)));
    return;
  }
  const QDir dir(folder);
  // pending_ is checked as well as the disk, because two downloads started together would
  // otherwise both see the same name as free before either file exists.
  const QString unique = QString::fromStdString(
      unique_file_name(name.toStdString(), [&](const std::string& candidate) {
        const QString path = dir.filePath(QString::fromStdString(candidate));
        return pending_.contains(path) || QFileInfo::exists(path);
      }));
  const QString path = dir.filePath(unique);
  pending_.insert(path);
  request->setDownloadDirectory(folder);
  request->setDownloadFileName(unique);
  connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this,
          [this, request, path] { finished(request, path); });
  request->accept();
}

void DownloadSaver::finished(QWebEngineDownloadRequest* request, const QString& path) {
  // The signal also fires on other changes of the flag, so only the transition to finished is
  // handled, once per download.
  if (!request->isFinished()) return;
  pending_.remove(path);
  const QString shown = QDir::toNativeSeparators(path);
  if (request->state() == QWebEngineDownloadRequest::DownloadCompleted) {
    tell(true, QStringLiteral("Zapisano plik:\n%1").arg(shown));
  } else {
    std::cerr << "Ostrev: saving " << path.toStdString()
              << " failed: " << request->interruptReasonString().toStdString() << "\n";
    tell(false, QStringLiteral("Nie udało się zapisać pliku:\n%1").arg(shown));
  }
}

void DownloadSaver::tell(bool ok, const QString& text) {
  // Not exec(): the page goes on while the message is shown.
  auto* box = new QMessageBox(ok ? QMessageBox::Information : QMessageBox::Warning,
                              QString::fromLatin1(config::kApplicationName), text, QMessageBox::Ok,
                              &dialog_parent_);
  box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace ostrev
