#pragma once
// The document store in an SQLite file: WAL journal, full sync, one
// transaction per write. Opening keeps a damaged or foreign file aside under
// another name rather than ever writing over it.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/document_store.h"

struct sqlite3;

namespace ostrev {

class StoreError : public std::runtime_error {
 public:
  StoreError(const std::string& message, bool damaged, bool no_space = false,
             bool no_access = false)
      : std::runtime_error(message),
        damaged_(damaged),
        no_space_(no_space),
        no_access_(no_access) {}
  // The file is not a store of ours, or its contents are broken.
  bool damaged() const { return damaged_; }
  // The disk or the database is full.
  bool no_space() const { return no_space_; }
  // The file or its folder may not be written (a read-only folder or mount).
  bool no_access() const { return no_access_; }

 private:
  bool damaged_;
  bool no_space_;
  bool no_access_;
};

struct StoreOptions {
  std::string vfs;                  // empty: SQLite's default
  std::function<void()> on_commit;  // tests count transactions with it
  bool read_only = false;
};

class SqliteDocumentStore : public DocumentStore {
 public:
  // Opens or creates the file; throws StoreError.
  SqliteDocumentStore(const std::filesystem::path& file, StoreOptions options = {});
  ~SqliteDocumentStore() override;
  SqliteDocumentStore(const SqliteDocumentStore&) = delete;
  SqliteDocumentStore& operator=(const SqliteDocumentStore&) = delete;

  using DocumentStore::read_parts;
  std::vector<StoredPart> read_parts(const PartSelection& selection) override;
  std::optional<StoreFailure> write(const PartChange& change) override;
  bool read_only() const { return options_.read_only; }

 private:
  void open(const std::string& name, int extra_flags);
  void prepare_schema();
  void add_order_index();
  sqlite3* db_ = nullptr;
  StoreOptions options_;
};

// How the store came up at start.
struct StoreOpening {
  enum class State { ready, read_only, unavailable };
  State state = State::unavailable;
  std::unique_ptr<SqliteDocumentStore> store;  // set unless unavailable
  std::filesystem::path kept_aside;            // the damaged file's new name, if any
  std::string problem;                         // why it was kept aside or is not ready
  bool no_space = false;
  bool no_access = false;  // read-only because the file or its folder may not be written
};

// Opens the store at `file`. A damaged or foreign file (with its journal) is
// renamed aside and a new store is made in its place; a store that cannot be
// written (a full disk, a read-only folder) is opened for reading only.
// Nothing is ever written to a store opened for reading.
StoreOpening open_document_store(const std::filesystem::path& file,
                                 const StoreOptions& options = {});

// The name a damaged file is kept under: "<stem>-damaged-<UTC time><ext>",
// with a number added while that name is taken.
std::filesystem::path kept_aside_name(const std::filesystem::path& file,
                                      const std::string& utc_stamp);

}  // namespace ostrev
