#pragma once
// Where a printout is saved by default when the user prints to a PDF file: a
// name the page suggests (its document title, as browsers name saved pages),
// in the user's Documents folder, never in the folder the program was started
// from. The title is the page's to set, so it is taken only as a plain name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrev {

// True for a name that is a file name and nothing else: not empty, at most
// 200 bytes, no "/" or "\", no "..", no control or reserved characters, and
// no leading blank or trailing dot or blank.
bool is_plain_print_name(std::string_view name);

// `suggested` + ".pdf" when it is a plain name (no second ".pdf" when it ends
// so already, in any case), otherwise `fallback` + ".pdf".
std::string print_file_name(std::string_view suggested, std::string_view fallback);

// `name` inside the first of `folders` (in order of preference: Documents,
// Downloads, home) that `is_folder` says exists; empty entries are skipped.
// Empty when none exists: the dialog then gets no file of ours.
std::string print_file_path(const std::vector<std::string>& folders,
                            const std::function<bool(const std::string&)>& is_folder,
                            const std::string& name);

}  // namespace ostrev
