#pragma once
// System-wide keyboard shortcuts. One implementation per OS.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ostrev::platform {

enum ShortcutModifier : unsigned {
  kModControl = 1u << 0,
  kModShift = 1u << 1,
  kModAlt = 1u << 2,
  kModSuper = 1u << 3,
};

struct Accelerator {
  unsigned modifiers = 0;  // ShortcutModifier bits
  char key = 0;            // 'A'-'Z' or '0'-'9'
  bool operator==(const Accelerator&) const = default;
};

// Reads an accelerator text such as "CommandOrControl+Shift+T": modifier names
// and one letter or digit joined by "+". Names are matched without regard to
// case. Nothing for a text this program cannot register.
inline std::optional<Accelerator> parse_accelerator(std::string_view text) {
  const auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  };
  Accelerator result;
  bool have_key = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t plus = text.find('+', start);
    const std::string_view token =
        text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    if (token.empty() || have_key)
      return std::nullopt;  // "++", a trailing "+", or text after the key
    unsigned modifier = 0;
    if (same(token, "CommandOrControl") || same(token, "CmdOrCtrl") || same(token, "Control") ||
        same(token, "Ctrl")) {
      modifier = kModControl;
    } else if (same(token, "Shift")) {
      modifier = kModShift;
    } else if (same(token, "Alt")) {
      modifier = kModAlt;
    } else if (same(token, "Super")) {
      modifier = kModSuper;
    }
    if (modifier != 0) {
      if (result.modifiers & modifier) return std::nullopt;
      result.modifiers |= modifier;
    } else if (token.size() == 1 &&
               ((token[0] >= 'A' && token[0] <= 'Z') || (token[0] >= 'a' && token[0] <= 'z') ||
                (token[0] >= '0' && token[0] <= '9'))) {
      result.key = token[0] >= 'a' && token[0] <= 'z' ? char(token[0] - 'a' + 'A') : token[0];
      have_key = true;
    } else {
      return std::nullopt;
    }
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  // A shortcut without a modifier would take a plain key from every program.
  if (!have_key || result.modifiers == 0) return std::nullopt;
  return result;
}

// The shortcut service of one process. Every call, and every callback, runs on
// the UI thread.
class GlobalShortcuts {
 public:
  virtual ~GlobalShortcuts() = default;

  // Registers the accelerator system-wide; on_press then runs once per press,
  // a key held down counting once. False when the text is not an accelerator
  // or the system refuses it (another program holds the keys): nothing is
  // registered then.
  virtual bool add(std::string_view accelerator, std::function<void()> on_press) = 0;

  // A descriptor that turns readable when key events wait, or -1 where they
  // arrive through the UI thread's own message queue.
  virtual int event_fd() const = 0;

  // Reads every waiting event and runs the callbacks of the presses among
  // them. Call after add() and whenever event_fd() turns readable.
  virtual void process_pending_events() = 0;
};

// Nothing when the system offers no shortcut service (no display).
std::unique_ptr<GlobalShortcuts> create_global_shortcuts();

}  // namespace ostrev::platform
