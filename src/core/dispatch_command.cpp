#include "core/dispatch_command.h"

namespace ostrev {

CommandReply dispatch_command(const std::string& name, const nlohmann::json& /*args*/) {
  return {false, "command " + name + " not found"};
}

}  // namespace ostrev
