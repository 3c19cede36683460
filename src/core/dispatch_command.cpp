#include "core/dispatch_command.h"

#include <exception>

#include "core/host_requests.h"

namespace ostrev {

HostServices system_host_services() {
  return HostServices{[] { return std::chrono::system_clock::now(); },
                      [] { return platform::query_foreground_window(); }, &system_file_system()};
}

CommandReply dispatch_command(const std::string& name, const nlohmann::json& args) {
  static const HostServices services = system_host_services();
  return dispatch_command(name, args, services);
}

CommandReply dispatch_command(const std::string& name, const nlohmann::json& args,
                              const HostServices& services) {
  // Whatever goes wrong inside, the page still gets its one answer.
  if (name == "get_active_window") {
    try {
      return get_active_window(services);
    } catch (...) {
      return {false, "Error: ()"};
    }
  }
  if (name == "backup_data_to_path") {
    try {
      return backup_data_to_path(args, services);
    } catch (const std::exception& error) {
      return {false, std::string("Failed to write to path: ") + error.what()};
    } catch (...) {
      return {false, "Failed to write to path: unexpected failure"};
    }
  }
  if (name == "store_write") {
    try {
      return store_write(args, services.store, services.store_status);
    } catch (const std::exception& error) {
      return {false, std::string("Failed to store the document: ") + error.what()};
    }
  }
  return {false, "command " + name + " not found"};
}

}  // namespace ostrev
