/*
 * The view, its page, the bridge, the printer and the download saver are all Qt descendants of
 * this window and go with it. send_event passes events through the bridge, and event() reports
 * close, resize, move and focus to the window handler.
 */
#pragma once
// The one main window: the embedded page fills its content area.
#include <QWidget>
#include <nlohmann/json.hpp>
#include <string>

class QWebEngineProfile;
class QWebEngineView;

namespace ostrev {

class HostApp;
class PagePrinter;
class ShellBridge;
class ShellPage;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow(HostApp& app, QWebEngineProfile& profile);
  ~MainWindow() override;

  void send_event(const std::string& name, const nlohmann::json& payload);
  QWebEngineView& view() { return *view_; }

 protected:
  bool event(QEvent* event) override;

 private:
  HostApp& app_;
  QWebEngineView* view_;
  ShellPage* page_;
  ShellBridge* bridge_;
  PagePrinter* printer_;
};

}  // namespace ostrev
