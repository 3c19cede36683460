// The system-wide Ctrl+Shift+T that toggles tracking from any program.
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <utility>

#include "platform/global_shortcut.h"
#include "shell/app.h"
#include "shell/handlers.h"
#include "shell/tray_window.h"

namespace ostrev {
namespace {

// Keeps the shortcut service for the rest of the run; it goes with the app.
class ShortcutKeeper : public QObject {
 public:
  ShortcutKeeper(HostApp& app, std::unique_ptr<platform::GlobalShortcuts> shortcuts)
      : QObject(&app), shortcuts_(std::move(shortcuts)) {
    if (shortcuts_->event_fd() >= 0) {
      notifier_ = new QSocketNotifier(shortcuts_->event_fd(), QSocketNotifier::Read, this);
      connect(notifier_, &QSocketNotifier::activated, this,
              [this] { shortcuts_->process_pending_events(); });
    }
    // Events read while registering wait in the service's own queue.
    shortcuts_->process_pending_events();
  }
  // The notifier goes before the connection whose descriptor it watches.
  ~ShortcutKeeper() override { delete notifier_; }

 private:
  std::unique_ptr<platform::GlobalShortcuts> shortcuts_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace

void register_toggle_shortcut(HostApp& app) {
  std::unique_ptr<platform::GlobalShortcuts> shortcuts = platform::create_global_shortcuts();
  // A refusal (no shortcut service, or another program holds the keys) is
  // dropped: the program runs on without the shortcut.
  if (!shortcuts) return;
  const bool added =
      shortcuts->add("CommandOrControl+Shift+T", [&app] { emit_toggle_tracking(app); });
  if (!added) return;
  new ShortcutKeeper(app, std::move(shortcuts));
}

}  // namespace ostrev
