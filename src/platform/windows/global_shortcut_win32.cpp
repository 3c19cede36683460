// Global shortcuts on Windows: hot keys posted to a message-only window of our
// own. The UI thread's message loop dispatches them, so the callbacks run
// there without any hook into the UI toolkit.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <utility>
#include <vector>

#include "platform/global_shortcut.h"

namespace ostrev::platform {
namespace {

constexpr wchar_t kWindowClass[] = L"OstrevGlobalShortcuts";

class Win32GlobalShortcuts final : public GlobalShortcuts {
 public:
  static std::unique_ptr<Win32GlobalShortcuts> create() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &Win32GlobalShortcuts::window_procedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = kWindowClass;
    if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      return nullptr;
    }
    std::unique_ptr<Win32GlobalShortcuts> shortcuts(new Win32GlobalShortcuts());
    shortcuts->window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         instance, shortcuts.get());
    if (shortcuts->window_ == nullptr) return nullptr;
    return shortcuts;
  }

  ~Win32GlobalShortcuts() override {
    if (window_ == nullptr) return;
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
      if (callbacks_[i]) UnregisterHotKey(window_, static_cast<int>(i + 1));
    }
    DestroyWindow(window_);
  }

  bool add(std::string_view text, std::function<void()> on_press) override {
    const std::optional<Accelerator> accelerator = parse_accelerator(text);
    if (!accelerator) return false;
    UINT modifiers = MOD_NOREPEAT;  // a key held down counts once
    if (accelerator->modifiers & kModControl) modifiers |= MOD_CONTROL;
    if (accelerator->modifiers & kModShift) modifiers |= MOD_SHIFT;
    if (accelerator->modifiers & kModAlt) modifiers |= MOD_ALT;
    if (accelerator->modifiers & kModSuper) modifiers |= MOD_WIN;
    // Virtual-key codes of letters and digits are their upper-case ASCII codes.
    const int id = static_cast<int>(callbacks_.size() + 1);
    if (!RegisterHotKey(window_, id, modifiers, static_cast<UINT>(accelerator->key))) {
      return false;
    }
    callbacks_.push_back(std::move(on_press));
    return true;
  }

  int event_fd() const override { return -1; }

  void process_pending_events() override {}

 private:
  Win32GlobalShortcuts() = default;

  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == WM_HOTKEY) {
      auto* self =
          reinterpret_cast<Win32GlobalShortcuts*>(GetWindowLongPtrW(window, GWLP_USERDATA));
      const std::size_t index = static_cast<std::size_t>(wparam) - 1;
      if (self != nullptr && index < self->callbacks_.size() && self->callbacks_[index]) {
        // The callback may register further shortcuts; run a copy.
        const std::function<void()> on_press = self->callbacks_[index];
        on_press();
      }
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  HWND window_ = nullptr;
  std::vector<std::function<void()>> callbacks_;  // hot key id - 1
};

}  // namespace

std::unique_ptr<GlobalShortcuts> create_global_shortcuts() {
  return Win32GlobalShortcuts::create();
}

}  // namespace ostrev::platform
