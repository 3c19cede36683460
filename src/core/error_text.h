#pragma once
// Failures of the host's file work as the page sees them.
#include <string>

namespace ostrev {

struct OsFailure {
  int code = 0;             // the system's error code; 0 when there is none
  std::string description;  // used only without a code
};

// The system's message for the code, " (os error ", the code and ")"; the
// failure's own description when it carries no code.
std::string error_text(const OsFailure& failure);

}  // namespace ostrev
