#include "shell/app.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/app_config.h"
#include "core/assets.h"
#include "shell/main_window.h"
#include "shell/scheme_handler.h"

namespace ostrev {
namespace {

QIcon embedded_icon() {
  const auto pixels = assets::icon_rgba();
  // QImage does not copy; the pixels live in read-only data for good.
  const QImage image(pixels.data(), assets::kIconSize, assets::kIconSize, assets::kIconSize * 4,
                     QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(image));
}

// The profile's folders hang off the identifier alone, so a new release or
// a rebuild finds the same local storage.
QString profile_folder(QStandardPaths::StandardLocation base) {
  return QStandardPaths::writableLocation(base) + QLatin1Char('/') +
         QLatin1String(config::kIdentifier) + QLatin1String("/webengine");
}

// Copies the folder's files, sub-folders too; false if one could not be copied.
bool copy_folder(const QString& from, const QString& to) {
  bool whole = QDir().mkpath(to);
  QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
    whole = QDir().mkpath(QFileInfo(target).path()) && QFile::copy(source, target) && whole;
  }
  return whole;
}

}  // namespace

HostApp::HostApp() : icon_(embedded_icon()), services_(system_host_services()) {
  QApplication::setWindowIcon(icon_);
}

QString data_folder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
         QLatin1String(config::kIdentifier);
}

void HostApp::open_store() {
  const std::filesystem::path file =
      std::filesystem::path(data_folder().toStdString()) / config::kStoreFileName;
  store_ = open_document_store(file);
  StoreStatus status;
  switch (store_.state) {
    case StoreOpening::State::ready:
      status.state = "ready";
      break;
    case StoreOpening::State::read_only:
      status.state = "read-only";
      break;
    case StoreOpening::State::unavailable:
      status.state = "unavailable";
      break;
  }
  status.kept_aside = store_.kept_aside.string();
  status.problem = store_.problem;
  status.no_space = store_.no_space;
  status.no_access = store_.no_access;
  if (!status.problem.empty()) std::cerr << "Ostrev: stored document: " << status.problem << "\n";
  if (!status.kept_aside.empty()) {
    std::cerr << "Ostrev: the damaged stored document is kept as " << status.kept_aside << "\n";
  }
  services_.store = store_.store.get();
  services_.store_status = status;
}

std::string HostApp::stored_document(const std::string& query) const {
  return stored_document_reply(services_.store, services_.store_status,
                               parse_part_selection(query));
}

HostApp::~HostApp() { shut_down(); }

QWidget* HostApp::find_window(const QString& label) const {
  if (window_ && window_->objectName() == label) return window_.get();
  return nullptr;
}

void HostApp::emit_event(const std::string& name, const nlohmann::json& payload) {
  if (window_) window_->send_event(name, payload);
}

void HostApp::quit(int exit_code) {
  quitting_ = true;
  // exit(), not quit(): quit() first asks every window to close.
  QCoreApplication::exit(exit_code);
}

void HostApp::fatal(const std::string& message) {
  std::fprintf(stderr, "Ostrev: fatal error: %s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(config::kFatalExitCode);
}

void HostApp::set_tray(std::unique_ptr<QMenu> menu, std::unique_ptr<QSystemTrayIcon> tray) {
  tray_ = std::move(tray);
  tray_menu_ = std::move(menu);
}

QString HostApp::storage_folder() {
  const QString folder = profile_folder(QStandardPaths::GenericDataLocation);
  const QFileInfo data(data_folder());
  if (!data.exists() || data.isWritable()) return folder;
  // The engine cannot open the page's local storage in a folder that takes
  // no writes, and the page would start as if new (no identity). It gets a
  // copy of its local storage for this session instead (not of the rest of
  // the profile: caches can be large), which goes with the session, as every
  // other change does while the data folder is read-only.
  storage_copy_ = std::make_unique<QTemporaryDir>(
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
      QStringLiteral("/ostrev-storage-XXXXXX"));
  if (!storage_copy_->isValid()) return folder;
  const QString copy = storage_copy_->path() + QStringLiteral("/webengine");
  const QString local_storage = QStringLiteral("/Local Storage");
  if (!copy_folder(folder + local_storage, copy + local_storage)) {
    std::cerr << "Ostrev: the page's local storage could not be copied whole from "
              << folder.toStdString() << "\n";
  }
  return copy;
}

void HostApp::create_main_window() {
  // Before anything is shown: the page reads the store as its first step.
  open_store();
  profile_ = new QWebEngineProfile(QString::fromLatin1(config::kIdentifier), this);
  profile_->setPersistentStoragePath(storage_folder());
  profile_->setCachePath(profile_folder(QStandardPaths::GenericCacheLocation));
  profile_->setUrlRequestInterceptor(new StoredDocumentGuard(profile_));
  profile_->installUrlSchemeHandler(
      config::kScheme,
      new PageSchemeHandler([this](const std::string& query) { return stored_document(query); },
                            profile_));

  window_ = std::make_unique<MainWindow>(*this, *profile_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void HostApp::shut_down() {
  quitting_ = true;
  window_.reset();
  tray_.reset();
  tray_menu_.reset();
  // Deleting the profile writes out what the page put in local storage.
  delete profile_;
  profile_ = nullptr;
}

}  // namespace ostrev
