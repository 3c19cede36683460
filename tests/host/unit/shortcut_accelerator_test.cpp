/*
 * Tests `parse_accelerator`, which reads a "Modifier+…+Key" text into an `Accelerator` holding a
 * modifier bitmask and one key, or gives `nullopt`. Each case is one table row. Modifier names
 * match in any case and any order, and "CommandOrControl", "CmdOrCtrl" and "ctrl" all mean
 * `kModControl`. The text needs at least one modifier, exactly one key, placed last, and no empty
 * part. A modifier may not appear twice, even under two aliases, and unknown names are refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/global_shortcut.h"

namespace {

using ostrev::platform::Accelerator;
using ostrev::platform::kModAlt;
using ostrev::platform::kModControl;
using ostrev::platform::kModShift;
using ostrev::platform::kModSuper;
using ostrev::platform::parse_accelerator;

// `expected` is `nullopt` when the text must be refused.
struct AcceleratorCase {
  std::string name;
  std::string text;
  std::optional<Accelerator> expected;
  // Failure messages show the row's name instead of its bytes.
  friend void PrintTo(const AcceleratorCase& c, std::ostream* os) { *os << c.name; }
};

class AcceleratorTest : public testing::TestWithParam<AcceleratorCase> {};

TEST_P(AcceleratorTest, Parses) {
  EXPECT_EQ(parse_accelerator(GetParam().text), GetParam().expected);
}

// A lower-case key letter comes back upper-case ("t" → 'T'). "Control+Ctrl+T" is refused because
// both names set the same bit.
INSTANTIATE_TEST_SUITE_P(
    Texts, AcceleratorTest,
    testing::Values(AcceleratorCase{"ToggleShortcut", "CommandOrControl+Shift+T",
                                    Accelerator{kModControl | kModShift, 'T'}},
                    AcceleratorCase{"NamesIgnoreCase", "ctrl+SHIFT+t",
                                    Accelerator{kModControl | kModShift, 'T'}},
                    AcceleratorCase{"OrderFree", "Shift+CmdOrCtrl+T",
                                    Accelerator{kModControl | kModShift, 'T'}},
                    AcceleratorCase{
                        "AllModifiersAndDigit", "Control+Alt+Super+Shift+7",
                        Accelerator{kModControl | kModAlt | kModSuper | kModShift, '7'}},
                    AcceleratorCase{"NoModifier", "T", std::nullopt},
                    AcceleratorCase{"NoKey", "Control+Shift", std::nullopt},
                    AcceleratorCase{"TextAfterKey", "Control+T+Shift", std::nullopt},
                    AcceleratorCase{"TwoKeys", "Control+T+U", std::nullopt},
                    AcceleratorCase{"RepeatedModifier", "Control+Ctrl+T", std::nullopt},
                    AcceleratorCase{"EmptyPart", "Control++T", std::nullopt},
                    AcceleratorCase{"TrailingPlus", "Control+T+", std::nullopt},
                    AcceleratorCase{"Empty", "", std::nullopt},
                    AcceleratorCase{"UnknownKeyName", "Control+F13", std::nullopt},
                    AcceleratorCase{"UnknownModifier", "Hyper+T", std::nullopt}),
    [](const testing::TestParamInfo<AcceleratorCase>& row) { return row.param.name; });

}  // namespace
