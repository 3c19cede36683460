#pragma once
// UTF-8 / UTF-16 conversions shared by the foreground-window layers. Window
// titles are measured in UTF-16 units on every OS so that both layers cut them
// at the same place.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostrev::platform {

// A window title keeps at most this many UTF-16 units (a 255-unit buffer
// with its terminating NUL).
inline constexpr std::size_t kMaxTitleUnits = 254;

// Decodes UTF-16, replacing every unpaired surrogate with U+FFFD.
std::string utf16_to_utf8_lossy(std::u16string_view text);

// Decodes UTF-16, or nothing when it holds an unpaired surrogate.
std::optional<std::string> utf16_to_utf8_strict(std::u16string_view text);

// Encodes UTF-8 as UTF-16, replacing every malformed sequence with U+FFFD.
std::u16string utf8_to_utf16_lossy(std::string_view text);

// The first kMaxTitleUnits UTF-16 units of a UTF-8 title, as UTF-8. A
// surrogate pair split by the cut leaves U+FFFD in place of its first half.
std::string cut_title(std::string_view utf8);

}  // namespace ostrev::platform
