// Turns the page's build output folder into a C++ source file: one Brotli
// stream per file, keyed by its path with a leading "/", plus the program's
// icon as 256 x 256 RGBA pixels read from a .ico file.
//
//   ostrev_asset_table_gen --dist DIR --icon FILE.ico --out FILE.cpp
//
// The output is rewritten only when its inputs changed, so an unchanged page
// costs neither compression nor a recompile.
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kIconSize = 256;
// Part of the fingerprint: a change to what this program writes must
// invalidate earlier outputs.
constexpr char kFormatVersion[] = "ostrev-asset-table 1";

struct Asset {
  std::string key;
  std::string plain;
  std::string stored;
};

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "asset table: " << message << "\n";
  std::exit(1);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

uint32_t u32(const std::string& b, std::size_t at) {
  if (at + 4 > b.size()) fail("icon file is truncated");
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t u16(const std::string& b, std::size_t at) {
  if (at + 2 > b.size()) fail("icon file is truncated");
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               static_cast<unsigned char>(b[at + 1]) << 8);
}

// The 256 x 256 entry of an icon file, stored as a 32-bit bitmap: bottom-up
// BGRA rows become top-down RGBA rows.
std::string icon_rgba(const std::string& ico) {
  if (u16(ico, 0) != 0 || u16(ico, 2) != 1) fail("not an icon file");
  const int count = u16(ico, 4);
  for (int i = 0; i < count; ++i) {
    const std::size_t dir = 6 + static_cast<std::size_t>(i) * 16;
    if (dir + 16 > ico.size()) fail("icon directory is truncated");
    if (ico[dir] != 0 || ico[dir + 1] != 0) continue;  // 0 means 256
    const std::size_t size = u32(ico, dir + 8);
    const std::size_t offset = u32(ico, dir + 12);
    if (offset + size > ico.size()) fail("icon image lies outside the file");
    if (ico.compare(offset, 4, "\x89PNG") == 0)
      fail("the 256 x 256 icon must be a 32-bit bitmap, not PNG");
    const std::size_t header = u32(ico, offset);
    if (static_cast<int32_t>(u32(ico, offset + 4)) != kIconSize ||
        static_cast<int32_t>(u32(ico, offset + 8)) != 2 * kIconSize ||
        u16(ico, offset + 14) != 32 || u32(ico, offset + 16) != 0)
      fail("the 256 x 256 icon must be an uncompressed 32-bit bitmap");
    const std::size_t pixels = offset + header;
    const std::size_t row = kIconSize * 4;
    if (pixels + row * kIconSize > ico.size()) fail("icon pixels are truncated");
    std::string rgba(row * kIconSize, '\0');
    for (int y = 0; y < kIconSize; ++y) {
      const std::size_t src = pixels + static_cast<std::size_t>(kIconSize - 1 - y) * row;
      for (int x = 0; x < kIconSize; ++x) {
        const std::size_t s = src + static_cast<std::size_t>(x) * 4;
        const std::size_t d = static_cast<std::size_t>(y) * row + static_cast<std::size_t>(x) * 4;
        rgba[d] = ico[s + 2];
        rgba[d + 1] = ico[s + 1];
        rgba[d + 2] = ico[s];
        rgba[d + 3] = ico[s + 3];
      }
    }
    return rgba;
  }
  fail("icon file has no 256 x 256 image");
}

// FNV-1a: enough to tell whether anything changed since the last run.
uint64_t fnv1a(uint64_t hash, std::string_view bytes) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string fingerprint(const std::vector<Asset>& assets, const std::string& icon) {
  uint64_t hash = fnv1a(14695981039346656037ULL, kFormatVersion);
  for (const auto& a : assets) {
    hash = fnv1a(hash, a.key);
    hash = fnv1a(hash, std::string_view("\0", 1));
    hash = fnv1a(hash, std::to_string(a.plain.size()));
    hash = fnv1a(hash, a.plain);
  }
  hash = fnv1a(hash, icon);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string compress(const std::string& plain) {
  std::string out(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC,
                             plain.size(), reinterpret_cast<const uint8_t*>(plain.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data())))
    fail("Brotli compression failed");
  out.resize(size);
  return out;
}

void compress_all(std::vector<Asset>& assets) {
  // The main script dominates; one thread per file keeps the rest off its path.
  std::vector<std::thread> workers;
  for (auto& a : assets) workers.emplace_back([&a] { a.stored = compress(a.plain); });
  for (auto& w : workers) w.join();
}

// A string literal for any bytes: printable characters as they are, the
// rest as three-digit octal escapes, which never run into what follows.
void write_literal(std::ostream& out, const std::string& bytes) {
  constexpr std::size_t kLine = 96;
  std::size_t column = 0;
  out << "\n    \"";
  for (unsigned char c : bytes) {
    if (column >= kLine) {
      out << "\"\n    \"";
      column = 0;
    }
    if (c == '"' || c == '\\') {
      out << '\\' << c;
      column += 2;
    } else if (c >= 0x20 && c < 0x7f && c != '?') {
      out << c;
      column += 1;
    } else {
      const char digits[] = {'\\', static_cast<char>('0' + (c >> 6)),
                             static_cast<char>('0' + ((c >> 3) & 7)),
                             static_cast<char>('0' + (c & 7))};
      out.write(digits, 4);
      column += 4;
    }
  }
  out << "\"";
}

std::string render(const std::vector<Asset>& assets, const std::string& icon,
                   const std::string& print) {
  std::ostringstream out;
  out << "// fingerprint " << print << "\n"
      << "// Generated from the page's build output; do not edit.\n"
      << "#include \"core/assets.h\"\n\n"
      << "namespace ostrev::assets {\nnamespace {\n\n";
  for (std::size_t i = 0; i < assets.size(); ++i) {
    out << "// " << assets[i].key << "\nconst char kStream" << i << "[] =";
    write_literal(out, assets[i].stored);
    out << ";\n\n";
  }
  out << "const Entry kEntries[] = {\n";
  for (std::size_t i = 0; i < assets.size(); ++i) {
    out << "    {\"" << assets[i].key << "\", kStream" << i << ", " << assets[i].stored.size()
        << ", " << assets[i].plain.size() << "},\n";
  }
  out << "};\n\nconst char kIcon[] =";
  write_literal(out, icon);
  out << ";\n\n}  // namespace\n\n"
      << "std::span<const Entry> table() { return kEntries; }\n\n"
      << "std::span<const unsigned char> icon_rgba() {\n"
      << "  return {reinterpret_cast<const unsigned char*>(kIcon), sizeof kIcon - 1};\n}\n\n"
      << "}  // namespace ostrev::assets\n";
  return out.str();
}

bool key_is_plain(const std::string& key) {
  return std::all_of(key.begin(), key.end(),
                     [](unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; });
}

}  // namespace

int main(int argc, char** argv) {
  fs::path dist, icon_file, out_file;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--dist")
      dist = argv[i + 1];
    else if (flag == "--icon")
      icon_file = argv[i + 1];
    else if (flag == "--out")
      out_file = argv[i + 1];
    else
      fail("unknown option " + flag);
  }
  if (dist.empty() || icon_file.empty() || out_file.empty())
    fail("usage: ostrev_asset_table_gen --dist DIR --icon FILE.ico --out FILE.cpp");
  if (!fs::is_regular_file(dist / "index.html"))
    fail(dist.string() + " holds no index.html: build the page first (npm run build)");

  std::vector<Asset> assets;
  for (const auto& item : fs::recursive_directory_iterator(dist)) {
    if (!item.is_regular_file()) continue;
    Asset a;
    a.key = "/" + fs::relative(item.path(), dist).generic_string();
    if (!key_is_plain(a.key)) fail("unusual file name in the page build: " + a.key);
    a.plain = read_file(item.path());
    assets.push_back(std::move(a));
  }
  std::sort(assets.begin(), assets.end(),
            [](const Asset& x, const Asset& y) { return x.key < y.key; });
  const std::string icon = icon_rgba(read_file(icon_file));
  const std::string print = fingerprint(assets, icon);

  if (fs::exists(out_file)) {
    std::ifstream old(out_file);
    std::string first;
    std::getline(old, first);
    if (first == "// fingerprint " + print) return 0;
  }
  compress_all(assets);
  const fs::path temp = out_file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << render(assets, icon, print);
    if (!out) fail("cannot write " + temp.string());
  }
  fs::rename(temp, out_file);
  std::size_t stored = 0, plain = 0;
  for (const auto& a : assets) {
    stored += a.stored.size();
    plain += a.plain.size();
  }
  std::cout << "asset table: " << assets.size() << " files, " << stored << " stored bytes for "
            << plain << " plain bytes\n";
  return 0;
}
