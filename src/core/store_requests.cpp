#include "core/store_requests.h"

#include <algorithm>
#include <exception>

#include "core/dispatch_command.h"

namespace ostrev {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxNameLength = 200;
// The page's places are JavaScript numbers: past this they are no longer
// exact, and past 2^63 they would wrap round in the file.
constexpr std::int64_t kMaxSafePlace = 9'007'199'254'740'991;

CommandReply refused(const std::string& why) { return {false, "invalid argument " + why}; }

bool safe_place(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= kMaxSafePlace;
  const auto place = value.get<std::int64_t>();
  return place >= -kMaxSafePlace && place <= kMaxSafePlace;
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
  if (store != nullptr) {
    try {
      for (auto& part : store->read_parts(selection)) {
        if (part.held_back) {
          reply["heldBack"].push_back(json::array({part.name, part.place}));
          continue;
        }
        reply["parts"].push_back(json::array({part.name, part.place, std::move(part.body)}));
      }
    } catch (const std::exception& error) {
      reply["state"] = "unavailable";
      reply["problem"] = error.what();
      reply["parts"] = json::array();
      if (reply.contains("heldBack")) reply["heldBack"] = json::array();
    }
  }
  // Bodies that are not valid UTF-8 are passed with replacement characters;
  // the page then finds the document unreadable and keeps it aside.
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace ostrev
