// Answers get_active_window once per line of standard input, through the
// same request handler and X connection the host uses: "ok <json>" or
// "err <text>" per line.
#include <iostream>
#include <string>

#include "core/dispatch_command.h"

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto reply = ostrev::dispatch_command("get_active_window", nlohmann::json::object());
    std::cout << (reply.ok ? "ok " : "err ") << reply.body << std::endl;
  }
  return 0;
}
