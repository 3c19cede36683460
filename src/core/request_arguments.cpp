/*
 * Turns the UTF-16 text from the web channel into UTF-8 by hand, then parses it as JSON and
 * accepts only an object. A lone surrogate, a parse error or a non-object result each becomes a
 * rejection text in variant index 1; an object goes to index 0.
 */
#include "core/request_arguments.h"

#include <cstdio>

namespace ostrev {
namespace {

bool is_high(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Writes a code point as one to four UTF-8 bytes; the loop below passes only non-surrogate units
// or combined pairs.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string lone_surrogate_text(char16_t unit, std::size_t position) {
  // The fixed text plus the twenty digits of the largest 64-bit size_t fit well within 128 bytes.
  char buffer[128];  // room for the longest position a size_t can hold
  std::snprintf(buffer, sizeof buffer,
                "invalid arguments: a lone UTF-16 surrogate (U+%04X at position %zu), "
                "which is not valid text",
                static_cast<unsigned>(unit), position);
  return buffer;
}

const char* kind_of(const nlohmann::json& value) {
  if (value.is_array()) return "an array";
  if (value.is_string()) return "a text";
  if (value.is_number()) return "a number";
  if (value.is_boolean()) return "a boolean";
  return "null";
}

}  // namespace

RequestArguments parse_request_arguments(std::u16string_view text) {
  std::string utf8;
  // Enough for all-ASCII text; other characters grow the string as needed.
  utf8.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (is_high(unit) && i + 1 < text.size() && is_low(text[i + 1])) {
      // For example, D83D DE00 gives 0x3D << 10 = 0xF400, plus 0x200, plus 0x10000, which is
      // U+1F600.
      append_utf8(utf8, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (is_high(unit) || is_low(unit)) {
      // A high unit with no low unit after it, or a low unit with no high unit before it; i counts
      // UTF-16 units.
      return RequestArguments(std::in_place_index<1>, lone_surrogate_text(unit, i));
    } else {
      append_utf8(utf8, unit);
    }
  }

  nlohmann::json args;
  try {
    args = nlohmann::json::parse(utf8);
  } catch (const nlohmann::json::parse_error& error) {
    // The reader's own account, without its "[json.exception...]" tag.
    std::string what = error.what();
    // Strips the tag only when the text starts with "[json." and contains "] ".
    if (const auto tag_end = what.find("] ");
        what.rfind("[json.", 0) == 0 && tag_end != what.npos) {
      what.erase(0, tag_end + 2);
    }
    return RequestArguments(std::in_place_index<1>, "invalid arguments: not JSON: " + what);
  }
  // Valid JSON that is not an object, such as [1] or "x", is named by kind_of.
  if (!args.is_object()) {
    return RequestArguments(std::in_place_index<1>,
                            std::string("invalid arguments: expected an object of named "
                                        "arguments, got ") +
                                kind_of(args));
  }
  return RequestArguments(std::in_place_index<0>, std::move(args));
}

}  // namespace ostrev
