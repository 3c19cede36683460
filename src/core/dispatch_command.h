#pragma once
// The host's single request handler. Plain C++ so it builds on every OS and
// is tested without a window.
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/backup_writer.h"
#include "core/store_requests.h"
#include "platform/foreground_window.h"

namespace ostrev {

struct CommandReply {
  bool ok = false;
  // ok: the JSON text of the result; otherwise the plain rejection text.
  std::string body;
};

// What the requests reach outside the process; tests put fakes here.
struct HostServices {
  std::function<std::chrono::system_clock::time_point()> clock;
  std::function<std::optional<platform::ForegroundWindow>()> foreground_window;
  BackupFileSystem* files = nullptr;
  // The page's stored document; null when none could be opened this session.
  DocumentStore* store = nullptr;
  StoreStatus store_status{};
};

// The system clock, the window system and the real file system.
HostServices system_host_services();

// Answers one page request; always returns exactly one reply. A system clock
// before 1970 ends the process instead (status 101).
CommandReply dispatch_command(const std::string& name, const nlohmann::json& args);
CommandReply dispatch_command(const std::string& name, const nlohmann::json& args,
                              const HostServices& services);

}  // namespace ostrev
