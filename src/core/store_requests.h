#pragma once
// The page's two ways to its stored document: the whole of it once at page
// start (a synchronous read), and one "store_write" request per change.
#include <nlohmann/json.hpp>
#include <string>

#include "core/document_store.h"

namespace ostrev {

struct CommandReply;

// How the stored document stands this session, for the page to show.
struct StoreStatus {
  std::string state = "unavailable";  // "ready", "read-only" or "unavailable"
  std::string kept_aside;             // the path of a damaged file kept aside, or empty
  std::string problem;                // what went wrong, or empty
  bool no_space = false;
  bool no_access = false;  // the file or its folder may not be written
};

// `store_write` with the arguments "clear" (boolean, optional), "remove"
// (names) and "put" (objects with "name", "place" and "body"); answers null
// once the change is committed.
CommandReply store_write(const nlohmann::json& args, DocumentStore* store,
                         const StoreStatus& status);

// The read's query holds "hold-back=PREFIX" or "only=PREFIX" among its
// pairs; without either the read carries every part. With "only",
// "from-place=N" and "to-place=N" bound the places read.
PartSelection parse_part_selection(const std::string& query);

// The page's read: {"state", "keptAside", "problem", "noSpace", "noAccess",
// "parts": [[name, place, body]...]},
// with "heldBack": [[name, place]...] when parts are held back.
std::string stored_document_reply(DocumentStore* store, const StoreStatus& status,
                                  const PartSelection& selection = {});

}  // namespace ostrev
