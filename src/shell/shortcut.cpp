#include "shell/handlers.h"

namespace ostrev {

void register_toggle_shortcut(HostApp& /*app*/) {}

}  // namespace ostrev
