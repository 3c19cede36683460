#include "core/store_requests.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <string_view>
#include <vector>

#include "core/dispatch_command.h"

namespace ostrev {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxNameLength = 200;
// The page's places are JavaScript numbers: past this they are no longer
// exact, and past 2^63 they would wrap round in the file.
constexpr std::int64_t kMaxSafePlace = 9'007'199'254'740'991;

// Bodies that are not valid UTF-8 are passed with replacement characters;
// the page then finds the document unreadable and keeps it aside.
std::string dump_reply_json(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Keys are written in order and every quote inside a string is escaped, so
// the first match is the member itself.
constexpr std::string_view kEmptyPartList = "\"parts\":[]";

/** The length of the well-formed UTF-8 sequence at `at` (RFC 3629), or 0. */
std::size_t utf8_sequence(const unsigned char* at, const unsigned char* end) {
  const unsigned char lead = at[0];
  const auto left = static_cast<std::size_t>(end - at);
  const auto cont = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < left && at[i] >= low && at[i] <= high;
  };
  if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const bool second = lead == 0xE0 ? cont(1, 0xA0) : lead == 0xED ? cont(1, 0x80, 0x9F) : cont(1);
    return second && cont(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const bool second = lead == 0xF0 ? cont(1, 0x90) : lead == 0xF4 ? cont(1, 0x80, 0x8F) : cont(1);
    return second && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

// The bytes written as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

/** Appends `text` as the JSON string the json library writes for it, byte for byte. */
void append_json_string(std::string& out, const std::string& text) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  const std::size_t start = out.size();
  out += '"';
  const auto* run = begin;
  for (const auto* at = begin; at < end;) {
    while (at < end && kPlain[*at]) ++at;
    if (at == end) break;
    const unsigned char c = *at;
    if (c >= 0x80) {
      const std::size_t length = utf8_sequence(at, end);
      if (length == 0) {
        // Replacement characters: left to the library, which defines them.
        out.resize(start);
        out += dump_reply_json(json(text));
        return;
      }
      at += length;
      continue;
    }
    out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(at - run));
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      }
    }
    run = ++at;
  }
  out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(end - run));
  out += '"';
}

CommandReply refused(const std::string& why) { return {false, "invalid argument " + why}; }

bool in_safe_range(std::int64_t place) {
  return place >= -kMaxSafePlace && place <= kMaxSafePlace;
}

bool safe_place(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= kMaxSafePlace;
  return in_safe_range(value.get<std::int64_t>());
}

// A place bound as the page writes it: a whole number, in the range its
// numbers hold exactly. Anything else leaves the bound open.
std::optional<std::int64_t> place_in_query(std::string_view text) {
  std::int64_t place = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), place);
  if (error != std::errc() || end != text.data() + text.size() || !in_safe_range(place)) {
    return std::nullopt;
  }
  return place;
}

bool valid_name(const json& value) {
  return value.is_string() && !value.get_ref<const std::string&>().empty() &&
         value.get_ref<const std::string&>().size() <= kMaxNameLength;
}

}  // namespace

CommandReply store_write(const json& args, DocumentStore* store, const StoreStatus& status) {
  PartChange change;
  if (args.contains("clear")) {
    if (!args["clear"].is_boolean()) return refused("clear: expected a boolean");
    change.clear = args["clear"].get<bool>();
  }
  if (args.contains("remove")) {
    const json& remove = args["remove"];
    if (!remove.is_array()) return refused("remove: expected a list of part names");
    for (const auto& name : remove) {
      if (!valid_name(name)) return refused("remove: expected a list of part names");
      change.remove.push_back(name.get<std::string>());
    }
  }
  if (args.contains("put")) {
    const json& put = args["put"];
    if (!put.is_array()) return refused("put: expected a list of parts");
    for (const auto& part : put) {
      if (!part.is_object() || !valid_name(part.value("name", json())) ||
          !part.value("place", json()).is_number_integer() ||
          !part.value("body", json()).is_string()) {
        return refused("put: each part needs a name, a whole-number place and a text body");
      }
      if (!safe_place(part["place"])) {
        return refused(
            "put: a part's place must be a whole number from -9007199254740991 to "
            "9007199254740991");
      }
      change.put.push_back({part["name"].get<std::string>(), part["place"].get<std::int64_t>(),
                            part["body"].get<std::string>()});
    }
  }
  if (store == nullptr) {
    return {false,
            std::string("Failed to store the document") + (status.no_space ? " (no space)" : "") +
                ": " +
                (status.problem.empty() ? "no stored document this session" : status.problem)};
  }
  const auto failure = store->write(change);
  if (!failure) return {true, "null"};
  return {false, std::string("Failed to store the document") +
                     (failure->no_space ? " (no space)" : "") + ": " + failure->message};
}

PartSelection parse_part_selection(const std::string& query) {
  PartSelection selection;
  std::size_t start = 0;
  while (start <= query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    if (eq != std::string::npos && eq + 1 < pair.size()) {
      const std::string key = pair.substr(0, eq);
      if (key == "hold-back" || key == "only") {
        selection.mode = key == "only" ? PartSelection::Mode::only : PartSelection::Mode::hold_back;
        selection.prefix = pair.substr(eq + 1);
      } else if (key == "from-place") {
        selection.from_place = place_in_query(pair.substr(eq + 1));
      } else if (key == "to-place") {
        selection.to_place = place_in_query(pair.substr(eq + 1));
      }
    }
    start = end + 1;
  }
  return selection;
}

std::string stored_document_reply(DocumentStore* store, const StoreStatus& status,
                                  const PartSelection& selection) {
  json reply = {{"state", status.state},
                {"keptAside", status.kept_aside.empty() ? json() : json(status.kept_aside)},
                {"problem", status.problem},
                {"noSpace", status.no_space},
                {"noAccess", status.no_access},
                {"parts", json::array()}};
  if (selection.mode == PartSelection::Mode::hold_back) reply["heldBack"] = json::array();
  std::vector<StoredPart> parts;
  if (store != nullptr) {
    try {
      parts = store->read_parts(selection);
    } catch (const std::exception& error) {
      reply["state"] = "unavailable";
      reply["problem"] = error.what();
      parts.clear();
    }
  }
  std::size_t size = 0;
  for (auto& part : parts) {
    if (part.held_back) {
      reply["heldBack"].push_back(json::array({part.name, part.place}));
    } else {
      size += part.body.size() + part.name.size() + 32;
    }
  }
  // The bodies, most of a long history, are written straight into the reply:
  // as a json value they would be escaped byte by byte (most of the cost of
  // a year's answer) and copied once more. The text is the same.
  const std::string head = dump_reply_json(reply);
  const std::size_t list = head.find(kEmptyPartList) + kEmptyPartList.size() - 1;
  std::string out;
  out.reserve(head.size() + size + size / 8);
  out.append(head, 0, list);
  bool first = true;
  for (auto& part : parts) {
    if (part.held_back) continue;
    if (!first) out += ',';
    first = false;
    out += '[';
    out += dump_reply_json(json(part.name));
    out += ',';
    out += std::to_string(part.place);
    out += ',';
    append_json_string(out, part.body);
    out += ']';
  }
  out.append(head, list, std::string::npos);
  return out;
}

}  // namespace ostrev
