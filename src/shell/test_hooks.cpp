// The host as the integration tests run it: the product plus a control
// socket (path in OSTREV_TEST_CONTROL) that takes one JSON command per
// connection and answers one JSON line:
//   {"op":"emit","name":"...","payload":...}   send a host event
//   {"op":"hide"} / {"op":"show"}              hide or show the main window
//   {"op":"visible"}                           {"ok":true,"visible":bool}
// Never built into the program that users run.
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <cstdio>

#include "shell/app.h"

namespace {

nlohmann::json run_command(ostrev::HostApp& app, const nlohmann::json& command) {
  const auto op = command.value("op", std::string());
  QWidget* window = app.find_window(QStringLiteral("main"));
  if (op == "emit") {
    app.emit_event(command.value("name", std::string()),
                   command.value("payload", nlohmann::json()));
  } else if (op == "hide" && window) {
    window->hide();
  } else if (op == "show" && window) {
    window->show();
    window->raise();
    window->activateWindow();
  } else if (op == "visible" && window) {
    return {{"ok", true}, {"visible", window->isVisible()}};
  } else {
    return {{"ok", false}, {"error", "unknown command"}};
  }
  return {{"ok", true}};
}

void serve_control_socket(ostrev::HostApp& app) {
  const QString path = qEnvironmentVariable("OSTREV_TEST_CONTROL");
  if (path.isEmpty()) return;
  auto* server = new QLocalServer(&app);
  QLocalServer::removeServer(path);
  if (!server->listen(path)) ostrev::HostApp::fatal("cannot listen on " + path.toStdString());
  QObject::connect(server, &QLocalServer::newConnection, server, [server, &app] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, &app] {
        if (!socket->canReadLine()) return;
        const auto command =
            nlohmann::json::parse(socket->readLine().toStdString(), nullptr, false);
        const auto answer = command.is_object()
                                ? run_command(app, command)
                                : nlohmann::json{{"ok", false}, {"error", "not JSON"}};
        socket->write(QByteArray::fromStdString(answer.dump() + "\n"));
        socket->flush();
      });
    }
  });
  std::fprintf(stderr, "ostrev test host: control socket ready\n");
}

}  // namespace

int main(int argc, char** argv) {
  return ostrev::run_host(argc, argv, {.started = serve_control_socket});
}
