#include "core/assets.h"

#include <brotli/decode.h>

#include <algorithm>

namespace ostrev::assets {

std::optional<std::string> decompress(const Entry& entry) {
  std::string plain(entry.plain_size, '\0');
  std::size_t decoded = plain.size();
  const auto result =
      BrotliDecoderDecompress(entry.stored_size, reinterpret_cast<const uint8_t*>(entry.data),
                              &decoded, reinterpret_cast<uint8_t*>(plain.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.plain_size) return std::nullopt;
  return plain;
}

std::optional<std::string> lookup(std::string_view key) {
  const auto entries = table();
  const auto it = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const Entry& e, std::string_view k) { return e.key < k; });
  if (it == entries.end() || it->key != key) return std::nullopt;
  return decompress(*it);
}

}  // namespace ostrev::assets
