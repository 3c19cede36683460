#include "shell/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace ostrev {
namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
// A start that finds the program running waits this long for it; one that is
// still starting itself listens within a moment of taking the lock.
constexpr int kReachTimeoutMs = 5000;
constexpr int kAnswerTimeoutMs = 4000;

// The folder's own name for the lock and the socket when they cannot sit in
// the folder itself (a read-only data folder, a socket path too long).
QString folder_key(const QString& data_folder) {
  const QString path = QDir(data_folder).absolutePath();
  return QString::fromLatin1(
      QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString runtime_folder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& data_folder) {
  const QString key = folder_key(data_folder);
  socket_path_ = runtime_folder() + QStringLiteral("/ostrev-") + key + QStringLiteral(".socket");
  QDir().mkpath(data_folder);
  if (!take_lock(data_folder + QStringLiteral("/ostrev.lock")) &&
      lock_->error() != QLockFile::LockFailedError) {
    // The data folder takes no lock file (read-only): the runtime folder does.
    take_lock(runtime_folder() + QStringLiteral("/ostrev-") + key + QStringLiteral(".lock"));
  }
  switch (lock_->error()) {
    case QLockFile::NoError:
      outcome_ = Outcome::first;
      break;
    case QLockFile::LockFailedError:
      outcome_ = ask_holder();
      break;
    default:
      // No place for a lock at all: better one unguarded program than none.
      lock_.reset();
      outcome_ = Outcome::first;
      break;
  }
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lock_) lock_->unlock();
}

bool SingleInstance::take_lock(const QString& path) {
  lock_ = std::make_unique<QLockFile>(path);
  // Held for the program's whole life: only a holder that no longer runs
  // (killed, crashed) makes it stale, never its age.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0);
}

SingleInstance::Outcome SingleInstance::ask_holder() {
  QString host;
  QString app;
  lock_->getLockInfo(&holder_, &host, &app);
  const QDeadlineTimer deadline(kReachTimeoutMs);
  QLocalSocket socket;
  while (true) {
    socket.connectToServer(socket_path_);
    if (socket.waitForConnected(500)) break;
    // The holder may just have ended, lock and all.
    if (lock_->tryLock(0)) return Outcome::first;
    if (deadline.hasExpired()) return Outcome::unreachable;
    QThread::msleep(100);
  }
  socket.write(kShowRequest);
  socket.waitForBytesWritten(kAnswerTimeoutMs);
  QByteArray answer;
  const QDeadlineTimer answered(kAnswerTimeoutMs);
  while (!answer.endsWith('\n') && !answered.hasExpired() &&
         socket.waitForReadyRead(static_cast<int>(answered.remainingTime()))) {
    answer += socket.readAll();
  }
  // Asked is enough: a program busy starting shows its window anyway.
  return Outcome::handed_over;
}

void SingleInstance::serve(std::function<void()> show) {
  if (outcome_ != Outcome::first || !lock_) return;
  show_ = std::move(show);
  // A socket left by a killed program would refuse the new one; the lock
  // says that no program uses it any more.
  QLocalServer::removeServer(socket_path_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(socket_path_)) return;
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
        // One short line is all a later start sends; anything else is dropped.
        if (!peer->canReadLine()) {
          if (peer->bytesAvailable() > 64) peer->abort();
          return;
        }
        const QByteArray line = peer->readLine(64);
        if (line == kShowRequest && show_) {
          show_();
          peer->write(kShownAnswer);
          peer->flush();
        }
        peer->disconnectFromServer();
      });
    }
  });
}

}  // namespace ostrev
