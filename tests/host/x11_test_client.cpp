// A small X client for the foreground-window tests: one window with the title,
// class and process id the test asks for. Reads commands from standard input:
//   title <text>   sets _NET_WM_NAME
// and exits at the end of input. "--set-active <id>" instead only points the
// root window's _NET_ACTIVE_WINDOW at <id>, as a window manager would.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Replaces the property with the text's bytes, typed UTF8_STRING in format 8; XInternAtom creates
// either atom if it does not exist yet.
void set_utf8(Display* display, Window window, const char* property, const std::string& text) {
  XChangeProperty(display, window, XInternAtom(display, property, False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
}

// Bad arguments exit with 2, which keeps them apart from 1 for a display that cannot be opened.
int usage() {
  std::fprintf(stderr,
               "usage: x11_test_client [--title T] [--wm-name T] [--class instance.Class] "
               "[--no-pid | --pid N] | --set-active ID\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string title;
  std::string wm_name;
  std::string instance = "x11_test_client";
  std::string klass = "X11TestClient";
  bool has_title = false;
  bool has_wm_name = false;
  bool with_pid = true;
  unsigned long pid = static_cast<unsigned long>(::getpid());
  // -1 means "--set-active" was not given.
  long set_active = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--title" && has_value) {
      title = argv[++i];
      has_title = true;
    } else if (arg == "--wm-name" && has_value) {
      wm_name = argv[++i];
      has_wm_name = true;
    } else if (arg == "--class" && has_value) {
      const std::string value = argv[++i];
      const auto dot = value.find('.');
      instance = value.substr(0, dot);
      // The value splits at its first dot: "a.b.C" gives instance "a" and class "b.C", and a value
      // with no dot gives an empty class.
      klass = dot == std::string::npos ? "" : value.substr(dot + 1);
    } else if (arg == "--no-pid") {
      with_pid = false;
    } else if (arg == "--pid" && has_value) {
      // Base 0 accepts both decimal and "0x" numbers, so the hex id printed by "ready" can be
      // passed back as it is.
      pid = std::strtoul(argv[++i], nullptr, 0);
    } else if (arg == "--set-active" && has_value) {
      set_active = std::strtol(argv[++i], nullptr, 0);
    } else {
      return usage();
    }
  }

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11_test_client: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);

  if (set_active >= 0) {
    const unsigned long value = static_cast<unsigned long>(set_active);
    // Xlib takes format-32 data as an array of longs, so the single item is held in an unsigned
    // long.
    XChangeProperty(display, root, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
  }

  const Window window = XCreateSimpleWindow(display, root, 10, 10, 300, 200, 0, 0, 0xFFFFFF);
  if (has_title) set_utf8(display, window, "_NET_WM_NAME", title);
  // WM_NAME is set separately, as STRING, so a test can give a window either title property or
  // both.
  if (has_wm_name) {
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(wm_name.data()),
                    static_cast<int>(wm_name.size()));
  }
  // WM_CLASS is two null-terminated strings back to back; appending '\0' keeps both nulls inside
  // the size.
  std::string class_hint = instance + '\0' + klass + '\0';
  XChangeProperty(display, window, XA_WM_CLASS, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(class_hint.data()),
                  static_cast<int>(class_hint.size()));
  if (with_pid) {
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  }
  XMapWindow(display, window);
  // Syncing before "ready" makes sure the window and its properties have reached the server before
  // the test looks at them.
  XSync(display, False);
  std::printf("ready 0x%lx\n", window);
  std::fflush(stdout);

  // Waits on standard input and the X connection at the same time.
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
  std::string line;
  while (true) {
    // Events Xlib has already read sit in its queue and would not wake poll, so they are drained
    // first.
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
    if (::poll(fds, 2, -1) < 0) break;
    // POLLHUP is included so end of input is seen and getline fails. Any other line is ignored but
    // still answered with "done", sent after a sync so the change has reached the server.
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      if (!std::getline(std::cin, line)) break;
      if (line.rfind("title ", 0) == 0) set_utf8(display, window, "_NET_WM_NAME", line.substr(6));
      XSync(display, False);
      std::printf("done\n");
      std::fflush(stdout);
    }
  }
  XCloseDisplay(display);
  return 0;
}
