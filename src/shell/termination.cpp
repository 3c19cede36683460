/*
 * Carries SIGTERM and SIGINT into the event loop. The handler writes one byte into one end of a
 * socket pair. A notifier on the other end reads that byte and quits the app with status 0.
 */
#include "shell/termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "shell/app.h"

namespace ostrev {
namespace {

int signal_fds[2] = {-1, -1};

// Only async-signal-safe work here: the loop picks the byte up.
void on_signal(int signal_number) {
  const char byte = static_cast<char>(signal_number);
  [[maybe_unused]] const auto written = ::write(signal_fds[0], &byte, 1);
}

}  // namespace

void quit_on_termination_signals(HostApp& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_fds) != 0) {
    HostApp::fatal("cannot set up signal handling");
  }
  auto* notifier = new QSocketNotifier(signal_fds[1], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
    char byte = 0;
    [[maybe_unused]] const auto got = ::read(signal_fds[1], &byte, 1);
    app.quit(0);
  });
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls that the signal interrupts resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace ostrev
