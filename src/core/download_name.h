#pragma once
// Where a file the page offers for download is saved: a plain name inside the
// user's Downloads folder, never over a file that is already there.
#include <functional>
#include <string>
#include <string_view>

namespace ostrev {

// The page's suggested name as a plain file name: folder parts ("/" or "\")
// dropped, control characters and characters no system allows in a name
// replaced by "_", trailing dots and blanks cut. A name with nothing left, or
// only "." or "..", becomes `fallback`.
std::string plain_file_name(std::string_view suggested, std::string_view fallback = "plik");

// `name` if `taken` says it is free, else the first free "stem (n).ext" for
// n = 1, 2, ... The extension is what follows the last dot that is not the
// name's first character.
std::string unique_file_name(const std::string& name,
                             const std::function<bool(const std::string&)>& taken);

}  // namespace ostrev
