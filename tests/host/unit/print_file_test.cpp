/*
 * Tests the two steps that produce a saved PDF's location. `print_file_name` takes the name the
 * page suggests and a fallback, and returns that name with `.pdf` added. It returns the fallback
 * with `.pdf` whenever the suggestion is too long, empty, holds a path, a `.` or `..` part, a
 * control or reserved character, or starts or ends badly. `print_file_path` walks the folders in
 * order, skips empty entries, and joins the file name to the first folder the `exists` callback
 * accepts. It returns an empty string when none is accepted.
 */
#include "core/print_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ostrev {
namespace {

struct PrintNameCase {
  const char* label;
  std::string suggested;
  std::string file;
};

class PrintFileNameTest : public ::testing::TestWithParam<PrintNameCase> {};

// "Ostrev" is the fallback, so every refused suggestion below expects "Ostrev.pdf".
TEST_P(PrintFileNameTest, TakesOnlyAPlainNameFromThePage) {
  EXPECT_EQ(print_file_name(GetParam().suggested, "Ostrev"), GetParam().file);
}

// 200 characters is the longest accepted name; one more falls back.
const std::string kLongest(200, 'a');
const std::string kTooLong(201, 'a');

// A `.pdf` ending is kept in any case; any other extension stays part of the name, and `.pdf` is
// added after it. "a..b" is refused even though it is not a path part.
INSTANTIATE_TEST_SUITE_P(
    Names, PrintFileNameTest,
    ::testing::Values(
        PrintNameCase{"weekly_review", "Podsumowanie_2026-12-14", "Podsumowanie_2026-12-14.pdf"},
        PrintNameCase{"polish_letters_and_blanks", "Przegląd tygodnia", "Przegląd tygodnia.pdf"},
        PrintNameCase{"pdf_already", "raport.pdf", "raport.pdf"},
        PrintNameCase{"pdf_in_capitals", "RAPORT.PDF", "RAPORT.PDF"},
        PrintNameCase{"other_extension_kept", "raport.txt", "raport.txt.pdf"},
        PrintNameCase{"the_page_title", "OSTREV", "OSTREV.pdf"},
        PrintNameCase{"longest", kLongest, kLongest + ".pdf"},
        PrintNameCase{"too_long", kTooLong, "Ostrev.pdf"}, PrintNameCase{"empty", "", "Ostrev.pdf"},
        PrintNameCase{"absolute_path", "/home/u/.bashrc", "Ostrev.pdf"},
        PrintNameCase{"parent_folder", "../raport", "Ostrev.pdf"},
        PrintNameCase{"windows_path", "C:\\Users\\u\\raport", "Ostrev.pdf"},
        PrintNameCase{"dot_dot", "..", "Ostrev.pdf"},
        PrintNameCase{"dot_dot_inside", "a..b", "Ostrev.pdf"},
        PrintNameCase{"dot", ".", "Ostrev.pdf"}, PrintNameCase{"line_feed", "a\nb", "Ostrev.pdf"},
        PrintNameCase{"reserved_character", "a:b", "Ostrev.pdf"},
        PrintNameCase{"leading_blank", " raport", "Ostrev.pdf"},
        PrintNameCase{"trailing_dot", "raport.", "Ostrev.pdf"}),
    [](const auto& row) { return std::string(row.param.label); });

// `folders` is the order of preference and `existing` is what `exists` reports true for. An empty
// `path` means no folder was usable.
struct PrintPathCase {
  const char* label;
  std::vector<std::string> folders;
  std::set<std::string> existing;
  const char* path;
};

class PrintFilePathTest : public ::testing::TestWithParam<PrintPathCase> {};

TEST_P(PrintFilePathTest, TheFirstFolderThatExists) {
  const auto& row = GetParam();
  // Membership in `existing` stands in for asking the file system.
  const auto exists = [&](const std::string& folder) { return row.existing.count(folder) > 0; };
  EXPECT_EQ(print_file_path(row.folders, exists, "Podsumowanie_2026-12-14.pdf"), row.path);
}

// In "unknown_folders_skipped", "" counts as existing, yet the result is the third folder, so
// empty entries are skipped before `exists` is asked. A folder already ending in a separator gets
// no second one.
INSTANTIATE_TEST_SUITE_P(
    Folders, PrintFilePathTest,
    ::testing::Values(PrintPathCase{"documents",
                                    {"/home/u/Documents", "/home/u/Downloads", "/home/u"},
                                    {"/home/u/Documents", "/home/u/Downloads", "/home/u"},
                                    "/home/u/Documents/Podsumowanie_2026-12-14.pdf"},
                      PrintPathCase{"downloads_without_documents",
                                    {"/home/u/Documents", "/home/u/Downloads", "/home/u"},
                                    {"/home/u/Downloads", "/home/u"},
                                    "/home/u/Downloads/Podsumowanie_2026-12-14.pdf"},
                      PrintPathCase{"home_without_either",
                                    {"/home/u/Documents", "/home/u/Downloads", "/home/u"},
                                    {"/home/u"},
                                    "/home/u/Podsumowanie_2026-12-14.pdf"},
                      PrintPathCase{"unknown_folders_skipped",
                                    {"", "", "/home/u"},
                                    {"/home/u", ""},
                                    "/home/u/Podsumowanie_2026-12-14.pdf"},
                      PrintPathCase{"trailing_separator",
                                    {"C:\\Users\\u\\Documents\\"},
                                    {"C:\\Users\\u\\Documents\\"},
                                    "C:\\Users\\u\\Documents\\Podsumowanie_2026-12-14.pdf"},
                      PrintPathCase{"none_exists", {"/home/u/Documents", "/home/u"}, {}, ""}),
    [](const auto& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace ostrev
