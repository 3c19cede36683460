#pragma once
// SIGTERM and SIGINT end the host the clean way, through the event loop.

namespace ostrev {

class HostApp;

void quit_on_termination_signals(HostApp& app);

}  // namespace ostrev
