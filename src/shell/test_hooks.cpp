// The host as the integration tests run it: the product plus a control
// socket (path in OSTREV_TEST_CONTROL) that takes one JSON command per
// connection and answers one JSON line:
//   {"op":"emit","name":"...","payload":...}   send a host event
//   {"op":"hide"} / {"op":"show"}              hide or show the main window
//   {"op":"visible"}                           {"ok":true,"visible":bool}
//   {"op":"modal"}                             the open message box: title, text, buttons, default
//   {"op":"chooser"}                           the open folder chooser: title, folder shown
//   {"op":"press","button":"..."}              clicks that button of the open message box
//   {"op":"print-to","path":"..."}             later prints go to this PDF, no dialog
//   {"op":"prints"}                            {"ok":true,"finished":n,"succeeded":bool}
//   {"op":"print-dialog"}                      whether the print dialog is open: {"open":bool},
//                                              and the file it shows and the one the host offered
//   {"op":"print-dialog-cancel"}               cancels the open print dialog
// Never built into the program that users run.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QWidget>
#include <cstdio>

#include "shell/app.h"
#include "shell/printing.h"

namespace {

// The message box the page's alert or question opened, if one is open.
QMessageBox* open_message_box() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box && box->isVisible()) return box;
  }
  return nullptr;
}

nlohmann::json describe(QMessageBox& box) {
  nlohmann::json buttons = nlohmann::json::array();
  for (QAbstractButton* button : box.buttons()) buttons.push_back(button->text().toStdString());
  QPushButton* fallback = box.defaultButton();
  return {{"ok", true},
          {"open", true},
          {"title", box.windowTitle().toStdString()},
          {"text", box.text().toStdString()},
          {"buttons", buttons},
          {"default", fallback ? fallback->text().toStdString() : std::string()}};
}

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
  } else if (op == "modal") {
    QMessageBox* box = open_message_box();
    return box ? describe(*box) : nlohmann::json{{"ok", true}, {"open", false}};
  } else if (op == "chooser") {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* chooser = qobject_cast<QFileDialog*>(widget);
      if (!chooser || !chooser->isVisible()) continue;
      return {{"ok", true},
              {"open", true},
              {"title", chooser->windowTitle().toStdString()},
              {"folder", QDir::cleanPath(chooser->directory().absolutePath()).toStdString()}};
    }
    return {{"ok", true}, {"open", false}};
  } else if (op == "press") {
    QMessageBox* box = open_message_box();
    const auto wanted = QString::fromStdString(command.value("button", std::string()));
    for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
      if (button->text() != wanted) continue;
      // Later: the box's own event loop must run, not this socket handler's.
      QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
      return {{"ok", true}};
    }
    return {{"ok", false}, {"error", "no such button"}};
  } else if (op == "visible" && window) {
    return {{"ok", true}, {"visible", window->isVisible()}};
  } else if (op == "print-to" && window) {
    window->findChild<ostrev::PagePrinter*>()->print_to_file(
        QString::fromStdString(command.value("path", std::string())));
  } else if (op == "print-dialog" || op == "print-dialog-cancel") {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QPrintDialog*>(widget);
      if (!dialog || !dialog->isVisible()) continue;
      if (op == "print-dialog-cancel") {
        // Later: the dialog's own handling must run, not this socket handler's.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
      }
      // Qt's own dialog names its output file field "filename".
      const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      const auto* printer = window ? window->findChild<ostrev::PagePrinter*>() : nullptr;
      return {{"ok", true},
              {"open", true},
              {"file", field ? field->text().toStdString() : std::string()},
              {"file_shown", field != nullptr && field->isVisible()},
              {"offered", printer ? printer->default_pdf().toStdString() : std::string()}};
    }
    return {{"ok", op == "print-dialog"}, {"open", false}};
  } else if (op == "prints" && window) {
    const auto* printer = window->findChild<ostrev::PagePrinter*>();
    return {{"ok", true},
            {"finished", printer->finished_count()},
            {"succeeded", printer->last_succeeded()}};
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
