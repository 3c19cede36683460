/*
 * Builds the page script from bridge.js, with the program's origins, the stored-document URL and
 * the qwebchannel library spliced in, and installs it on the page with a web channel that exposes
 * the bridge. Page requests reach request with an id and are answered through the replied signal:
 * most at once, a folder choice only when its dialog closes. Requests and events are dropped
 * without any answer while the page shows a foreign origin, so only the program's own pages ever
 * hear from the host.
 */
#include "shell/bridge.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "core/app_config.h"
#include "core/dispatch_command.h"
#include "core/request_arguments.h"
#include "shell/app.h"
#include "shell/origin.h"

namespace ostrev {
namespace {

// A missing built-in resource ends the program through HostApp::fatal, so callers never get an
// empty string back.
QString read_resource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) HostApp::fatal("missing resource " + path.toStdString());
  return QString::fromUtf8(file.readAll());
}

QString page_script_source() {
  nlohmann::json origins = nlohmann::json::array();
  for (const QString& origin : own_origins()) origins.push_back(origin.toStdString());
  QString source = read_resource(QStringLiteral(":/ostrev/bridge.js"));
  source.replace(QStringLiteral("/*OSTREV_ORIGINS*/[]"), QString::fromStdString(origins.dump()));
  // Built as a JSON string, so dump() adds the quotes and escapes that the script literal needs.
  const nlohmann::json store_url =
      std::string(config::kOrigin) + std::string(config::kStoredDocumentPath);
  source.replace(QStringLiteral("/*OSTREV_STORED_DOCUMENT_URL*/''"),
                 QString::fromStdString(store_url.dump()));
  // The channel library is inlined, so the page needs no separate load before the bridge can
  // connect.
  source.replace(QStringLiteral("/*QWEBCHANNEL_JS*/"),
                 read_resource(QStringLiteral(":/qtwebchannel/qwebchannel.js")));
  return source;
}

// For example `/home/u/Documents` becomes `/home/u/Documents/`; a folder that already ends in the
// separator is not given a second one.
QString with_separator(const QString& folder) {
  const QString native = QDir::toNativeSeparators(folder);
  return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

}  // namespace

// Parented to the page, so it is deleted with it; the page, dialog parent and services are held by
// reference and must outlive it.
ShellBridge::ShellBridge(QWebEnginePage& page, QWidget& dialog_parent, const HostServices& services)
    : QObject(&page), page_(page), dialog_parent_(dialog_parent), services_(services) {}

void ShellBridge::attach() {
  QWebEngineScript script;
  script.setName(QStringLiteral("ostrev-shell"));
  script.setSourceCode(page_script_source());
  // Injected at document creation in the main world, so the bridge exists before the page's own
  // scripts run and shares their JavaScript world; subframes get nothing.
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  page_.scripts().insert(script);

  auto* channel = new QWebChannel(this);
  channel->registerObject(QStringLiteral("ostrevBridge"), this);
  // The channel is bound to the same world the script runs in; with a different world the script
  // could not reach `ostrevBridge`.
  page_.setWebChannel(channel, QWebEngineScript::MainWorld);
}

void ShellBridge::send_event(const std::string& name, const nlohmann::json& payload) {
  // Checked at send time, so a page that has navigated elsewhere stops receiving host events.
  if (!is_own_origin(page_.url())) return;
  emit hostEvent(QString::fromStdString(name), QString::fromStdString(payload.dump()));
}

void ShellBridge::resolve(const QString& id, const nlohmann::json& value) {
  emit replied(id, true, QString::fromStdString(value.dump()));
}

// A rejection carries the plain reason, not JSON; the ok flag tells the page how to read the body.
void ShellBridge::reject(const QString& id, const QString& reason) {
  emit replied(id, false, reason);
}

void ShellBridge::request(const QString& id, const QString& kind, const QString& name,
                          const QString& args_json) {
  // The channel's transport is the page's; answer only our own origin.
  if (!is_own_origin(page_.url())) return;

  // Malformed arguments are refused with the parser's own message before any kind is looked at.
  auto parsed = parse_request_arguments(args_json.toStdU16String());
  if (const auto* refusal = std::get_if<std::string>(&parsed)) {
    reject(id, QString::fromStdString(*refusal));
    return;
  }
  const auto& args = std::get<nlohmann::json>(parsed);
  if (kind == QLatin1String("invoke")) {
    CommandReply reply;
    // An exception from a command becomes a failed reply, so it never leaves the slot and the page
    // still gets its answer.
    try {
      reply = dispatch_command(name.toStdString(), args, services_);
    } catch (const std::exception& error) {
      reply = {false, error.what()};
    }
    emit replied(id, reply.ok, QString::fromStdString(reply.body));
  } else if (kind == QLatin1String("documentsFolder")) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Empty when the platform has no Documents location.
    if (folder.isEmpty()) {
      reject(id, QStringLiteral("the Documents folder is unknown"));
      return;
    }
    resolve(id, with_separator(folder).toStdString());
  } else if (kind == QLatin1String("createFolder")) {
    // The page gets no file access of its own; backups make their folders.
    const auto path =
        args.value("path", nlohmann::json()).is_string() ? args["path"].get<std::string>() : "";
    // Every createFolder request is refused; the path, or an empty one when it is missing or not a
    // string, only appears in the message.
    reject(id, QStringLiteral("forbidden path: ") + QString::fromStdString(path));
  } else if (kind == QLatin1String("pickFolder")) {
    pick_folder(id);
  } else {
    reject(id, QStringLiteral("unknown shell service ") + kind);
  }
}

void ShellBridge::pick_folder(const QString& id) {
  // The QPointer clears itself when the dialog deletes itself on close, so only a chooser that is
  // still open blocks a new one.
  if (folder_dialog_) {
    reject(id, QStringLiteral("a folder chooser is already open"));
    return;
  }
  // Not exec(): the page's other requests keep being answered meanwhile.
  auto* dialog = new QFileDialog(&dialog_parent_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  // Backups belong with the user's documents, not in the folder the program was started from.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A Documents folder that does not exist is skipped and the dialog keeps its own starting
  // folder.
  if (!documents.isEmpty() && QDir(documents).exists()) dialog->setDirectory(documents);
  dialog->setWindowModality(Qt::WindowModal);
  folder_dialog_ = dialog;
  // Cancelling, or accepting with nothing chosen, resolves with null rather than rejecting, so the
  // page sees a cancel as an empty answer, not an error.
  connect(dialog, &QFileDialog::finished, this, [this, dialog, id](int result) {
    const QStringList chosen = dialog->selectedFiles();
    if (result == QDialog::Accepted && !chosen.isEmpty()) {
      resolve(id, QDir::toNativeSeparators(chosen.first()).toStdString());
    } else {
      resolve(id, nullptr);
    }
  });
  dialog->open();
}

}  // namespace ostrev
