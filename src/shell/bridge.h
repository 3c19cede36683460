#pragma once
// The page's side of the host: requests in, answers and host events out,
// over a web channel that only pages of the program's own origin get.
#include <QObject>
#include <QPointer>
#include <QString>
#include <nlohmann/json.hpp>

#include "core/dispatch_command.h"

class QFileDialog;
class QWebEnginePage;
class QWebEngineScript;
class QWidget;

namespace ostrev {

class ShellBridge : public QObject {
  Q_OBJECT

 public:
  // `services` (the stored document among them) outlive the bridge.
  ShellBridge(QWebEnginePage& page, QWidget& dialog_parent, const HostServices& services);

  // Installs the page script and the channel on the page.
  void attach();
  // Sends a host event to the page, if it shows the program's own origin.
  void send_event(const std::string& name, const nlohmann::json& payload);

 public slots:
  // From the page: kind is "invoke" (a host request named by name) or one
  // of the shell's own services; args_json is a JSON object.
  void request(const QString& id, const QString& kind, const QString& name,
               const QString& args_json);

 signals:
  void replied(const QString& id, bool ok, const QString& body);
  void hostEvent(const QString& name, const QString& payload_json);

 private:
  void resolve(const QString& id, const nlohmann::json& value);
  void reject(const QString& id, const QString& reason);
  void pick_folder(const QString& id);

  QWebEnginePage& page_;
  QWidget& dialog_parent_;
  const HostServices& services_;
  QPointer<QFileDialog> folder_dialog_;
};

}  // namespace ostrev
