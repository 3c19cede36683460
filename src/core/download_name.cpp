#include "core/download_name.h"

namespace ostrev {

std::string plain_file_name(std::string_view suggested, std::string_view fallback) {
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  name.reserve(suggested.size());
  for (const char c : suggested) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 are parts of UTF-8 letters and stay as they are.
    const bool control = byte < 0x20 || byte == 0x7f;
    const bool reserved = std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
    name += control || reserved ? '_' : c;
  }
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  const auto first = name.find_first_not_of(' ');
  name.erase(0, first == std::string::npos ? name.size() : first);
  if (name.empty()) return std::string(fallback);
  return name;
}

std::string unique_file_name(const std::string& name,
                             const std::function<bool(const std::string&)>& taken) {
  if (!taken(name)) return name;
  auto dot = name.find_last_of('.');
  if (dot == 0 || dot == std::string::npos) dot = name.size();
  const std::string stem = name.substr(0, dot);
  const std::string extension = name.substr(dot);
  for (unsigned n = 1;; ++n) {
    std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace ostrev
