#pragma once
// Which paths the page may write a backup to. The page writes only its day
// files, so the host refuses anything else rather than write wherever a
// script in the page says.
#include <string>
#include <string_view>
#include <variant>

namespace ostrev {

struct BackupTarget {
  std::string folder;  // the parent folder, in the system's own path form
  std::string file;    // the whole path, in the system's own path form
};

// A checked target, or the reason the path is refused. "\" and "/" both
// separate folders: the page joins its paths with "\" on every system.
std::variant<BackupTarget, std::string> check_backup_path(std::string_view path);

// Whether `name` is a day file name, Backup_YYYY-MM-DD.json.
bool is_backup_file_name(std::string_view name);

}  // namespace ostrev
