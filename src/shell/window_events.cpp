#include "shell/handlers.h"

namespace ostrev {

void handle_window_event(HostApp& /*app*/, QWidget& /*window*/, WindowEvent& /*event*/) {}

}  // namespace ostrev
