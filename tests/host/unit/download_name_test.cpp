/*
 * plain_file_name turns a suggested download name into a bare file name. It keeps the last part
 * after either kind of slash, replaces control and reserved characters with underscores, trims
 * trailing dots and blanks, and falls back to "plik" when no usable name is left; non-ASCII
 * letters and other punctuation pass through. unique_file_name checks a taken predicate and adds
 * the lowest free " (n)" before the last extension.
 */
#include "core/download_name.h"

#include <gtest/gtest.h>

#include <set>

namespace ostrev {
namespace {

struct NameCase {
  const char* label;
  const char* suggested;
  const char* plain;
};

class PlainFileNameTest : public ::testing::TestWithParam<NameCase> {};

// A last part that is "." or "..", as in "x/..", is a path step rather than a name, so it gets the
// fallback.
TEST_P(PlainFileNameTest, KeepsOnlyAPlainName) {
  EXPECT_EQ(plain_file_name(GetParam().suggested), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlainFileNameTest,
    ::testing::Values(NameCase{"plain", "Timesheet_Acme_2026-12.pdf", "Timesheet_Acme_2026-12.pdf"},
                      NameCase{"polish_letters", "Faktura_Łódź_Żółw.csv", "Faktura_Łódź_Żółw.csv"},
                      NameCase{"blanks_inside_kept", "raport tygodnia.pdf", "raport tygodnia.pdf"},
                      NameCase{"punctuation_kept",
                               "Timesheet_Müller_&_Söhne_Außenhandel_GmbH_2026-11.csv",
                               "Timesheet_Müller_&_Söhne_Außenhandel_GmbH_2026-11.csv"},
                      NameCase{"typographic_quotes_kept",
                               "Timesheet_Przędzalnia_Łódź-Bałuty_„Żółw”_Sp._z_o.o._2026-11.pdf",
                               "Timesheet_Przędzalnia_Łódź-Bałuty_„Żółw”_Sp._z_o.o._2026-11.pdf"},
                      NameCase{"brackets_and_signs_kept", "Faktura_FV 7 (korekta #2, 50% 'z').pdf",
                               "Faktura_FV 7 (korekta #2, 50% 'z').pdf"},
                      NameCase{"absolute_path", "/etc/cron.d/job", "job"},
                      NameCase{"parent_steps", "../../.bashrc", ".bashrc"},
                      NameCase{"windows_path", "C:\\Users\\u\\Desktop\\a.pdf", "a.pdf"},
                      NameCase{"mixed_separators", "a/b\\c.csv", "c.csv"},
                      NameCase{"trailing_separator", "folder/", "plik"},
                      NameCase{"dot", ".", "plik"}, NameCase{"dot_dot", "..", "plik"},
                      NameCase{"dot_dot_after_folder", "x/..", "plik"},
                      NameCase{"empty", "", "plik"}, NameCase{"blanks_only", "   ", "plik"},
                      NameCase{"control_characters", "a\nb\tc\x7f.pdf", "a_b_c_.pdf"},
                      NameCase{"reserved_characters", "a<b>c:d\"e|f?g*.csv", "a_b_c_d_e_f_g_.csv"},
                      NameCase{"trailing_dots_and_blanks", " raport.pdf. . ", "raport.pdf"}),
    [](const auto& row) { return std::string(row.param.label); });

struct UniqueCase {
  const char* label;
  const char* name;
  std::set<std::string> taken;
  const char* result;
};

class UniqueFileNameTest : public ::testing::TestWithParam<UniqueCase> {};

TEST_P(UniqueFileNameTest, NumbersBeforeTheExtension) {
  const auto& param = GetParam();
  // The predicate answers only from the case's set, so unique_file_name has to probe candidates
  // itself. "gap_is_filled" shows it tries numbers from 1 upward and takes the first free one, not
  // one past the highest taken. A leading dot starts no extension, and only the last dot splits
  // one.
  const auto taken = [&](const std::string& name) { return param.taken.count(name) > 0; };
  EXPECT_EQ(unique_file_name(param.name, taken), param.result);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UniqueFileNameTest,
    ::testing::Values(
        UniqueCase{"free", "a.pdf", {"b.pdf"}, "a.pdf"},
        UniqueCase{"first_number", "a.pdf", {"a.pdf"}, "a (1).pdf"},
        UniqueCase{"next_number", "a.pdf", {"a.pdf", "a (1).pdf", "a (2).pdf"}, "a (3).pdf"},
        UniqueCase{"gap_is_filled", "a.pdf", {"a.pdf", "a (2).pdf"}, "a (1).pdf"},
        UniqueCase{"last_dot_only", "raport.2026.csv", {"raport.2026.csv"}, "raport.2026 (1).csv"},
        UniqueCase{"no_extension", "README", {"README"}, "README (1)"},
        UniqueCase{"leading_dot_is_no_extension", ".bashrc", {".bashrc"}, ".bashrc (1)"}),
    [](const auto& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace ostrev
