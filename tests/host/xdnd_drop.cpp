// Drops files on an X window the way a file manager does (XDND, version 5):
//   xdnd_drop WINDOW X Y FILE...
// X and Y are root-window coordinates. Prints the target's answer
// ("accepted" or "refused") and exits 0 once the target finished the drop,
// 1 on a protocol failure, 2 on a timeout.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Shared by the helpers below and set in main before the first message.
Display* display;
Window source;
Window target;

Atom atom(const char* name) { return XInternAtom(display, name, False); }

void send_message(const char* type, long l1, long l2, long l3, long l4) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = target;
  event.xclient.message_type = atom(type);
  event.xclient.format = 32;
  // Every XDND message carries the source window in l[0].
  event.xclient.data.l[0] = static_cast<long>(source);
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  event.xclient.data.l[4] = l4;
  // With no event mask the event goes to the client that created the target window.
  XSendEvent(display, target, False, NoEventMask, &event);
  XFlush(display);
}

// The next event for which done(event) holds; answers selection requests
// with the file list meanwhile.
template <typename Done>
bool wait_for(const std::string& uri_list, Done done) {
  // The target fetches the file list while it handles the drop, so selection requests are answered
  // here for up to ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == SelectionRequest) {
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        // Any target other than text/uri-list keeps the property None, which is the refusal.
        reply.xselection.property = None;
        if (request.target == atom("text/uri-list")) {
          XChangeProperty(display, request.requestor, request.property, request.target, 8,
                          PropModeReplace, reinterpret_cast<const unsigned char*>(uri_list.data()),
                          static_cast<int>(uri_list.size()));
          reply.xselection.property = request.property;
        }
        XSendEvent(display, request.requestor, False, NoEventMask, &reply);
        XFlush(display);
      } else if (done(event)) {
        return true;
      }
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    // Waking every 100 ms lets the deadline be checked even when no events arrive.
    poll(&fd, 1, 100);
  }
  return false;
}

bool is_message(const XEvent& event, const char* type) {
  return event.type == ClientMessage && event.xclient.message_type == atom(type);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: xdnd_drop WINDOW X Y FILE...\n");
    return 1;
  }
  display = XOpenDisplay(nullptr);
  if (!display) return 1;
  target = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const long x = std::strtol(argv[2], nullptr, 10);
  const long y = std::strtol(argv[3], nullptr, 10);
  std::string uri_list;
  for (int i = 4; i < argc; ++i) uri_list += std::string("file://") + argv[i] + "\r\n";

  // An unmapped 1 x 1 window serves as the source id. Owning XdndSelection lets the target ask it
  // for the data.
  source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, atom("XdndSelection"), source, CurrentTime);
  const long uri_type = static_cast<long>(atom("text/uri-list"));
  // The top byte of l1 carries protocol version 5, and the clear low bit means the types are in l2
  // to l4; only text/uri-list is given.
  send_message("XdndEnter", 5L << 24, uri_type, 0, 0);
  // x goes in the high 16 bits and y in the low 16: (100, 50) becomes 0x00640032.
  send_message("XdndPosition", 0, (x << 16) | y, CurrentTime,
               static_cast<long>(atom("XdndActionCopy")));

  bool accepted = false;
  if (!wait_for(uri_list, [&](const XEvent& e) {
        if (!is_message(e, "XdndStatus")) return false;
        // Bit 0 of l[1] in XdndStatus is the accept flag.
        accepted = e.xclient.data.l[1] & 1;
        return true;
      })) {
    std::fprintf(stderr, "xdnd_drop: no XdndStatus from the target\n");
    return 2;
  }
  std::printf("%s\n", accepted ? "accepted" : "refused");
  std::fflush(stdout);
  if (!accepted) {
    // A refusal ends the session with XdndLeave, and the exit is still 0 because the target did
    // answer.
    send_message("XdndLeave", 0, 0, 0, 0);
    return 0;
  }
  send_message("XdndDrop", 0, CurrentTime, 0, 0);
  // After XdndDrop the target fetches the list through the answers in wait_for and then sends
  // XdndFinished.
  if (!wait_for(uri_list, [](const XEvent& e) { return is_message(e, "XdndFinished"); })) {
    std::fprintf(stderr, "xdnd_drop: no XdndFinished from the target\n");
    return 2;
  }
  XCloseDisplay(display);
  return 0;
}
