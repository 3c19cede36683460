#include "platform/text_units.h"

namespace ostrev::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void append_utf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

// Walks UTF-16 code points; `on_unpaired` decides what an unpaired surrogate
// becomes and returns false to stop.
template <typename OnPoint, typename OnUnpaired>
bool walk_utf16(std::u16string_view text, OnPoint on_point, OnUnpaired on_unpaired) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (is_high_surrogate(unit) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
      char32_t low = text[i + 1];
      on_point(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      if (!on_unpaired()) return false;
    } else {
      on_point(unit);
    }
  }
  return true;
}

}  // namespace

std::string utf16_to_utf8_lossy(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  walk_utf16(
      text, [&](char32_t cp) { append_utf8(out, cp); },
      [&] {
        append_utf8(out, kReplacement);
        return true;
      });
  return out;
}

std::optional<std::string> utf16_to_utf8_strict(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  if (!walk_utf16(
          text, [&](char32_t cp) { append_utf8(out, cp); }, [] { return false; })) {
    return std::nullopt;
  }
  return out;
}

std::u16string utf8_to_utf16_lossy(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1F;
      min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0F;
      min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07;
      min = 0x10000;
    }
    // A malformed sequence becomes one U+FFFD per maximal invalid prefix.
    std::size_t taken = 1;
    bool valid = length > 0;
    for (std::size_t k = 1; valid && k < length; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      taken = k + 1;
    }
    if (valid && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    if (valid) {
      append_utf16(out, cp);
      i += length;
    } else {
      out += static_cast<char16_t>(kReplacement);
      i += taken;
    }
  }
  return out;
}

std::string cut_title(std::string_view utf8) {
  std::u16string units = utf8_to_utf16_lossy(utf8);
  if (units.size() > kMaxTitleUnits) units.resize(kMaxTitleUnits);
  return utf16_to_utf8_lossy(units);
}

}  // namespace ostrev::platform
