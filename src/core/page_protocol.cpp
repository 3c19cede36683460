#include "core/page_protocol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/assets.h"

namespace ostrev {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool starts_with_at(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.size() >= at + prefix.size() && text.substr(at, prefix.size()) == prefix;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Formats that announce themselves in their first bytes.
std::optional<std::string_view> media_type_from_content(std::string_view c) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kMagic{{
      {std::string_view("\x89PNG\r\n\x1a\n", 8), "image/png"},
      {"\xFF\xD8\xFF", "image/jpeg"},
      {"GIF87a", "image/gif"},
      {"GIF89a", "image/gif"},
      {"wOFF", "font/woff"},
      {"wOF2", "font/woff2"},
      {"OTTO", "font/otf"},
      {std::string_view("\0asm", 4), "application/wasm"},
      {"%PDF-", "application/pdf"},
      {"OggS", "audio/ogg"},
      {"ID3", "audio/mpeg"},
      {"fLaC", "audio/flac"},
  }};
  for (const auto& [magic, type] : kMagic) {
    if (starts_with_at(c, 0, magic)) return type;
  }
  if (starts_with_at(c, 0, "RIFF") && starts_with_at(c, 8, "WEBP")) return "image/webp";
  if (starts_with_at(c, 0, "RIFF") && starts_with_at(c, 8, "WAVE")) return "audio/wav";
  return std::nullopt;
}

std::optional<std::string_view> media_type_from_extension(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kTypes{{
      {"html", "text/html"},       {"htm", "text/html"},
      {"js", "text/javascript"},   {"mjs", "text/javascript"},
      {"css", "text/css"},         {"json", "application/json"},
      {"map", "application/json"}, {"webmanifest", "application/manifest+json"},
      {"svg", "image/svg+xml"},    {"png", "image/png"},
      {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},        {"webp", "image/webp"},
      {"ico", "image/x-icon"},     {"woff", "font/woff"},
      {"woff2", "font/woff2"},     {"ttf", "font/ttf"},
      {"otf", "font/otf"},         {"wasm", "application/wasm"},
      {"txt", "text/plain"},       {"mp3", "audio/mpeg"},
  }};
  const auto slash = path.rfind('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto ext = lower(name.substr(dot + 1));
  for (const auto& [known, type] : kTypes) {
    if (ext == known) return type;
  }
  return std::nullopt;
}

bool looks_like_html(std::string_view c) {
  std::size_t at = starts_with_at(c, 0, "\xEF\xBB\xBF") ? 3 : 0;
  while (at < c.size() && std::isspace(static_cast<unsigned char>(c[at]))) ++at;
  const auto head = lower(c.substr(at, 14));
  return head.starts_with("<!doctype html") || head.starts_with("<html");
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]);
      const int lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string media_type_for(std::string_view path, std::string_view content) {
  if (auto type = media_type_from_content(content)) return std::string(*type);
  if (auto type = media_type_from_extension(path)) return std::string(*type);
  if (looks_like_html(content)) return "text/html";
  return "application/octet-stream";
}

std::optional<PageResponse> serve_page_request(std::string_view raw_path,
                                               const AssetLookup& lookup) {
  if (raw_path.ends_with('/')) raw_path.remove_suffix(1);
  std::string path = percent_decode(raw_path);
  if (path.empty()) path = kStartDocument;
  if (path.front() != '/') path.insert(path.begin(), '/');

  const std::string start(kStartDocument);
  for (const std::string& key : {path, path + ".html", path + "/index.html", start}) {
    if (auto body = lookup(key)) {
      auto type = media_type_for(key, *body);
      return PageResponse{std::move(*body), std::move(type)};
    }
  }
  return std::nullopt;
}

std::optional<PageResponse> serve_page_request(std::string_view raw_path) {
  return serve_page_request(raw_path, [](std::string_view key) { return assets::lookup(key); });
}

}  // namespace ostrev
