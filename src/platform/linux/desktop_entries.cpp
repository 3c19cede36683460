#include "platform/linux/desktop_entries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace ostrev::platform::desktop {
namespace fs = std::filesystem;
namespace {

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// The escapes every desktop-entry string value may carry.
std::string unescape_value(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[++i]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        out += '\\';
        out += value[i];
    }
  }
  return out;
}

// The first word of an Exec line, with its double quotes and their escapes
// undone.
std::string first_word(std::string_view command) {
  std::string word;
  std::size_t i = 0;
  while (i < command.size() && (command[i] == ' ' || command[i] == '\t')) ++i;
  bool quoted = false;
  for (; i < command.size(); ++i) {
    const char c = command[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < command.size()) {
        word += command[++i];
      } else {
        word += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ' ' || c == '\t') {
      break;
    } else {
      word += c;
    }
  }
  return word;
}

std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ':')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool is_executable_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<fs::path> application_folders(const EnvLookup& env) {
  std::vector<fs::path> folders;
  auto data_home = env("XDG_DATA_HOME");
  if (data_home && !data_home->empty() && fs::path(*data_home).is_absolute()) {
    folders.push_back(fs::path(*data_home) / "applications");
  } else if (auto home = env("HOME"); home && !home->empty()) {
    folders.push_back(fs::path(*home) / ".local/share/applications");
  }
  auto data_dirs = env("XDG_DATA_DIRS");
  std::vector<std::string> dirs;
  if (data_dirs && !data_dirs->empty()) dirs = split_list(*data_dirs);
  if (dirs.empty()) dirs = {"/usr/local/share", "/usr/share"};
  for (const auto& dir : dirs) {
    if (fs::path(dir).is_absolute()) folders.push_back(fs::path(dir) / "applications");
  }
  return folders;
}

std::vector<fs::path> application_folders_from_environment() {
  return application_folders([](const char* key) -> std::optional<std::string> {
    const char* value = std::getenv(key);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

std::optional<DesktopEntry> parse_desktop_entry(std::istream& in) {
  DesktopEntry entry;
  std::string type;
  bool in_main_group = false;
  std::string line;
  while (std::getline(in, line)) {
    const std::string text = trim(line);
    if (text.empty() || text[0] == '#') continue;
    if (text.front() == '[') {
      in_main_group = text == "[Desktop Entry]";
      continue;
    }
    if (!in_main_group) continue;
    const auto equals = text.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = trim(std::string_view(text).substr(0, equals));
    const std::string value = unescape_value(trim(std::string_view(text).substr(equals + 1)));
    if (key == "Type") {
      type = value;
    } else if (key == "Name") {
      entry.name = value;
    } else if (key == "StartupWMClass") {
      entry.startup_wm_class = value;
    } else if (key == "Exec") {
      entry.exec_program = first_word(value);
    } else if (key == "TryExec") {
      entry.try_exec_program = value;
    } else if (key == "Hidden") {
      entry.hidden = value == "true";
    }
  }
  if (type != "Application") return std::nullopt;
  return entry;
}

std::string executable_stem(std::string_view path) {
  const auto slash = path.find_last_of('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = file.find_last_of('.');
  // A leading dot starts a hidden name, not an extension.
  if (dot == std::string_view::npos || dot == 0) return std::string(file);
  return std::string(file.substr(0, dot));
}

DesktopEntryIndex::DesktopEntryIndex(EnvLookup env) : env_(std::move(env)) {}

std::optional<std::string> DesktopEntryIndex::name_for(std::string_view wm_instance,
                                                       std::string_view wm_class,
                                                       const fs::path& executable) {
  const auto folders = application_folders(env_);
  if (folders != folders_ || stale(folders)) rebuild(folders);

  for (const auto& entry : entries_) {
    if (!entry.startup_wm_class.empty() &&
        ((!wm_class.empty() && entry.startup_wm_class == wm_class) ||
         (!wm_instance.empty() && entry.startup_wm_class == wm_instance))) {
      return entry.name;
    }
  }
  if (executable.empty()) return std::nullopt;
  for (const auto& entry : entries_) {
    if (std::find(entry.programs.begin(), entry.programs.end(), executable) !=
        entry.programs.end()) {
      return entry.name;
    }
  }
  return std::nullopt;
}

namespace {

bool read_stamp(const fs::path& folder, long long& seconds, long long& nanoseconds) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  seconds = static_cast<long long>(info.st_mtim.tv_sec);
  nanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
  return true;
}

}  // namespace

bool DesktopEntryIndex::stale(const std::vector<fs::path>& folders) const {
  if (stamps_.empty() && !folders.empty()) return true;
  for (const auto& stamp : stamps_) {
    long long seconds = 0;
    long long nanoseconds = 0;
    const bool exists = read_stamp(stamp.folder, seconds, nanoseconds);
    if (exists != stamp.exists ||
        (exists && (seconds != stamp.seconds || nanoseconds != stamp.nanoseconds))) {
      return true;
    }
  }
  return false;
}

fs::path DesktopEntryIndex::resolve_program(const std::string& program) const {
  std::error_code ec;
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos) {
    if (!fs::path(program).is_absolute()) return {};
    auto canonical = fs::canonical(program, ec);
    return ec ? fs::path() : canonical;
  }
  const auto search = env_("PATH");
  for (const auto& dir :
       split_list(search ? *search : std::string("/usr/local/bin:/usr/bin:/bin"))) {
    const fs::path candidate = fs::path(dir) / program;
    if (is_executable_file(candidate)) {
      auto canonical = fs::canonical(candidate, ec);
      return ec ? fs::path() : canonical;
    }
  }
  return {};
}

void DesktopEntryIndex::rebuild(const std::vector<fs::path>& folders) {
  ++rebuilds_;
  folders_ = folders;
  stamps_.clear();
  entries_.clear();
  // Desktop-file ids already seen: an earlier folder shadows a later one,
  // also when its entry is hidden.
  std::set<std::string> seen;
  for (const auto& folder : folders) {
    Stamp stamp{folder};
    stamp.exists = read_stamp(folder, stamp.seconds, stamp.nanoseconds);
    stamps_.push_back(stamp);
    if (!stamp.exists) continue;

    std::map<std::string, fs::path> files;  // by id, for a stable order
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
      std::error_code type_ec;
      if (it->is_directory(type_ec)) {
        Stamp sub{it->path()};
        sub.exists = read_stamp(it->path(), sub.seconds, sub.nanoseconds);
        stamps_.push_back(sub);
        continue;
      }
      if (it->path().extension() != ".desktop" || !it->is_regular_file(type_ec)) continue;
      std::string id = fs::relative(it->path(), folder, type_ec).generic_string();
      std::replace(id.begin(), id.end(), '/', '-');
      files.emplace(id, it->path());
    }
    for (const auto& [id, path] : files) {
      if (!seen.insert(id).second) continue;
      std::ifstream in(path);
      auto entry = parse_desktop_entry(in);
      if (!entry || entry->hidden || entry->name.empty()) continue;
      Indexed indexed{entry->name, entry->startup_wm_class, {}};
      for (const auto* program : {&entry->exec_program, &entry->try_exec_program}) {
        auto resolved = resolve_program(*program);
        if (!resolved.empty()) indexed.programs.push_back(std::move(resolved));
      }
      entries_.push_back(std::move(indexed));
    }
  }
}

}  // namespace ostrev::platform::desktop
