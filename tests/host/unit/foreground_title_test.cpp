/*
 * Checks `cut_title`, which shortens a UTF-8 title to at most 254 UTF-16 units. Each case is one
 * table row, traced through counts of units and bytes. Bad UTF-8 and a surrogate pair cut in half
 * come out as the replacement character. A second test covers the lossy and strict conversions
 * from UTF-16 to UTF-8 on unpaired surrogates.
 */
#include <gtest/gtest.h>

#include "platform/text_units.h"

namespace ostrev::platform {
namespace {

// `label` becomes the test name, so it must be a valid identifier.
struct TitleCase {
  const char* label;
  std::string input;
  std::string expected;
};

class TitleCutTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleCutTest, KeepsFirst254Utf16Units) {
  EXPECT_EQ(cut_title(GetParam().input), GetParam().expected);
}

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
// The UTF-8 form of the replacement character, written once for each bad sequence.
const std::string kReplacement = "\xEF\xBF\xBD";

// Worked cases: "pair_fits" is 252 units plus the two-unit emoji, so exactly 254, and the
// following "b" is dropped. In "malformed_bytes", the lone `\xFF` and the trailing lead byte
// `\xC3` with nothing after it each become one replacement character. A surrogate encoded directly
// as UTF-8 is replaced in the same way.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleCutTest,
    ::testing::Values(TitleCase{"empty", "", ""}, TitleCase{"short", "OSTREV", "OSTREV"},
                      TitleCase{"exactly_254", std::string(254, 'a'), std::string(254, 'a')},
                      TitleCase{"ascii_300", std::string(300, 'a'), std::string(254, 'a')},
                      // Polish letters are one unit each but two UTF-8 bytes.
                      TitleCase{"polish_300",
                                [] {
                                  // The letter is 300 units but 600 bytes, so the expected 254
                                  // letters (508 bytes) show that the cut counts units, not bytes.
                                  std::string s;
                                  for (int i = 0; i < 300; ++i) s += "ż";
                                  return s;
                                }(),
                                [] {
                                  std::string s;
                                  for (int i = 0; i < 254; ++i) s += "ż";
                                  return s;
                                }()},
                      TitleCase{"pair_fits", std::string(252, 'a') + kEmoji + "b",
                                std::string(252, 'a') + kEmoji},
                      // The cut falls between the halves of a pair: its first half is unpaired.
                      TitleCase{"pair_split", std::string(253, 'a') + kEmoji,
                                std::string(253, 'a') + kReplacement},
                      TitleCase{"malformed_bytes",
                                "a\xFF"
                                "b\xC3",
                                "a" + kReplacement + "b" + kReplacement},
                      TitleCase{"encoded_surrogate", "x\xED\xA0\x80y", "x" + kReplacement + "y"}),
    [](const auto& row) { return std::string(row.param.label); });

// Lossy conversion puts a replacement character where the lone half was. Strict conversion gives
// no result at all, but passes a proper pair through.
TEST(Utf16, UnpairedSurrogatesBecomeReplacementOrFailStrictly) {
  const std::u16string lone_high =
      u"a\xD83D"
      u"b";
  // A low half with no high half before it is unpaired, just as a high half with no low half after
  // it is.
  const std::u16string lone_low = u"\xDE00";
  EXPECT_EQ(utf16_to_utf8_lossy(lone_high), "a" + kReplacement + "b");
  EXPECT_EQ(utf16_to_utf8_lossy(lone_low), kReplacement);
  EXPECT_FALSE(utf16_to_utf8_strict(lone_high));
  EXPECT_EQ(utf16_to_utf8_strict(u"\xD83D\xDE00"), kEmoji);
  // Backslashes and a non-ASCII letter in a Windows path come through strict conversion unchanged.
  EXPECT_EQ(utf16_to_utf8_strict(u"C:\\Program Files\\ż.exe"), "C:\\Program Files\\ż.exe");
}

}  // namespace
}  // namespace ostrev::platform
