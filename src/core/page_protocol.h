#pragma once
// How the embedded page's requests are answered: a path in, a document and
// its media type out. No headers are added to what is stored.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostrev {

struct PageResponse {
  std::string body;
  std::string media_type;
};

using AssetLookup = std::function<std::optional<std::string>(std::string_view key)>;

// The start document's key.
inline constexpr std::string_view kStartDocument = "/index.html";

// Answers a request path as it appears in the URL (still percent-encoded).
// Nothing only when even the start document is missing.
std::optional<PageResponse> serve_page_request(std::string_view raw_path,
                                               const AssetLookup& lookup);
// The same, from the embedded asset table.
std::optional<PageResponse> serve_page_request(std::string_view raw_path);

// "%xx" sequences to bytes; anything that is not a valid sequence stays.
std::string percent_decode(std::string_view text);
// From the content where it is recognisable, else from the extension.
std::string media_type_for(std::string_view path, std::string_view content);

}  // namespace ostrev
