// Global shortcuts on X11: a passive key grab on the root window, read from a
// connection of our own so the UI toolkit's event handling is not involved.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <utility>
#include <vector>

#include "platform/global_shortcut.h"

namespace ostrev::platform {
namespace {

// Xlib reports request errors through one process-wide handler; while a grab
// is tried, this records the errors of our own connection.
Display* g_trapped_display = nullptr;
bool g_trap_hit = false;
XErrorHandler g_previous_handler = nullptr;

int trap_errors(Display* display, XErrorEvent* event) {
  if (display == g_trapped_display) {
    g_trap_hit = true;
    return 0;
  }
  return g_previous_handler ? g_previous_handler(display, event) : 0;
}

unsigned modifier_mask_of(Display* display, KeySym keysym) {
  const KeyCode code = XKeysymToKeycode(display, keysym);
  XModifierKeymap* map = XGetModifierMapping(display);
  unsigned mask = 0;
  if (map != nullptr && code != 0) {
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier) {
      for (int i = 0; i < map->max_keypermod; ++i) {
        if (map->modifiermap[modifier * map->max_keypermod + i] == code) {
          mask = 1u << modifier;
          break;
        }
      }
    }
  }
  if (map != nullptr) XFreeModifiermap(map);
  return mask;
}

class X11GlobalShortcuts final : public GlobalShortcuts {
 public:
  explicit X11GlobalShortcuts(Display* display)
      : display_(display), root_(DefaultRootWindow(display)) {
    // A held key then repeats presses without releases in between, so one
    // hold is one press.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    detectable_repeat_ = supported == True;
    num_lock_mask_ = modifier_mask_of(display_, XK_Num_Lock);
    if (num_lock_mask_ == 0) num_lock_mask_ = Mod2Mask;
  }

  ~X11GlobalShortcuts() override {
    for (const Grab& grab : grabs_) ungrab(grab);
    XCloseDisplay(display_);
  }

  bool add(std::string_view text, std::function<void()> on_press) override {
    const std::optional<Accelerator> accelerator = parse_accelerator(text);
    if (!accelerator) return false;
    const char name[2] = {accelerator->key >= 'A' && accelerator->key <= 'Z'
                              ? char(accelerator->key - 'A' + 'a')
                              : accelerator->key,
                          '\0'};
    const KeyCode keycode = XKeysymToKeycode(display_, XStringToKeysym(name));
    if (keycode == 0) return false;
    Grab grab{keycode, x_modifiers(accelerator->modifiers), std::move(on_press)};

    // The grab must hold whatever the state of Caps Lock and Num Lock, so
    // each of their combinations is grabbed too.
    XSync(display_, False);
    g_trapped_display = display_;
    g_trap_hit = false;
    g_previous_handler = XSetErrorHandler(trap_errors);
    for (const unsigned extra : lock_variants()) {
      XGrabKey(display_, keycode, grab.modifiers | extra, root_, False, GrabModeAsync,
               GrabModeAsync);
    }
    XSync(display_, False);
    const bool refused = g_trap_hit;
    if (refused) ungrab(grab);  // keep none of the variants that did succeed
    XSync(display_, False);
    XSetErrorHandler(g_previous_handler);
    g_trapped_display = nullptr;
    if (refused) return false;
    grabs_.push_back(std::move(grab));
    return true;
  }

  int event_fd() const override { return ConnectionNumber(display_); }

  void process_pending_events() override {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == KeyPress) {
        on_key_press(event.xkey);
      } else if (event.type == KeyRelease && !is_repeat(event.xkey)) {
        for (Grab& grab : grabs_) {
          if (grab.keycode == event.xkey.keycode) grab.down = false;
        }
      }
    }
  }

 private:
  struct Grab {
    KeyCode keycode;
    unsigned modifiers;
    std::function<void()> on_press;
    bool down = false;
  };

  static unsigned x_modifiers(unsigned modifiers) {
    unsigned mask = 0;
    if (modifiers & kModControl) mask |= ControlMask;
    if (modifiers & kModShift) mask |= ShiftMask;
    if (modifiers & kModAlt) mask |= Mod1Mask;
    if (modifiers & kModSuper) mask |= Mod4Mask;
    return mask;
  }

  std::array<unsigned, 4> lock_variants() const {
    return {0u, unsigned(LockMask), num_lock_mask_, unsigned(LockMask) | num_lock_mask_};
  }

  void ungrab(const Grab& grab) {
    for (const unsigned extra : lock_variants()) {
      XUngrabKey(display_, grab.keycode, grab.modifiers | extra, root_);
    }
  }

  // Without detectable auto-repeat the server sends a release and a press
  // with the same time for each repeat; such a release is not the end of the
  // hold.
  bool is_repeat(const XKeyEvent& release) {
    if (detectable_repeat_ || XEventsQueued(display_, QueuedAfterReading) == 0) return false;
    XEvent next;
    XPeekEvent(display_, &next);
    return next.type == KeyPress && next.xkey.keycode == release.keycode &&
           next.xkey.time == release.time;
  }

  void on_key_press(const XKeyEvent& press) {
    const unsigned relevant = ControlMask | ShiftMask | Mod1Mask | Mod4Mask;
    for (Grab& grab : grabs_) {
      if (grab.keycode != press.keycode || (press.state & relevant) != grab.modifiers) continue;
      if (grab.down) return;
      grab.down = true;
      // The callback may register or drop shortcuts; run a copy.
      const std::function<void()> on_press = grab.on_press;
      on_press();
      return;
    }
  }

  Display* display_;
  Window root_;
  bool detectable_repeat_ = false;
  unsigned num_lock_mask_ = 0;
  std::vector<Grab> grabs_;
};

}  // namespace

std::unique_ptr<GlobalShortcuts> create_global_shortcuts() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  return std::make_unique<X11GlobalShortcuts>(display);
}

}  // namespace ostrev::platform
