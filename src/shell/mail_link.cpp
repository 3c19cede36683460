#include "shell/mail_link.h"

#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <utility>

namespace ostrev {

void open_mail_link(const QUrl& link, QObject* context, std::function<void(bool opened)> done) {
#ifdef Q_OS_WIN
  // The system's own opener answers at once whether a program took the link.
  const bool opened = QDesktopServices::openUrl(link);
  QTimer::singleShot(0, context, [done = std::move(done), opened] { done(opened); });
#else
  // Qt's opener reports only that xdg-open started, not that it found a mail
  // program; xdg-open's own exit status says that (non-zero: none, or it failed).
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    const bool opened = QDesktopServices::openUrl(link);
    QTimer::singleShot(0, context, [done = std::move(done), opened] { done(opened); });
    return;
  }
  auto* process = new QProcess(context);
  process->setProgram(opener);
  process->setArguments({QString::fromUtf8(link.toEncoded())});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  auto report = std::make_shared<std::function<void(bool)> >(std::move(done));
  QObject::connect(process, &QProcess::finished, context,
                   [process, report](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (*report)
                       std::exchange(*report, nullptr)(status == QProcess::NormalExit && code == 0);
                   });
  QObject::connect(process, &QProcess::errorOccurred, context,
                   [process, report](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     process->deleteLater();
                     if (*report) std::exchange(*report, nullptr)(false);
                   });
  process->start();
#endif
}

}  // namespace ostrev
