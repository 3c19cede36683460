#pragma once
// The host's single request handler. Plain C++ so it builds on every OS and
// is tested without a window.
#include <string>
#include <nlohmann/json.hpp>

namespace ostrev {

struct CommandReply {
  bool ok = false;
  // ok: the JSON text of the result; otherwise the plain rejection text.
  std::string body;
};

// Answers one page request; always returns exactly one reply.
CommandReply dispatch_command(const std::string& name, const nlohmann::json& args);

}  // namespace ostrev
