#include "core/backup_path.h"

#include <gtest/gtest.h>

namespace ostrev {
namespace {

struct PathCase {
  const char* label;
  const char* path;
  const char* folder;  // nullptr: refused
  const char* file;
  const char* reason;
};

class BackupPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(BackupPathTest, AcceptsOnlyAbsoluteDayFiles) {
  const auto& param = GetParam();
  const auto result = check_backup_path(param.path);
  if (param.folder != nullptr) {
    ASSERT_TRUE(std::holds_alternative<BackupTarget>(result)) << std::get<std::string>(result);
    EXPECT_EQ(std::get<BackupTarget>(result).folder, param.folder);
    EXPECT_EQ(std::get<BackupTarget>(result).file, param.file);
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), param.reason);
  }
}

constexpr const char* kNotAbsolute = "the path is not absolute";
constexpr const char* kDots = "the path has a \".\" or \"..\" component";
constexpr const char* kName = "the file name is not of the form Backup_YYYY-MM-DD.json";

INSTANTIATE_TEST_SUITE_P(
    Paths, BackupPathTest,
    ::testing::Values(
        PathCase{"plain", "/home/u/Documents/Ostrev_Backups/Backup_2024-05-01.json",
                 "/home/u/Documents/Ostrev_Backups",
                 "/home/u/Documents/Ostrev_Backups/Backup_2024-05-01.json", nullptr},
        // The page joins folder and name with a backslash.
        PathCase{"page_join", "/home/u/Documents/Ostrev_Backups\\Backup_2024-05-01.json",
                 "/home/u/Documents/Ostrev_Backups",
                 "/home/u/Documents/Ostrev_Backups/Backup_2024-05-01.json", nullptr},
        PathCase{"chosen_folder_with_slash", "/mnt/usb/\\Backup_2024-12-31.json", "/mnt/usb",
                 "/mnt/usb//Backup_2024-12-31.json", nullptr},
        PathCase{"root", "/Backup_2024-05-01.json", "/", "/Backup_2024-05-01.json", nullptr},
        PathCase{"dotted_names_are_fine", "/a/.hidden/x..y/Backup_2024-05-01.json",
                 "/a/.hidden/x..y", "/a/.hidden/x..y/Backup_2024-05-01.json", nullptr},
        PathCase{"relative", "Backup_2024-05-01.json", nullptr, nullptr, kNotAbsolute},
        PathCase{"relative_folder", "docs/Backup_2024-05-01.json", nullptr, nullptr, kNotAbsolute},
        PathCase{"windows_drive_here", "C:\\Users\\u\\Backup_2024-05-01.json", nullptr, nullptr,
                 kNotAbsolute},
        PathCase{"empty", "", nullptr, nullptr, kNotAbsolute},
        PathCase{"parent_step", "/home/u/../../etc/Backup_2024-05-01.json", nullptr, nullptr,
                 kDots},
        PathCase{"parent_step_backslash", "/home/u\\..\\Backup_2024-05-01.json", nullptr, nullptr,
                 kDots},
        PathCase{"current_step", "/home/./u/Backup_2024-05-01.json", nullptr, nullptr, kDots},
        PathCase{"other_file", "/home/u/.bashrc", nullptr, nullptr, kName},
        PathCase{"other_extension", "/home/u/Backup_2024-05-01.json.sh", nullptr, nullptr, kName},
        PathCase{"letters_in_date", "/home/u/Backup_2024-0a-01.json", nullptr, nullptr, kName},
        PathCase{"short_date", "/home/u/Backup_2024-5-01.json", nullptr, nullptr, kName},
        PathCase{"lower_case", "/home/u/backup_2024-05-01.json", nullptr, nullptr, kName},
        PathCase{"folder_only", "/home/u/Ostrev_Backups/", nullptr, nullptr, kName},
        PathCase{"name_as_folder", "/home/u/Backup_2024-05-01.json/", nullptr, nullptr, kName}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(BackupPath, RefusesEmbeddedNul) {
  const std::string path("/tmp/x\0/Backup_2024-05-01.json", 30);
  const auto result = check_backup_path(path);
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), "the path holds a NUL character");
}

}  // namespace
}  // namespace ostrev
