#include "core/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace ostrev::assets {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetTable, HoldsExactlyTheFilesOfThePageBuildByteForByte) {
  const fs::path dist = OSTREV_DIST_DIR;
  std::set<std::string> on_disk;
  for (const auto& item : fs::recursive_directory_iterator(dist)) {
    if (!item.is_regular_file()) continue;
    std::string key = "/";
    key += fs::relative(item.path(), dist).generic_string();
    on_disk.insert(key);
  }
  std::set<std::string> embedded;
  for (const Entry& entry : table()) {
    embedded.insert(std::string(entry.key));
    const auto plain = decompress(entry);
    ASSERT_TRUE(plain.has_value()) << entry.key;
    EXPECT_LT(entry.stored_size, entry.plain_size + 64) << entry.key;
    EXPECT_TRUE(*plain == read_file(dist / std::string(entry.key).substr(1))) << entry.key;
  }
  EXPECT_EQ(embedded, on_disk);
  EXPECT_TRUE(embedded.count("/index.html"));
}

TEST(AssetTable, KeysAreSortedAndStartWithASlash) {
  const auto entries = table();
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.key < b.key; }));
  for (const Entry& entry : entries) EXPECT_EQ(entry.key.front(), '/') << entry.key;
}

TEST(AssetLookup, MatchesKeysExactlyCaseIncluded) {
  const auto start = lookup("/index.html");
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(*start, read_file(fs::path(OSTREV_DIST_DIR) / "index.html"));
  for (const char* key :
       {"/INDEX.HTML", "/Index.html", "index.html", "/index.html/", "/index", ""}) {
    EXPECT_FALSE(lookup(key).has_value()) << key;
  }
}

TEST(AssetLookup, RefusesADamagedStream) {
  const Entry truncated{"/x", "\x1b\x03\x00", 3, 4};
  EXPECT_FALSE(decompress(truncated).has_value());
  // A stream that decodes to fewer bytes than recorded is damaged too.
  const Entry& start = *std::find_if(table().begin(), table().end(),
                                     [](const Entry& e) { return e.key == "/index.html"; });
  Entry wrong_size = start;
  wrong_size.plain_size += 1;
  EXPECT_FALSE(decompress(wrong_size).has_value());
}

TEST(IconImage, Is256By256RgbaWithATransparentCornerAndAnOpaqueMiddle) {
  const auto pixels = icon_rgba();
  ASSERT_EQ(pixels.size(), std::size_t{kIconSize} * kIconSize * 4);
  auto alpha = [&](int x, int y) {
    return pixels[(static_cast<std::size_t>(y) * kIconSize + x) * 4 + 3];
  };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(kIconSize - 1, kIconSize - 1), 0);
  EXPECT_EQ(alpha(kIconSize / 2, kIconSize / 2), 255);
}

}  // namespace
}  // namespace ostrev::assets
