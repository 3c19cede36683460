#pragma once
// Names an X client the way the desktop's menus do: by the Name of its
// desktop entry. Linux's counterpart of a Windows program's FileDescription.
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrev::platform::desktop {

struct DesktopEntry {
  std::string name;
  std::string startup_wm_class;
  // Programs of Exec and TryExec as written, first word only, unquoted.
  std::string exec_program;
  std::string try_exec_program;
  bool hidden = false;  // Hidden=true: the entry counts as deleted
};

using EnvLookup = std::function<std::optional<std::string>(const char*)>;

// The XDG applications folders in precedence order: XDG_DATA_HOME's first,
// then each of XDG_DATA_DIRS, with the standard defaults for unset values.
std::vector<std::filesystem::path> application_folders(const EnvLookup& env);
std::vector<std::filesystem::path> application_folders_from_environment();

// The [Desktop Entry] group of an application entry; nothing for other types.
std::optional<DesktopEntry> parse_desktop_entry(std::istream& in);

// The executable's file name less its last extension; empty without a name.
std::string executable_stem(std::string_view path);

// Desktop entries of the applications folders, rebuilt only when the set of
// folders or one of their modification times changes.
class DesktopEntryIndex {
 public:
  explicit DesktopEntryIndex(EnvLookup env);

  // The Name of the entry whose StartupWMClass is the window's WM_CLASS class
  // or instance, else of the entry whose Exec or TryExec program is
  // `executable`; nothing when no entry fits.
  std::optional<std::string> name_for(std::string_view wm_instance, std::string_view wm_class,
                                      const std::filesystem::path& executable);

  // How many times the entries were read from disk (for tests).
  int rebuild_count() const { return rebuilds_; }

 private:
  struct Indexed {
    std::string name;
    std::string startup_wm_class;
    std::vector<std::filesystem::path> programs;  // resolved, canonical
  };
  struct Stamp {
    std::filesystem::path folder;
    bool exists = false;
    long long seconds = 0;
    long long nanoseconds = 0;
  };

  bool stale(const std::vector<std::filesystem::path>& folders) const;
  void rebuild(const std::vector<std::filesystem::path>& folders);
  std::filesystem::path resolve_program(const std::string& program) const;

  EnvLookup env_;
  std::vector<std::filesystem::path> folders_;
  std::vector<Stamp> stamps_;
  std::vector<Indexed> entries_;
  int rebuilds_ = 0;
};

}  // namespace ostrev::platform::desktop
