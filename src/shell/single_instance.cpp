#include "shell/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace ostrev {
namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
// How long a later start tries to reach the program that holds the lock (it
// listens from the moment it has it), and then waits for its answer.
constexpr int kReachTimeoutMs = 5000;
constexpr int kAnswerTimeoutMs = 4000;

// The folder's own name for what sits in the runtime folder on its behalf:
// the socket always (a socket's path is short, and the data folder may be
// read-only), the lock while the data folder takes no writes.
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
  const QString name = runtime_folder() + QStringLiteral("/ostrev-") + folder_key(data_folder);
  socket_path_ = name + QStringLiteral(".socket");
  QDir().mkpath(data_folder);
  if (QFileInfo(data_folder).isWritable()) {
    take_lock(data_folder + QStringLiteral("/ostrev.lock"));
  } else {
    // A folder that takes no writes takes no lock file, nor lets a killed
    // program's one be removed: the runtime folder holds the lock. A program
    // that took the folder's lock before it became read-only still answers.
    if (reach_holder()) {
      outcome_ = Outcome::handed_over;
      return;
    }
    take_lock(name + QStringLiteral(".lock"));
  }
  switch (lock_->error()) {
    case QLockFile::NoError:
      break;
    case QLockFile::LockFailedError:
      outcome_ = ask_holder();
      break;
    default:
      // No place for a lock at all: better one unguarded program than none.
      lock_.reset();
      break;
  }
  if (outcome_ == Outcome::first) listen();
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lock_) lock_->unlock();
}

void SingleInstance::take_lock(const QString& path) {
  lock_ = std::make_unique<QLockFile>(path);
  // Held for the program's whole life: only a holder that no longer runs
  // (killed, crashed) makes it stale, never its age.
  lock_->setStaleLockTime(0);
  lock_->tryLock(0);
}

SingleInstance::Outcome SingleInstance::ask_holder() {
  QString host;
  QString app;
  lock_->getLockInfo(&holder_, &host, &app);
  // The holder listens from the moment it has the lock.
  const QDeadlineTimer deadline(kReachTimeoutMs);
  while (!reach_holder()) {
    // It may just have ended, lock and all.
    if (lock_->tryLock(0)) return Outcome::first;
    if (deadline.hasExpired()) return Outcome::unreachable;
    QThread::msleep(100);
  }
  return Outcome::handed_over;
}

bool SingleInstance::reach_holder() {
  QLocalSocket socket;
  socket.connectToServer(socket_path_);
  if (!socket.waitForConnected(500)) return false;
  socket.write(kShowRequest);
  socket.waitForBytesWritten(kAnswerTimeoutMs);
  // Its answer is awaited (a short line, or the socket closed), not read:
  // asked is enough, as a program still starting shows its window anyway.
  socket.waitForReadyRead(kAnswerTimeoutMs);
  return true;
}

void SingleInstance::listen() {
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

void SingleInstance::serve(std::function<void()> show) { show_ = std::move(show); }

}  // namespace ostrev
