#pragma once
// The page's build output, compiled into the program. Each file is one
// Brotli stream in read-only data and is decompressed only when asked for.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ostrev::assets {

struct Entry {
  std::string_view key;  // the path below dist/ with a leading "/"
  const char* data;      // one complete Brotli stream
  std::size_t stored_size;
  std::size_t plain_size;
};

inline constexpr int kIconSize = 256;

// Generated at build time: the entries sorted by key (byte order), and the
// icon as 256 x 256 RGBA pixels, rows top to bottom.
std::span<const Entry> table();
std::span<const unsigned char> icon_rgba();

// The plain bytes of the file with exactly this key, in a fresh buffer.
std::optional<std::string> lookup(std::string_view key);
// The plain bytes of one entry, or nothing if its stream is damaged.
std::optional<std::string> decompress(const Entry& entry);

}  // namespace ostrev::assets
