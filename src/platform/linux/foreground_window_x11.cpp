#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/foreground_window.h"
#include "platform/linux/desktop_entries.h"
#include "platform/text_units.h"

namespace ostrev::platform {
namespace {

// Xlib reports protocol errors through one process-wide handler. While we
// talk to the server it only counts them: a window that vanishes between two
// requests must end that query, not the host.
bool g_protocol_error = false;

int count_protocol_error(Display*, XErrorEvent*) {
  g_protocol_error = true;
  return 0;
}

// A lost connection must not end the host: for our display the I/O error
// handler returns, and the exit handler only marks the connection lost, so
// Xlib returns and the next query opens a new one. Other displays in the
// process (the UI toolkit's) keep the handler they had.
Display* g_own_display = nullptr;
XIOErrorHandler g_previous_io_handler = nullptr;

int survive_own_io_error(Display* display) {
  if (display == g_own_display || g_previous_io_handler == nullptr) return 0;
  return g_previous_io_handler(display);
}

void install_io_error_handler() {
  // Installed on every query: a toolkit that sets its own later would
  // otherwise turn our lost connection into an exit.
  const XIOErrorHandler previous = XSetIOErrorHandler(survive_own_io_error);
  if (previous != survive_own_io_error) g_previous_io_handler = previous;
}

void mark_connection_lost(Display*, void* lost) { *static_cast<bool*>(lost) = true; }

class ErrorTrap {
 public:
  ErrorTrap() {
    g_protocol_error = false;
    previous_ = XSetErrorHandler(count_protocol_error);
  }
  // Every request made under the trap waits for its reply, so its errors
  // have arrived by the time the trap ends: no XSync needed.
  ~ErrorTrap() { XSetErrorHandler(previous_); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  bool failed() const { return g_protocol_error; }

 private:
  XErrorHandler previous_;
};

struct Property {
  Atom type = None;
  int format = 0;
  std::vector<unsigned char> bytes;  // 32-bit items arrive as longs
  unsigned long items = 0;
};

class X11Connection {
 public:
  ~X11Connection() { close(); }

  Display* get() {
    install_io_error_handler();
    if (display_ != nullptr && lost_) close();
    if (display_ == nullptr) open();
    g_own_display = display_;
    return display_;
  }
  bool lost() const { return lost_; }

  Atom net_active_window = None, net_wm_name = None, net_wm_pid = None, utf8_string = None,
       compound_text = None;
  bool has_xres = false;

 private:
  void open() {
    lost_ = false;
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) return;
    XSetIOErrorExitHandler(display_, mark_connection_lost, &lost_);
    net_active_window = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    net_wm_name = XInternAtom(display_, "_NET_WM_NAME", False);
    net_wm_pid = XInternAtom(display_, "_NET_WM_PID", False);
    utf8_string = XInternAtom(display_, "UTF8_STRING", False);
    compound_text = XInternAtom(display_, "COMPOUND_TEXT", False);
    int event_base = 0;
    int error_base = 0;
    has_xres = XResQueryExtension(display_, &event_base, &error_base) != 0;
  }
  void close() {
    if (display_ != nullptr) XCloseDisplay(display_);
    display_ = nullptr;
  }

  Display* display_ = nullptr;
  bool lost_ = false;
};

std::optional<Property> read_property(Display* display, Window window, Atom name,
                                      const ErrorTrap& trap) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // Titles longer than a megabyte are cut anyway.
  const int status = XGetWindowProperty(display, window, name, 0, 1L << 18, False, AnyPropertyType,
                                        &type, &format, &items, &remaining, &data);
  if (status != Success || trap.failed() || type == None) {
    if (data != nullptr) XFree(data);
    return std::nullopt;
  }
  Property property{type, format, {}, items};
  const std::size_t item_size = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
  if (data != nullptr) {
    property.bytes.assign(data, data + items * item_size);
    XFree(data);
  }
  return property;
}

std::optional<unsigned long> read_cardinal(Display* display, Window window, Atom name,
                                           const ErrorTrap& trap) {
  auto property = read_property(display, window, name, trap);
  if (!property || property->format != 32 || property->items < 1) return std::nullopt;
  unsigned long value = 0;
  std::copy_n(property->bytes.data(), sizeof value, reinterpret_cast<unsigned char*>(&value));
  return value;
}

std::string latin1_to_utf8(const std::vector<unsigned char>& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string read_title(Display* display, Window window, X11Connection& x, const ErrorTrap& trap) {
  if (auto name = read_property(display, window, x.net_wm_name, trap);
      name && name->type == x.utf8_string && name->format == 8) {
    return cut_title(std::string(name->bytes.begin(), name->bytes.end()));
  }
  auto legacy = read_property(display, window, XA_WM_NAME, trap);
  if (!legacy || legacy->format != 8) return {};
  if (legacy->type == x.utf8_string) {
    return cut_title(std::string(legacy->bytes.begin(), legacy->bytes.end()));
  }
  if (legacy->type == XA_STRING) return cut_title(latin1_to_utf8(legacy->bytes));
  if (legacy->type == x.compound_text) {
    XTextProperty text{legacy->bytes.data(), legacy->type, legacy->format, legacy->items};
    char** list = nullptr;
    int count = 0;
    std::string joined;
    if (Xutf8TextPropertyToTextList(display, &text, &list, &count) >= Success && list != nullptr) {
      for (int i = 0; i < count; ++i) joined += list[i];
      XFreeStringList(list);
    }
    return cut_title(joined);
  }
  return {};
}

// The X-Resource extension knows the client's process even when the window
// does not say.
std::optional<pid_t> pid_from_server(Display* display, Window window, const X11Connection& x) {
  if (!x.has_xres) return std::nullopt;
  XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* ids = nullptr;
  if (XResQueryClientIds(display, 1, &spec, &count, &ids) != Success) return std::nullopt;
  std::optional<pid_t> pid;
  for (long i = 0; i < count && !pid; ++i) {
    const pid_t value = XResGetClientPid(&ids[i]);
    if (value > 0) pid = value;
  }
  XResClientIdsDestroy(count, ids);
  return pid;
}

std::optional<std::string> executable_of(pid_t pid) {
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::optional<ForegroundWindow> query(X11Connection& x, desktop::DesktopEntryIndex& index) {
  Display* display = x.get();
  if (display == nullptr) return std::nullopt;
  std::optional<ForegroundWindow> result;
  std::string wm_instance;
  std::string wm_class;
  std::string executable;
  {
    ErrorTrap trap;
    // Without a window manager there is no _NET_ACTIVE_WINDOW and so no
    // foreground window.
    auto active = read_cardinal(display, DefaultRootWindow(display), x.net_active_window, trap);
    if (!active || *active == None) return std::nullopt;
    const auto window = static_cast<Window>(*active);

    Window root = None;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(display, window, &root, &left, &top, &width, &height, &border, &depth) == 0 ||
        trap.failed()) {
      return std::nullopt;
    }

    std::string title = read_title(display, window, x, trap);
    std::optional<pid_t> pid;
    if (auto value = read_cardinal(display, window, x.net_wm_pid, trap); value && *value > 0) {
      pid = static_cast<pid_t>(*value);
    } else {
      pid = pid_from_server(display, window, x);
    }
    XClassHint hint{nullptr, nullptr};
    if (XGetClassHint(display, window, &hint) != 0) {
      if (hint.res_name != nullptr) wm_instance = hint.res_name;
      if (hint.res_class != nullptr) wm_class = hint.res_class;
    }
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    if (trap.failed() || x.lost() || !pid) return std::nullopt;

    auto path = executable_of(*pid);
    if (!path) return std::nullopt;
    executable = *path;
    result = ForegroundWindow{{}, std::move(title)};
  }
  if (x.lost()) return std::nullopt;
  auto name = index.name_for(wm_instance, wm_class, executable);
  result->application = name ? *name : desktop::executable_stem(executable);
  return result;
}

}  // namespace

std::optional<ForegroundWindow> query_foreground_window() {
  static X11Connection connection;
  static desktop::DesktopEntryIndex index([](const char* key) -> std::optional<std::string> {
    const char* value = std::getenv(key);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
  return query(connection, index);
}

}  // namespace ostrev::platform
