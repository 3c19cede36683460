// backup_data_to_path against the real file system, inside a private folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "backup_test_support.h"
#include "core/dispatch_command.h"

namespace ostrev {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

CommandReply backup(const fs::path& path, const std::string& content) {
  return dispatch_command("backup_data_to_path",
                          json{{"path", path.string()}, {"content", content}},
                          system_host_services());
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BackupWriter, CreatesSeveralMissingLevels) {
  TempFolder temp;
  const fs::path path = temp.path() / "a" / "b" / "c" / "Backup_2024-05-01.json";
  const auto reply = backup(path, "{\n  \"entries\": []\n}");
  ASSERT_TRUE(reply.ok) << reply.body;
  EXPECT_EQ(reply.body, "null");
  EXPECT_EQ(read_bytes(path), "{\n  \"entries\": []\n}");
  EXPECT_EQ(names_in(path.parent_path()), std::vector<std::string>{"Backup_2024-05-01.json"});
}

TEST(BackupWriter, PageStylePathWithBackslashLandsInTheFolder) {
  TempFolder temp;
  const std::string path = (temp.path() / "Ostrev_Backups").string() + "\\Backup_2024-05-01.json";
  ASSERT_TRUE(backup(path, "x").ok);
  EXPECT_EQ(read_bytes(temp.path() / "Ostrev_Backups" / "Backup_2024-05-01.json"), "x");
}

TEST(BackupWriter, SecondShorterWriteReplacesTheWhole) {
  TempFolder temp;
  const fs::path path = temp.path() / "Backup_2024-05-01.json";
  ASSERT_TRUE(backup(path, "a long first backup text").ok);
  ASSERT_TRUE(backup(path, "short").ok);
  EXPECT_EQ(read_bytes(path), "short");
  EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"Backup_2024-05-01.json"});
}

TEST(BackupWriter, EmptyContentWritesAnEmptyFile) {
  TempFolder temp;
  const fs::path path = temp.path() / "Backup_2024-05-01.json";
  write_bytes(path, "old");
  const auto reply = backup(path, "");
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.body, "null");
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(BackupWriter, WritesUtf8BytesWithoutByteOrderMark) {
  TempFolder temp;
  const fs::path path = temp.path() / "Backup_2024-05-01.json";
  const std::string content = "ąę \"Zażółć\" 😀";
  ASSERT_TRUE(backup(path, content).ok);
  EXPECT_EQ(read_bytes(path), content);
}

TEST(BackupWriter, KeepsThePermissionsOfTheOldFile) {
  TempFolder temp;
  const fs::path path = temp.path() / "Backup_2024-05-01.json";
  write_bytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(backup(path, "new").ok);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

struct FailureCase {
  const char* label;
  const char* layout;  // "folder:" or "file:" then the relative path made beforehand
  const char* target;  // relative path written
  const char* answer;
};

class BackupFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BackupFailureTest, RejectsWithTheSystemMessage) {
  TempFolder temp;
  const std::string layout = GetParam().layout;
  const auto colon = layout.find(':');
  const fs::path made = temp.path() / layout.substr(colon + 1);
  if (layout.substr(0, colon) == "folder") {
    fs::create_directories(made);
  } else {
    write_bytes(made, "keep");
  }
  const auto before = names_in(temp.path());

  const auto reply = backup(temp.path() / GetParam().target, "content");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body, GetParam().answer);
  // Nothing written, no temporary file left behind.
  EXPECT_EQ(names_in(temp.path()), before);
  if (fs::is_regular_file(made)) {
    EXPECT_EQ(read_bytes(made), "keep");
  }
  if (fs::is_directory(made)) {
    EXPECT_TRUE(fs::is_empty(made));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BackupFailureTest,
    ::testing::Values(FailureCase{"path_is_a_folder", "folder:Backup_2024-05-01.json",
                                  "Backup_2024-05-01.json",
                                  "Failed to write to path: Is a directory (os error 21)"},
                      FailureCase{"parent_is_a_file", "file:plain", "plain/Backup_2024-05-01.json",
                                  "Failed to create directory: Not a directory (os error 20)"},
                      FailureCase{"parent_runs_through_a_file", "file:plain",
                                  "plain/deeper/Backup_2024-05-01.json",
                                  "Failed to create directory: Not a directory (os error 20)"}),
    [](const auto& row) { return std::string(row.param.label); });

// A write that fails part-way must leave yesterday's file whole; a file-size
// limit makes the write fail after the temporary file exists.
TEST(BackupWriter, FailedWriteLeavesThePreviousFileWhole) {
  TempFolder temp;
  const fs::path path = temp.path() / "Backup_2024-05-01.json";
  ASSERT_TRUE(backup(path, "previous backup").ok);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto reply = backup(path, std::string(4096, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body, "Failed to write to path: File too large (os error 27)");
  EXPECT_EQ(read_bytes(path), "previous backup");
  EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"Backup_2024-05-01.json"});
}

}  // namespace
}  // namespace ostrev
