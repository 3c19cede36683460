#pragma once
// One program per data folder. Two programs on one store would each write
// their whole document part, so the last writer would undo the other's
// changes: a later start hands over to the program that runs and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace ostrev {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    first,        // this program holds the data folder
    handed_over,  // another one holds it and was asked to show its window
    unreachable,  // another one holds it but could not be asked
  };

  // Takes the data folder's lock, or asks the program that holds it to show
  // its window. Call before the store or the web profile is opened.
  explicit SingleInstance(const QString& data_folder);
  ~SingleInstance() override;

  Outcome outcome() const { return outcome_; }
  // The process that holds the lock, where it could be read (0 if not).
  qint64 holder() const { return holder_; }

  // What a later start's request runs, once the event loop runs (first only).
  void serve(std::function<void()> show);

 private:
  void take_lock(const QString& path);
  Outcome ask_holder();
  // Asks the program listening on the socket to show its window.
  bool reach_holder();
  void listen();

  QString socket_path_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
  std::function<void()> show_;
  Outcome outcome_ = Outcome::first;
  qint64 holder_ = 0;
};

}  // namespace ostrev
