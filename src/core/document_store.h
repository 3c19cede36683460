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
  // Every part, ordered by place, then name. Throws StoreError when the
  // file cannot be read.
  virtual std::vector<StoredPart> read_parts() = 0;
  // Applies the change in one transaction; on failure nothing of it stays.
  virtual std::optional<StoreFailure> write(const PartChange& change) = 0;
};

}  // namespace ostrev
