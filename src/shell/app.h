#pragma once
// The application object that the handlers act on: the one place that knows
// the tray, the main window and the page's bridge.
#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/dispatch_command.h"
#include "core/sqlite_document_store.h"

class QMenu;
class QTemporaryDir;
class QSystemTrayIcon;
class QWebEngineProfile;
class QWidget;

namespace ostrev {

class MainWindow;

class HostApp : public QObject {
  Q_OBJECT

 public:
  HostApp();
  ~HostApp() override;

  // The top-level window with this label ("main"), or nullptr.
  QWidget* find_window(const QString& label) const;
  // Sends a host event to the page of every window, shown or hidden.
  void emit_event(const std::string& name, const nlohmann::json& payload = nullptr);
  // Ends the event loop so that the web engine writes out the page's storage,
  // then the process exits with this status.
  void quit(int exit_code);
  bool quitting() const { return quitting_; }
  // An internal failure: a message on standard error and exit status 101.
  [[noreturn]] static void fatal(const std::string& message);

  // The program's one icon image (window and tray).
  const QIcon& icon() const { return icon_; }
  // build_tray hands its menu and tray over; they live as long as the app.
  void set_tray(std::unique_ptr<QMenu> menu, std::unique_ptr<QSystemTrayIcon> tray);
  QSystemTrayIcon* tray() const { return tray_.get(); }

  // What the page's requests reach, the stored document among them.
  const HostServices& services() const { return services_; }
  // The stored document as the page reads it at its start.
  std::string stored_document(const std::string& query) const;

  // Start-up: the stored document, the web profile, then the main window.
  void create_main_window();
  // After the event loop: the window, its page and the profile go in that
  // order, so the profile is still there to flush what the page wrote.
  void shut_down();

 private:
  void open_store();
  // Where the web profile keeps the page's local storage this session.
  QString storage_folder();

  QIcon icon_;
  StoreOpening store_;
  HostServices services_;
  bool quitting_ = false;
  std::unique_ptr<QMenu> tray_menu_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::unique_ptr<QTemporaryDir> storage_copy_;  // goes after the profile
  QWebEngineProfile* profile_ = nullptr;
  std::unique_ptr<MainWindow> window_;
};

// The program's data folder: the stored document and the web profile.
QString data_folder();

// Extra start-up work of a test build; the product passes nothing.
struct HostHooks {
  std::function<void(HostApp&)> started;  // runs once the event loop runs
};

// The host's start-up and event loop; returns the process exit status.
int run_host(int argc, char** argv, const HostHooks& hooks = {});

}  // namespace ostrev
