#pragma once
// The two requests the page sends the host.
#include <nlohmann/json.hpp>

#include "core/dispatch_command.h"

namespace ostrev {

// WindowEvent {"application", "window_title", "timestamp"}, or "Error: ()".
CommandReply get_active_window(const HostServices& services);

// Writes `content` to the day file at `path`; null, or a rejection text.
CommandReply backup_data_to_path(const nlohmann::json& args, const HostServices& services);

}  // namespace ostrev
