#pragma once
// The page's stored document, kept by the host as named parts. Each part is
// an opaque text with a place; the page alone knows what the parts mean.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrev {

struct StoredPart {
  std::string name;
  std::int64_t place = 0;
  std::string body;
  bool held_back = false;  // listed without its body
};

// Which parts a read carries. A large share of the document (the day archive)
// can be held back from the read the first paint waits for, and fetched after
// it: `hold_back` lists the parts named with `prefix` without their bodies,
// `only` reads those parts alone, and of them only those whose places lie
// from `from_place` to `to_place` (both included; a bound not given is open),
// so that the newest days of a long history can be read before the rest.
struct PartSelection {
  enum class Mode { all, hold_back, only };
  Mode mode = Mode::all;
  std::string prefix;
  std::optional<std::int64_t> from_place = std::nullopt;
  std::optional<std::int64_t> to_place = std::nullopt;
};

// One change of the page's: all of it is committed, or none of it.
struct PartChange {
  bool clear = false;               // every part goes first
  std::vector<std::string> remove;  // then these names
  std::vector<StoredPart> put;      // then these are written (new or replaced)
};

struct StoreFailure {
  bool no_space = false;  // the disk or the database is full
  std::string message;
};

class DocumentStore {
 public:
  virtual ~DocumentStore() = default;
  // The selected parts, ordered by place, then name. Throws StoreError when
  // the file cannot be read.
  virtual std::vector<StoredPart> read_parts(const PartSelection& selection) = 0;
  std::vector<StoredPart> read_parts() { return read_parts(PartSelection{}); }
  // Applies the change in one transaction; on failure nothing of it stays.
  virtual std::optional<StoreFailure> write(const PartChange& change) = 0;
};

}  // namespace ostrev
