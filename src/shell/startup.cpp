// The host's start-up: environment, scheme, application, tray, window, loop.
#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "core/app_config.h"
#include "shell/app.h"
#include "shell/handlers.h"
#include "shell/rendering.h"
#include "shell/scheme_handler.h"
#include "shell/single_instance.h"
#include "shell/termination.h"
#include "shell/tray_window.h"

namespace ostrev {
namespace {

bool g_started = false;
QtMessageHandler g_default_handler = nullptr;

// Qt and its web engine report what they cannot do (no display, missing
// engine resources, no engine process) as fatal messages and then abort;
// the host turns them into its own failure report and exit status.
void report_fatal_messages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type != QtFatalMsg) {
    if (g_default_handler) g_default_handler(type, context, message);
    return;
  }
  std::fprintf(
      stderr,
      g_started ? "Ostrev stopped after an internal failure: %s\n" : "Ostrev failed to run: %s\n",
      message.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(config::kFatalExitCode);
}

void prepare_environment() {
  // The engine's sandbox refuses to start as root (CI); normal users keep it.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // A hidden window keeps its page running at full pace: the tracker polls
  // every two seconds and host events arrive while the window is hidden.
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  flags +=
      " --disable-background-timer-throttling --disable-renderer-backgrounding"
      " --disable-backgrounding-occluded-windows --disable-features=IntensiveWakeUpThrottling";
  // The engine otherwise commits local storage up to a minute late, so a
  // crash or a power cut loses that much of the identity and profile keys.
  flags += " --enable-aggressive-domstorage-flushing";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

// The program speaks Polish: Qt's own dialogs and buttons too, from the Qt
// translations installed with the system (absent ones leave them in English).
void install_polish_translations(QApplication& qt_app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* domain : {"qtbase", "qtwebengine"}) {
    auto* translator = new QTranslator(&qt_app);
    if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QString::fromLatin1(domain),
                         QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}

}  // namespace

int run_host(int argc, char** argv, const HostHooks& hooks) {
  g_default_handler = qInstallMessageHandler(report_fatal_messages);
  prepare_environment();
  register_page_scheme();

  QCoreApplication::setApplicationName(QString::fromLatin1(config::kApplicationName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(config::kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(config::kIdentifier));
  QApplication qt_app(argc, argv);
  install_polish_translations(qt_app);
  // The hidden window keeps the program alive; only a quit ends it.
  QApplication::setQuitOnLastWindowClosed(false);
  choose_rendering();

  SingleInstance instance(data_folder());
  switch (instance.outcome()) {
    case SingleInstance::Outcome::first:
      break;
    case SingleInstance::Outcome::handed_over:
      std::fprintf(stderr, "Ostrev is already running (process %lld); its window is shown.\n",
                   static_cast<long long>(instance.holder()));
      return 0;
    case SingleInstance::Outcome::unreachable:
      std::fprintf(stderr,
                   "Ostrev failed to run: another Ostrev (process %lld) holds its data folder"
                   " but does not answer.\n",
                   static_cast<long long>(instance.holder()));
      return config::kFatalExitCode;
  }

  HostApp app;
  build_tray(app);
  app.create_main_window();
  instance.serve([&app] { show_main_window(app); });
  quit_on_termination_signals(app);

  QTimer::singleShot(0, &app, [&app, &hooks] {
    g_started = true;
    register_toggle_shortcut(app);
    if (hooks.started) hooks.started(app);
  });
  const int status = QApplication::exec();
  app.shut_down();
  return status;
}

}  // namespace ostrev
