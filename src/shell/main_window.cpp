/*
 * Builds the view and a ShellPage on the shared profile, then the bridge, printer and download
 * saver. The bridge's script and channel are attached before the page is set and loaded. Mail-link
 * failures go to the page as a `mail-link-failed` event, and window events are turned into
 * WindowEvents for handle_window_event.
 */
#include "shell/main_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <iostream>

#include "core/app_config.h"
#include "shell/app.h"
#include "shell/bridge.h"
#include "shell/downloads.h"
#include "shell/handlers.h"
#include "shell/origin.h"
#include "shell/printing.h"
#include "shell/web_page.h"

namespace ostrev {

MainWindow::MainWindow(HostApp& app, QWebEngineProfile& profile)
    : app_(app), view_(new QWebEngineView(this)), page_(new ShellPage(&profile, view_)) {
  setObjectName(QString::fromLatin1(config::kMainWindowLabel));
  setWindowTitle(QString::fromLatin1(config::kMainWindowTitle));
  setWindowIcon(app.icon());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);

  // Attached before setPage and load, so the document-creation script is already there for the
  // first document.
  bridge_ = new ShellBridge(*page_, *this, app.services());
  bridge_->attach();
  view_->setPage(page_);
  connect(page_, &ShellPage::mailLinkFailed, this, [this](const QUrl& link) {
    bridge_->send_event("mail-link-failed", {{"url", link.toEncoded().toStdString()}});
  });
  printer_ = new PagePrinter(*view_, *this);
  // Owned by this window through Qt parenting; no pointer is kept.
  new DownloadSaver(profile, *this);
  connect(page_, &QWebEnginePage::renderProcessTerminated, this,
          [](QWebEnginePage::RenderProcessTerminationStatus, int code) {
            std::cerr << "Ostrev: the page's process ended (status " << code << ")\n";
          });
  // The content area, not the frame, is 1024 x 800; the system places it.
  resize(config::kMainWindowWidth, config::kMainWindowHeight);
  page_->load(start_url());
}

// The page is the view's child and goes with it; the profile outlives both.
MainWindow::~MainWindow() = default;

void MainWindow::send_event(const std::string& name, const nlohmann::json& payload) {
  bridge_->send_event(name, payload);
}

bool MainWindow::event(QEvent* event) {
  // Returns the event after the handler has run, so the close case can read prevent_close.
  auto forward = [this](WindowEvent::Kind kind) {
    WindowEvent window_event{kind};
    handle_window_event(app_, *this, window_event);
    return window_event;
  };
  switch (event->type()) {
    case QEvent::Close:
      // While quitting, the handler is not asked and the window closes; otherwise an ignored close
      // event with true returned keeps it open.
      if (!app_.quitting() && forward(WindowEvent::Kind::CloseRequested).prevent_close) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::Resize:
      forward(WindowEvent::Kind::Resized);
      break;
    case QEvent::Move:
      forward(WindowEvent::Kind::Moved);
      break;
    case QEvent::WindowActivate:
      forward(WindowEvent::Kind::FocusIn);
      break;
    case QEvent::WindowDeactivate:
      forward(WindowEvent::Kind::FocusOut);
      break;
    default:
      break;
  }
  // Every other event, and any close that was allowed, still goes to QWidget.
  return QWidget::event(event);
}

}  // namespace ostrev
