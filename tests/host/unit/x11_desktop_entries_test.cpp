/*
 * Unit tests for the Linux desktop-entry lookup. They cover parsing one .desktop file's main
 * group, reducing a program path to its stem, listing application folders from XDG variables, and
 * the DesktopEntryIndex that turns a window's strings and program path into a display name. The
 * index tests build a throwaway tree of data folders and a bin folder. They point the index at
 * that tree through an injected environment lookup, not the process environment. They then check
 * matching order, shadowing, hiding and when the index rescans.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <sstream>

#include "backup_test_support.h"
#include "platform/linux/desktop_entries.h"

namespace ostrev::platform::desktop {
namespace {

namespace fs = std::filesystem;
using ostrev::testing::TempFolder;
using ostrev::testing::write_bytes;

TEST(DesktopEntry, ReadsTheMainGroupOfApplications) {
  // The input mixes what the parser must cope with: a comment line, spaces around "=", a "\s"
  // escape that becomes a space, a localized Name[pl] that must not replace Name, and a quoted
  // Exec program with a space followed by arguments and a field code. It also has a later action
  // group whose Name and Exec must be ignored.
  std::istringstream in(
      "# comment\n"
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name = Edytor\\sTekstu\n"
      "Name[pl]=Inny\n"
      "Exec=\"/opt/My App/bin/edit\" --new %F\n"
      "TryExec=edit\n"
      "StartupWMClass=EditClass\n"
      "[Desktop Action new]\n"
      "Name=Not this one\n"
      "Exec=other\n");
  const auto entry = parse_desktop_entry(in);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, "Edytor Tekstu");
  // Only the first Exec word is kept, with its quotes removed, so the space inside "/opt/My App"
  // survives and "--new %F" is dropped.
  EXPECT_EQ(entry->exec_program, "/opt/My App/bin/edit");
  EXPECT_EQ(entry->try_exec_program, "edit");
  EXPECT_EQ(entry->startup_wm_class, "EditClass");
  EXPECT_FALSE(entry->hidden);
}

// A Type other than Application, and keys with no [Desktop Entry] header at all, both give no
// entry.
TEST(DesktopEntry, IgnoresOtherTypes) {
  std::istringstream link("[Desktop Entry]\nType=Link\nName=Site\nURL=http://x\n");
  EXPECT_FALSE(parse_desktop_entry(link));
  std::istringstream none("Name=Loose\n");
  EXPECT_FALSE(parse_desktop_entry(none));
}

struct StemCase {
  const char* path;
  const char* stem;
};

class StemTest : public ::testing::TestWithParam<StemCase> {};

// Only the last dot-suffix of the last path component goes: "python3.11" loses ".11", "app.tar.gz"
// keeps ".tar", a name that starts with a dot keeps it, and a trailing slash or an empty path
// gives an empty stem.
TEST_P(StemTest, DropsOnlyTheLastExtension) {
  EXPECT_EQ(executable_stem(GetParam().path), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(Stems, StemTest,
                         ::testing::Values(StemCase{"/usr/bin/gedit", "gedit"},
                                           StemCase{"/usr/bin/python3.11", "python3"},
                                           StemCase{"/opt/a/app.tar.gz", "app.tar"},
                                           StemCase{"/home/u/.hidden", ".hidden"},
                                           StemCase{"/usr/bin/", ""}, StemCase{"", ""}));

TEST(ApplicationFolders, FollowXdgVariablesAndDefaults) {
  std::map<std::string, std::string> env = {{"HOME", "/home/u"}};
  // Stands in for the process environment, so each test controls exactly which variables exist.
  auto lookup = [&](const char* key) -> std::optional<std::string> {
    auto it = env.find(key);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
  // With only HOME set, the data home defaults to HOME/.local/share and the data dirs to
  // /usr/local/share then /usr/share, each with "applications" appended, user folder first.
  EXPECT_EQ(application_folders(lookup),
            (std::vector<fs::path>{"/home/u/.local/share/applications",
                                   "/usr/local/share/applications", "/usr/share/applications"}));
  env["XDG_DATA_HOME"] = "/data/home";
  // The empty entry and the relative entry "relative" are skipped, and the trailing slash of
  // "/two/" gives no doubled separator; XDG_DATA_HOME replaces the HOME default.
  env["XDG_DATA_DIRS"] = "/one::relative:/two/";
  EXPECT_EQ(
      application_folders(lookup),
      (std::vector<fs::path>{"/data/home/applications", "/one/applications", "/two/applications"}));
}

class DesktopIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The vendor subfolder shows that folders are scanned below their top level; PATH points at
    // bin so bare Exec names such as "editor" resolve.
    fs::create_directories(home() / "applications");
    fs::create_directories(system() / "applications" / "vendor");
    fs::create_directories(bin());
    env_["XDG_DATA_HOME"] = home().string();
    env_["XDG_DATA_DIRS"] = system().string();
    env_["PATH"] = bin().string();
  }
  fs::path home() const { return temp_.path() / "home"; }
  fs::path system() const { return temp_.path() / "system"; }
  fs::path bin() const { return temp_.path() / "bin"; }

  // Writes an owner-executable script and returns its canonical path, the form the tests pass to
  // name_for as the program path.
  fs::path program(const std::string& name) {
    const fs::path path = bin() / name;
    write_bytes(path, "#!/bin/sh\n");
    fs::permissions(path, fs::perms::owner_all);
    return fs::canonical(path);
  }
  void entry(const fs::path& file, const std::string& body) {
    write_bytes(file, "[Desktop Entry]\nType=Application\n" + body);
  }
  // The lambda reads env_ at every call, so later edits to env_ reach an index that already
  // exists.
  DesktopEntryIndex index() {
    return DesktopEntryIndex([this](const char* key) -> std::optional<std::string> {
      auto it = env_.find(key);
      if (it == env_.end()) return std::nullopt;
      return it->second;
    });
  }

  TempFolder temp_;
  std::map<std::string, std::string> env_;
};

TEST_F(DesktopIndexTest, MatchesWmClassThenExecutable) {
  const fs::path editor = program("editor");
  const fs::path viewer = program("viewer");
  entry(system() / "applications" / "editor.desktop", "Name=Edytor\nExec=editor %F\n");
  entry(system() / "applications" / "vendor" / "viewer.desktop",
        "Name=Przeglądarka\nExec=/nowhere/viewer\nTryExec=" + viewer.string() +
            "\nStartupWMClass=ViewerClass\n");
  auto idx = index();
  EXPECT_EQ(idx.name_for("viewer", "ViewerClass", "/elsewhere/x"), "Przeglądarka");
  // Either of the first two strings may match StartupWMClass; the program path here matches
  // nothing.
  EXPECT_EQ(idx.name_for("ViewerClass", "Other", "/elsewhere/x"), "Przeglądarka");
  EXPECT_EQ(idx.name_for("", "", editor), "Edytor");
  // Exec points elsewhere, so this match comes through TryExec.
  EXPECT_EQ(idx.name_for("", "", viewer), "Przeglądarka");
  // The class wins over the executable.
  EXPECT_EQ(idx.name_for("", "ViewerClass", editor), "Przeglądarka");
  // A program of the same name in another folder does not match, so programs are compared by
  // resolved path, not by name.
  EXPECT_FALSE(idx.name_for("editor", "Editor", "/usr/bin/editor"));
  EXPECT_FALSE(idx.name_for("", "", ""));
}

TEST_F(DesktopIndexTest, EarlierFolderShadowsSameIdAndHiddenDeletes) {
  const fs::path tool = program("tool");
  entry(system() / "applications" / "tool.desktop", "Name=System Tool\nExec=tool\n");
  entry(home() / "applications" / "tool.desktop", "Name=My Tool\nExec=tool\n");
  // The user folder comes first, so its entry with the same id replaces the system one, and
  // Hidden=true there removes the id, so the system file's class no longer matches.
  entry(system() / "applications" / "gone.desktop", "Name=Gone\nStartupWMClass=Gone\n");
  entry(home() / "applications" / "gone.desktop", "Name=Gone\nHidden=true\n");
  auto idx = index();
  EXPECT_EQ(idx.name_for("", "", tool), "My Tool");
  EXPECT_FALSE(idx.name_for("", "Gone", ""));
}

TEST_F(DesktopIndexTest, RereadsOnlyWhenAFolderChanges) {
  const fs::path tool = program("tool");
  auto idx = index();
  EXPECT_FALSE(idx.name_for("", "", tool));
  EXPECT_FALSE(idx.name_for("", "", tool));
  // Two lookups with nothing changed cost one scan.
  EXPECT_EQ(idx.rebuild_count(), 1);

  // A new file in a nested folder is noticed at the next lookup and costs one rescan; the lookup
  // after it costs none.
  entry(system() / "applications" / "vendor" / "tool.desktop", "Name=Narzędzie\nExec=tool\n");
  EXPECT_EQ(idx.name_for("", "", tool), "Narzędzie");
  EXPECT_EQ(idx.rebuild_count(), 2);
  EXPECT_EQ(idx.name_for("", "", tool), "Narzędzie");
  EXPECT_EQ(idx.rebuild_count(), 2);

  // A folder that did not exist appears; another list of folders.
  fs::remove_all(home() / "applications");
  EXPECT_EQ(idx.name_for("", "", tool), "Narzędzie");
  EXPECT_EQ(idx.rebuild_count(), 3);
  // The data dirs now name a folder that does not exist, so the folder list changes, one rescan
  // follows and nothing is found.
  env_["XDG_DATA_DIRS"] = (temp_.path() / "empty").string();
  EXPECT_FALSE(idx.name_for("", "", tool));
  EXPECT_EQ(idx.rebuild_count(), 4);
}

}  // namespace
}  // namespace ostrev::platform::desktop
