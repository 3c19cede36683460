#include "core/backup_path.h"

#include <algorithm>
#include <cctype>

namespace ostrev {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Where the path's folders begin, or npos when the path is not absolute.
std::size_t root_length(const std::string& path) {
#ifdef _WIN32
  const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                     path[1] == ':' && is_separator(path[2]);
  if (drive) return 3;
  // A share: two separators, then the server's name.
  if (path.size() > 2 && is_separator(path[0]) && is_separator(path[1]) && !is_separator(path[2])) {
    return 2;
  }
  return std::string::npos;
#else
  return !path.empty() && path[0] == '/' ? 1 : std::string::npos;
#endif
}

}  // namespace

bool is_backup_file_name(std::string_view name) {
  constexpr std::string_view prefix = "Backup_";
  constexpr std::string_view suffix = ".json";
  if (name.size() != prefix.size() + 10 + suffix.size()) return false;
  if (name.substr(0, prefix.size()) != prefix) return false;
  if (name.substr(name.size() - suffix.size()) != suffix) return false;
  const std::string_view date = name.substr(prefix.size(), 10);
  for (std::size_t i = 0; i < date.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? date[i] != '-' : !is_digit(date[i])) return false;
  }
  return true;
}

std::variant<BackupTarget, std::string> check_backup_path(std::string_view raw) {
  if (raw.find('\0') != std::string_view::npos)
    return std::string("the path holds a NUL character");
  std::string path(raw);
  std::replace_if(path.begin(), path.end(), is_separator, kSeparator);

  const std::size_t root = root_length(path);
  if (root == std::string::npos) return std::string("the path is not absolute");

  std::size_t last_separator = std::string::npos;
  std::size_t start = root;
  while (start <= path.size()) {
    std::size_t end = path.find(kSeparator, start);
    if (end == std::string::npos) end = path.size();
    const std::string_view part = std::string_view(path).substr(start, end - start);
    if (part == "." || part == "..") {
      return std::string("the path has a \".\" or \"..\" component");
    }
    if (end < path.size()) last_separator = end;
    start = end + 1;
  }

  const std::size_t name_start = last_separator == std::string::npos ? root : last_separator + 1;
  if (!is_backup_file_name(std::string_view(path).substr(name_start))) {
    return std::string("the file name is not of the form Backup_YYYY-MM-DD.json");
  }
  std::string folder = path.substr(0, name_start);
  // Keep the root's own separator ("/", "C:\"); drop any other trailing one.
  while (folder.size() > root && folder.back() == kSeparator) folder.pop_back();
  return BackupTarget{std::move(folder), std::move(path)};
}

}  // namespace ostrev
