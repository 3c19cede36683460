/*
 * Chooses where a PDF printout is saved by default. print_file_name uses the page's suggested name
 * only when is_plain_print_name accepts it, otherwise the fallback, and adds ".pdf" when missing;
 * print_file_path then places that name in the first listed folder that exists.
 */
#include "core/print_file.h"

#include "core/download_name.h"

namespace ostrev {
namespace {

constexpr std::size_t kLongestName = 200;
constexpr std::string_view kExtension = ".pdf";

// Lowers only ASCII A to Z before comparing the last four bytes, so "Report.PDF" matches and gets
// no second extension.
bool ends_with_pdf(std::string_view name) {
  if (name.size() < kExtension.size()) return false;
  const auto tail = name.substr(name.size() - kExtension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const char c =
        tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
    if (c != kExtension[i]) return false;
  }
  return true;
}

}  // namespace

bool is_plain_print_name(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  // ".." is refused here, on top of the rule that plain_file_name with an empty second argument
  // must return the name unchanged.
  if (name.find("..") != std::string_view::npos) return false;
  // A plain name is one that the download naming leaves as it is.
  return plain_file_name(name, "") == name;
}

std::string print_file_name(std::string_view suggested, std::string_view fallback) {
  const std::string_view stem = is_plain_print_name(suggested) ? suggested : fallback;
  std::string name(stem);
  if (!ends_with_pdf(name)) name += kExtension;
  return name;
}

std::string print_file_path(const std::vector<std::string>& folders,
                            const std::function<bool(const std::string&)>& is_folder,
                            const std::string& name) {
  for (const auto& folder : folders) {
    if (folder.empty() || !is_folder(folder)) continue;
    // "C:\Docs\" gets the name appended directly; "/home/u/Documents" gets "/" first, giving
    // "/home/u/Documents/a.pdf".
    const bool has_separator = folder.back() == '/' || folder.back() == '\\';
    return has_separator ? folder + name : folder + "/" + name;
  }
  return {};
}

}  // namespace ostrev
